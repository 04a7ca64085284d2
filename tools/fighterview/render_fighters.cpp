// Draws fighters offscreen in a row of poses, one row per skeleton, so their look can be checked
// after remaking them: render_fighters [--zoom N] [--flip] out.png skeleton.json...
// --flip turns them to face left, the way a fighter on the right stands.
// The poses: the setup pose, idle, the aim at its low and high ends, the throw's release, and the
// win, lose, taunt and scare emotes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

struct Pose {
  const char* animation;
  float time;
};

constexpr Pose kPoses[] = {{"default", 0},         {"idle", 0.6f},      {"aim", 0},    {"aim", 1},
                           {"grenade_shot", 0.3f}, {"bow_shot", 0.05f}, {"win", 0.5f}, {"lose", 0.5f},
                           {"taunt", 0.25f},       {"scare", 0.5f}};
constexpr int kCell = 150, kRowHeight = 280;

}  // namespace

int main(int argc, char** argv) {
  using namespace engine;
  int first = 1;
  float zoom = 1;
  bool flip = false;
  if (argc > first + 1 && std::string(argv[first]) == "--zoom") {
    zoom = std::max(0.25f, std::min(8.0f, std::strtof(argv[first + 1], nullptr)));
    first += 2;
  }
  if (argc > first && std::string(argv[first]) == "--flip") {
    flip = true;
    ++first;
  }
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: %s [--zoom N] [--flip] out.png skeleton.json...\n", argv[0]);
    return 2;
  }
  const char* out = argv[first];
  const int rows = argc - first - 1;
  const float cell = kCell * zoom, rowHeight = kRowHeight * zoom;
  const int width = static_cast<int>(cell * std::size(kPoses)), height = static_cast<int>(rowHeight * rows);
  Engine engine(EngineOptions{.manualClock = true});
  auto& render = engine.AddSystem<RenderSystem>(RenderBackend::CreateSoftware(width, height));
  if (!render.backend().ok()) return 1;
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->set_tag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = static_cast<float>(height) / 2;
  camera->backgroundColor = Color(0.55f, 0.75f, 0.95f, 1);
  cameraObject->transform()->set_position({width / 2.0f, height / 2.0f, -10});

  for (int row = 0; row < rows; ++row) {
    std::shared_ptr<const SkeletonData> data = SkeletonData::LoadFile(argv[first + 1 + row]);
    if (!data) return 1;
    for (size_t i = 0; i < std::size(kPoses); ++i) {
      auto* go = GameObject::Create(std::string(kPoses[i].animation));
      go->transform()->set_position({cell * (static_cast<float>(i) + 0.5f),
                                     rowHeight * static_cast<float>(rows - 1 - row) + 20 * zoom, 0});
      go->transform()->set_localScale({zoom, zoom, 1});
      if (flip) go->transform()->set_localEulerAngles({0, 180, 0});
      auto* skeleton = go->AddComponent<SkeletonAnimation>();
      skeleton->set_skeletonDataAsset(data);
      skeleton->ignoreFrameUpdate = true;
      if (data->FindAnimation(kPoses[i].animation) != nullptr) {
        skeleton->state()->SetAnimation(0, kPoses[i].animation, false);
        skeleton->Update(kPoses[i].time);
      } else {
        skeleton->Update(0);
      }
    }
  }
  engine.Step(1.0f / 60.0f);
  const bool saved = render.SaveFramePNG(out);
  engine.Quit();
  return saved ? 0 : 1;
}
