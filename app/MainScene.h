// The game's scenes. "Splash", registered first, stands while the main scene loads behind it and
// then hands over; "Main" holds the game's shell — the GUI root and its camera, the orientation
// manager, the screen manager with the template of every screen type that exists, the popup
// manager with its popups' templates, and the managers the screens call — and, until the menus
// exist, the duel (DuelScene.h).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "foundation/gui/GUIRoot.h"

class GUIPopupManager;
class GUIScreenManager;

constexpr std::string_view kSplashSceneName = "Splash";
constexpr std::string_view kMainSceneName = "Main";

struct GameShell {
  GUIRoot::Parts gui;
  GUIScreenManager* screens = nullptr;
  GUIPopupManager* popups = nullptr;
};

// Builds the shell in the current scene. A screen or popup type whose template does not exist yet
// is left out, and said once.
GameShell BuildGameShell();

// The splash scene's one behaviour: after `delay` seconds of real time it loads the main scene
// asynchronously; the splash's objects go when the main scene takes over.
class SplashLoader : public engine::Behaviour {
 public:
  float delay = 0;
  const engine::AsyncOperation* Loading() const { return loading_.get(); }
  void Start() override;

 private:
  engine::Routine Load();
  std::shared_ptr<engine::AsyncOperation> loading_;
};

// Registers "Splash" (first) and "Main", whose builder is `buildMain`.
void RegisterGameScenes(std::function<void()> buildMain, float splashDelay = 0);
