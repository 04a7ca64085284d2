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
// is left out, and said once. For a person (`forPerson`) the tap-to-start overlay stands in front
// and the in-match offers are asked; a game the computer plays for the player has neither.
GameShell BuildGameShell(bool forPerson = false);

// Holds `starter` (switched off) until the tap-to-start overlay is tapped away, when that overlay
// exists: a tap past the tutorial matches without a menu switches it on, a tap that started the
// tutorial match switches it on when that match stops.
void HoldUntilTapToStart(engine::Behaviour& starter);

// Registers "Splash" (first) and "Main", whose builder is `buildMain`. The splash shows its picture
// and loads "Main" after `splashDelay` seconds.
void RegisterGameScenes(std::function<void()> buildMain, float splashDelay = 0);
