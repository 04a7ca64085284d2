// The test world with the silent audio output (mixed exactly once per frame) and a main camera as
// the listener, and helpers to build sound configurations.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/SingleSoundObject.h"
#include "audio/SoundsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace audio_test {

constexpr float kFrame = 1.0f / 60.0f;

// A tone of `seconds` (a clip that outlasts the test when long enough).
inline std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, float seconds,
                                                   int frequency = 8000) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * static_cast<float>(frequency)));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i % 40) < 20 ? 8000 : -8000);
  return engine::AudioClip::FromSamples(name, std::move(samples), 1, frequency);
}

class AudioTest : public testing_support::WorldTest {
 protected:
  void SetUp() override { Start(); }
  // The next run of the game: every object goes, and a fresh engine starts on a fresh output.
  void Restart() {
    world.RestartEngine();
    engine::AudioDevice::Close();
    Start();
  }

  // The manager with the given configuration; every sub-item without a clip reference gets a long
  // in-memory clip named after its item.
  SoundsManager* Configure(const std::string& json, float clipSeconds = 30) {
    SoundsManager* manager = SoundsManager::Instance();
    EXPECT_TRUE(manager->LoadConfiguration(json));
    for (const auto& category : manager->AudioCategories)
      for (const auto& item : category->AudioItems)
        for (size_t i = 0; i < item->subItems.size(); ++i)
          if (!item->subItems[i]->clipref)
            item->subItems[i]->set_Clip(MakeClip(item->Name + "_" + std::to_string(i), clipSeconds));
    return manager;
  }

  void Step(int frames = 1, float dt = kFrame) { engine.StepFrames(frames, dt); }
  void StepSeconds(float seconds, float dt = kFrame) {
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    Step(frames, dt);
  }

  static std::vector<SoundObject*> Live(const std::string& key) {
    std::vector<SoundObject*> out;
    for (SoundObject* s : SoundObject::LiveInstances())
      if (engine::IsAlive(s) && s->SoundID() == key) out.push_back(s);
    return out;
  }
  static int CountNotStopped(const std::string& key) {
    int n = 0;
    for (SoundObject* s : Live(key)) n += s->isStopped ? 0 : 1;
    return n;
  }

 private:
  void Start() {
    engine::AudioDevice::OpenSilent();
    engine.AddSystem<engine::AudioSystem>();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->set_tag("MainCamera");
    camera->AddComponent<engine::Camera>();
  }
};

}  // namespace audio_test
