#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/BatchSummary.h"
#include "app/DuelScene.h"
#include "app/MainScene.h"
#include "app/Options.h"
#include "app/TestHooks.h"
#include "app/TestPeer.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/debug/DebugMenu.h"
#include "engine/audio/AudioSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/net/NetSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "match/GameSettings.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSlicedSprite.h"
#include "engine/render/vorl/vorlTextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "templates/GameTemplates.h"

namespace {

using namespace engine;

// A pixel-unit camera and a few of each stock drawable: a way to look at the renderer's output.
void BuildEngineTestScene(int width, int height) {
  auto* camGo = GameObject::Create("Main Camera");
  camGo->set_tag("MainCamera");
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize = height * 0.5f;
  cam->backgroundColor = Color(0.12f, 0.14f, 0.18f, 1);
  camGo->transform()->set_position({width * 0.5f, height * 0.5f, -10});

  auto atlasTex = Texture::LoadResource("engine-test/atlas.png");
  if (atlasTex) atlasTex->filterMode = FilterMode::Point;
  auto atlas = vorlSpriteCollectionData::CreateFromTexture(
      atlasTex,
      {{"red", Rect(0, 32, 32, 32)}, {"green", Rect(32, 32, 32, 32)}, {"blue", Rect(0, 0, 32, 32)},
       {"panel", Rect(32, 0, 32, 32), {0, 0}}},
      1.0f, "engine-test");

  // Overlapping squares: blue on top by order, red at the back by layer.
  struct Square { const char* sprite; float x, y; const char* layer; int order; };
  for (const Square& s : {Square{"red", 150, 300, "UnderCharacter", 50}, Square{"green", 200, 260, "Default", 0},
                          Square{"blue", 250, 220, "Default", 1}}) {
    auto* go = GameObject::Create(s.sprite);
    go->transform()->set_position({s.x, s.y, 0});
    auto* sp = go->AddComponent<vorlSprite>();
    sp->SetSprite(atlas, s.sprite);
    sp->set_scale({4, 4, 1});
    sp->renderer()->set_sortingLayerName(s.layer);
    sp->renderer()->set_sortingOrder(s.order);
  }

  auto* panelGo = GameObject::Create("panel");
  panelGo->transform()->set_position({400, 120, 0});
  auto* panel = panelGo->AddComponent<vorlSlicedSprite>();
  panel->SetSprite(atlas, "panel");
  panel->SetBorder(0.25f, 0.25f, 0.25f, 0.25f);
  panel->set_dimensions({320, 200});

  auto font = vorlFontData::LoadResource("engine-test/testfont.fnt", 1.0f);
  auto* textGo = GameObject::Create("text");
  textGo->transform()->set_position({420, 300, 0});
  auto* text = textGo->AddComponent<vorlTextMesh>();
  text->set_maxChars(64);
  text->set_font(font);
  text->set_scale({2, 2, 1});
  text->set_color(Color(0.1f, 0.12f, 0.3f, 1));
  text->set_text("HELLO WORLD!\nLT AV 0123");
  text->renderer()->set_sortingLayerName("GUI_elements");

  auto* lineGo = GameObject::Create("line");
  auto* line = lineGo->AddComponent<LineRenderer>();
  line->SetPositions({{60, 60, 0}, {300, 100, 0}, {560, 40, 0}});
  line->startWidth = 6;
  line->endWidth = 14;
  line->startColor = Color(1, 0.6f, 0.1f, 1);
  line->endColor = Color(0.9f, 0.2f, 0.9f, 1);

  // The sample skeleton, advanced into its wave so the frame shows an animated pose.
  auto* skeletonGo = GameObject::Create("sample-skeleton");
  skeletonGo->transform()->set_position({750, 230, 0});
  auto* skeleton = skeletonGo->AddComponent<SkeletonAnimation>();
  skeleton->set_skeletonDataAsset(SkeletonData::LoadResource("engine-test/sample-skeleton.json"));
  if (skeleton->valid()) {
    skeleton->state()->SetAnimation(0, "wave", true);
    skeleton->Update(0.45f);
  }
}

int RunSnapshot(const AppOptions& options) {
  Engine engine(EngineOptions{.manualClock = true});
  const int w = 800, h = 480;
  auto& render = engine.AddSystem<RenderSystem>(RenderBackend::CreateSoftware(w, h));
  if (!render.backend().ok()) return 1;
  BuildEngineTestScene(w, h);
  engine.Step(1.0f / 60.0f);
  const bool saved = render.SaveFramePNG(options.snapshot);
  if (saved) Log::Info("Saved a frame to ", options.snapshot);
  engine.Quit();
  return saved ? 0 : 1;
}

// The systems every run of the game has, in the order they see each frame.
void AddGameSystems(Engine& engine, bool readDevices) {
  engine.AddSystem<PlatformSystem>();
  engine.AddSystem<InputSystem>(readDevices);
  engine.AddSystem<ImmediateGui>();  // after input: it reads this frame's touches
  engine.AddSystem<NetSystem>();
  engine.AddSystem<PhysicsWorld>();
  engine.AddSystem<AudioSystem>();
}

// The scene the game plays in; its managers come up as scene singletons.
DuelDirector* BuildMainScene(const DuelSceneOptions& duel) {
  GameObject::Create("Main");
  // The developer settings, read once per run; the debug menu draws only when they switch it on.
  GameObject::Create("GameSettings")->AddComponent<GameSettings>();
  GameObject::Create("GameSettingsManager")->AddComponent<GameSettingsManager>();
  GameObject::Create("DebugMenu")->AddComponent<DebugMenu>();
  return BuildDuelScene(duel);
}

// The match goes before the rest of the scene, while the managers its pieces report to still
// exist: a weapon torn down after the scheduler would make a new scheduler during shutdown.
void RemoveMatch() {
  LevelsManager* levels = LevelsManager::InstanceIfExist();
  Level* level = levels ? levels->CurrentLevel() : nullptr;
  if (level) Object::DestroyImmediate(level->gameObject());
  if (levels) levels->RemoveLevel();
}

// Frame size of the offscreen snapshots of a headless batch.
constexpr int kSnapshotWidth = 1136, kSnapshotHeight = 640;
// A match longer than this in game time is taken as hung.
constexpr float kMatchGameTimeLimit = 900;

void PrintSummary(GameType mode, const std::vector<DuelMatchResult>& results, double wallSeconds) {
  std::printf("%s\n", BatchSummary(mode, results, wallSeconds).c_str());
  std::fflush(stdout);
}

// Computer-vs-computer duels without a window on the manual clock, one physics step a frame.
int RunDuelBatch(Engine& engine, const AppOptions& options, RenderSystem* render, DuelDirector* director) {
  const float step = Time::fixedDeltaTime();
  director->gameTimeLimit = kMatchGameTimeLimit;
  director->onMatchEnd = [](const DuelMatchResult& r) {
    std::printf("%s\n", r.Line().c_str());
    std::fflush(stdout);
  };
  std::error_code folderError;  // main made and checked the folder; a vanished one fails each snapshot
  if (options.snapshotEvery > 0) std::filesystem::create_directories(options.snapshotDir, folderError);
  // Only the kept frames are drawn: the frame's physics steps have run when the renderer asks.
  auto kept = [&] { return director->PhysicsSteps() % options.snapshotEvery == 0 && !director->Done(); };
  if (render && options.snapshotEvery > 0) render->set_frameFilter(kept);
  const auto start = std::chrono::steady_clock::now();
  bool snapshotsOk = true;
  while (!director->Done() && !engine.quitRequested()) {
    const int rendered = render ? render->framesRendered() : 0;
    engine.Step(step);
    const int steps = director->PhysicsSteps();
    if (options.snapshotEvery > 0 && steps % options.snapshotEvery == 0 && !director->Done()) {
      if (render && render->framesRendered() == rendered) render->RenderFrame();  // kept after the draw
      const auto file = std::filesystem::path(options.snapshotDir) /
                        ("match-" + std::to_string(director->Results().size()) + "-step-" +
                         std::to_string(steps) + ".png");
      if (!render || !render->SaveFramePNG(file)) snapshotsOk = false;
    }
  }
  if (render) render->set_frameFilter(nullptr);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  PrintSummary(director->gameType, director->Results(), wall);
  bool ok = snapshotsOk && static_cast<int>(director->Results().size()) == options.matches;
  for (const DuelMatchResult& r : director->Results()) ok = ok && r.finished && r.watchdogTurns == 0;
  if (!snapshotsOk) Log::Error("Some snapshots could not be written to ", options.snapshotDir);
  return ok ? 0 : 1;
}

// The windowed frames' mean and 95th percentile, for comparing builds (bench/frame.sh reads it).
void LogFrameTimes(std::vector<float> seconds) {
  if (seconds.empty()) return;
  double sum = 0;
  for (float s : seconds) sum += s;
  const size_t p95 = (seconds.size() * 95 + 99) / 100 - 1;
  std::nth_element(seconds.begin(), seconds.begin() + static_cast<std::ptrdiff_t>(p95), seconds.end());
  char line[128];
  std::snprintf(line, sizeof line, "Frame time: mean %.2f ms, p95 %.2f ms over %zu frames",
                sum * 1000.0 / static_cast<double>(seconds.size()), seconds[p95] * 1000.0, seconds.size());
  Log::Info(line);
}

}  // namespace

int RunApp(const AppOptions& options) {
  if (!options.snapshot.empty()) return RunSnapshot(options);

  // A batch of duels plays on a fresh profile held in memory: its matches depend on the seed alone
  // (the terrain grows with the profile's wins), and the player's stored profile is neither read
  // nor saved over.
  // A demo is the computer's play, not the player's: it keeps off the stored profile the same way,
  // so its wins never count as the player's.
  if (options.matches > 0 || options.demo) PlayerPrefs::Use(PreferencesStore());
  // Headless runs need no sound card: OpenAL's null driver mixes into nothing.
  if (options.headless) ::setenv("ALSOFT_DRIVERS", "null", 0);
  Engine engine(EngineOptions{.manualClock = options.headless});
  AddGameSystems(engine, !options.headless);
  std::unique_ptr<RenderBackend> backend;
  bool windowed = false;
  if (!options.headless) {
    backend = RenderBackend::CreateWindow(
        WindowOptions{.width = options.windowWidth, .height = options.windowHeight});
    windowed = backend->ok();
    if (!windowed) Log::Warning("No window could be opened: running headless");
  }
  // Batches draw only the frames they keep; the plain headless run draws each frame offscreen.
  const bool offscreen = !windowed && (options.snapshotEvery > 0 || options.matches == 0);
  if (offscreen) {
    Screen::SetSize(kSnapshotWidth, kSnapshotHeight);
    backend = RenderBackend::CreateSoftware(kSnapshotWidth, kSnapshotHeight);
  }
  // A batch that keeps no frame draws none: gathering the frame's drawables was most of its time.
  RenderSystem* render = backend ? &engine.AddSystem<RenderSystem>(std::move(backend)) : nullptr;
  if (!options.testReport.empty()) engine.AddSystem<TestHooks>(options.testReport);
  // For scripted players in tests: the other device of an online match.
  if (!options.testPeer.empty())
    engine.AddSystem<TestPeer>(options.testReport,
                               options.testPeer == "invite" ? TestPeer::Mode::Invite : TestPeer::Mode::Match);
  if (!RegisterGameTemplates()) {
    std::fprintf(stderr, "throwdown: the game's content is faulty (the errors above name each file and value)\n");
    engine.Quit();
    return 1;
  }
  // The labels' texts: the English table (the only one the game ships complete).
  LocalisationManager localisation;
  const std::filesystem::path texts = Resources::ResourcesPath() / "localisation" / "en.csv";
  if (!localisation.LoadKeysFile(texts.string())) {
    std::fprintf(stderr, "throwdown: the text table %s cannot be read\n", texts.string().c_str());
    engine.Quit();
    return 1;
  }
  // Without a window nobody drags: the player's side plays itself.
  const auto clock = std::chrono::system_clock::now().time_since_epoch();
  const uint32_t seed =
      ChooseDuelSeed(options, static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(clock).count()));
  if (!options.headless) Log::Info("Duel seed ", seed);
  const DuelSceneOptions duel{.seed = seed,
                              .autoPlayFirst = options.demo || !windowed,
                              .matches = options.matches > 0 ? options.matches : -1,
                              .hud = windowed || offscreen,
                              .mode = options.mode};
  DuelDirector* director = nullptr;
  RegisterGameScenes([&] { director = BuildMainScene(duel); });
  // The window opens on the splash, which loads the main scene behind it; runs without one (and
  // their recorded frames) start in the main scene at once.
  SceneManager::LoadScene(windowed ? kSplashSceneName : kMainSceneName);

  int code = 0;
  long long presented = 0;
  std::vector<float> frameSeconds;  // the real time of each frame after the first one
  if (windowed) {
    // The real clock drives time; vsync paces the frames.
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int i = 0; (options.frames < 0 || i < options.frames) && !Input::quitRequested() &&
                    !engine.quitRequested();
         ++i) {
      auto now = Clock::now();
      float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      if (i > 1) frameSeconds.push_back(dt);  // the first frame loads and uploads
      engine.Step(i == 0 ? 1.0f / 60.0f : dt * options.timeScale);
      ++presented;
    }
  } else if (options.matches > 0 && director) {
    code = RunDuelBatch(engine, options, render, director);
  } else {
    // Headless runs step a fixed 1/60 s as fast as they can: deterministic and quick.
    const int frames = options.frames < 0 ? 600 : options.frames;
    for (int i = 0; i < frames && !engine.quitRequested(); ++i) engine.Step(1.0f / 60.0f);
  }
  engine.Quit();
  RemoveMatch();
  PlayerPrefs::Save();  // the player's profile; a batch's in-memory one keeps nothing
  Log::Info("Ran ", Time::frameCount(), " frames");
  if (windowed) Log::Info("Presented ", presented, " frames");
  if (windowed) LogFrameTimes(frameSeconds);
  return code;
}

int RunAppAndClose(const AppOptions& options) {
  int code = RunApp(options);
  AudioDevice::Close();
  return code;
}
