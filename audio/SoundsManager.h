// The sound engine: turns a play request by key into a playing sound instance. Holds the sound
// configuration (categories, items, sub-items), the music slot, the pause sources, the listener
// and its own real-time clock, and owns the streamed-clip cache.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "audio/SoundItem.h"
#include "audio/SoundObject.h"
#include "audio/SoundSettings.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "foundation/core/SceneSingleton.h"

class StreamingAudioBuffer;

class SoundsManager : public SceneSingleton<SoundsManager> {
 public:
  // The authored configuration, read when the manager is created.
  static constexpr const char* DEFAULT_CONFIGURATION = "audio/sounds.json";
  static constexpr const char* APPLICATION_PAUSE_SOURCE = "ApplicationPause";
  static constexpr const char* DISABLE_AUDIO_SOURCE = "DisableAudio";
  // The registered template every instance is made from, unless SimpleSoundTemplate is set.
  static constexpr const char* SIMPLE_SOUND_TEMPLATE = "SimpleSoundTemplate";

  SoundsManager();

  // --- authored ---
  engine::Ref<engine::Transform> AudioListenerReference;
  std::vector<std::shared_ptr<SoundsCategory>> AudioCategories;
  std::shared_ptr<::SoundSettings> SoundSettings;
  engine::TemplateRef SimpleSoundTemplate;
  bool PlayWithZeroVolume = false;

  // --- run time ---
  bool audioDisabled = false;
  float mainVolume = 1;
  engine::Ref<engine::Transform> currentAudioListener;
  engine::Ref<SoundObject> currentMusic;
  engine::Vector3 listenerLastPosition;
  std::unordered_map<std::string, std::shared_ptr<SoundItem>> items;
  engine::Ref<::StreamingAudioBuffer> streamingAudioBuffer;

  // The sound clock: real seconds, counted from the first frame.
  static inline double systemTime = -1;
  static inline double systemDeltaTime = -1;
  static inline double lastSystemTime = -1;

  // --- play requests (null when nothing started) ---
  static SoundObject* Play(const std::string& audioID);
  static SoundObject* Play(const std::string& audioID, engine::Transform* parentObj);
  static SoundObject* Play(const std::string& audioID, engine::Vector3 pos);
  static SoundObject* Play(const std::string& audioID, engine::Vector3 worldPosition,
                           engine::Transform* parentObj);
  // The play request every overload above ends in.
  SoundObject* PlayItem(const std::string& audioID, engine::Vector3 worldPosition,
                        engine::Transform* parentObj);

  static SoundObject* PlayMusic(const std::string& audioID);
  static bool StopMusic(float fadeOut);
  static bool PauseMusic(float fadeOut);
  static bool UnpauseMusic(float fadeIn);
  static bool IsMusicPaused();
  static SoundObject* GetCurrentMusic();

  static bool Stop(const std::string& audioID, float fadeOut);
  static void StopAllSounds(float fadeOut);
  void PauseAllSounds(bool isPaused, const std::string& pauseSource);
  static void PauseCategory(const std::string& categoryName, const std::string& pauseSource);
  static bool IsPlaying(const std::string& audioID);
  static std::vector<SoundObject*> GetPlayingAudioObjects(const std::string& soundID,
                                                          bool includePausedAudio);
  static const std::vector<std::string>& GetUsedAudioClipNames();
  static void SetCategoryVolume(const std::string& categoryName, float volume);
  static float GetCategoryVolume(const std::string& categoryName);

  std::shared_ptr<SoundsCategory> GetCategory(const std::string& categoryName) const;
  std::shared_ptr<SoundItem> GetAudioItem(const std::string& audioID);
  engine::TemplateRef GetTemplateForSoundType(SoundClipType clipType) const;
  static engine::Transform* GetCurrentAudioListener();

  bool DisableAudio() const { return audioDisabled; }
  void set_DisableAudio(bool value);
  float Volume() const { return mainVolume; }
  void set_Volume(float value);
  ::StreamingAudioBuffer* StreamingAudioBuffer();

  // Replaces the configuration with the one in a JSON text; false (logged) when it is no JSON
  // object. Values that do not fit are logged against `fileName` and keep their defaults.
  bool LoadConfiguration(std::string_view jsonText, std::string_view fileName = "sound configuration text");
  bool LoadConfigurationResource(std::string_view resourcePath);

  void UpdateSystemTime();
  void UpdateListenerPosition();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // Plays one sub-item of an item, with the item's category, at a world position.
  SoundObject* PlayAudioSubItem(const std::shared_ptr<SoundSubItem>& subItem,
                                const std::shared_ptr<SoundItem>& item, engine::Vector3 worldPosition,
                                engine::Transform* parentObj);

 private:
  void LinkConfiguration();
  static bool ListenerPosition(engine::Vector3& position);
};
