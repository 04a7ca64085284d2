// The stack of screens. It makes screens from templates by type, hides the top screen and shows
// another, reuses a screen still on the stack (moved to the top, never listed twice), clears the
// history for some types, covers transitions with a scaling plane and holds GUI input while a
// transition runs. Every hold it takes is given back, whichever way the transition ends. The
// regional bridge hears of the match starting and ending, the menu and the pause screen.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Template.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/gui/GUIInputGate.h"
#include "foundation/gui/GUIScreen.h"
#include "foundation/gui/GUITypes.h"
#include "foundation/gui/TransitionPlane.h"

namespace engine {
class vorlCamera;
}

class GUIScreenManager : public SceneSingleton<GUIScreenManager> {
 public:
  static constexpr float TRANSITION_PLANE_HIDE_DELAY = 0.5f;
  struct ScreenTemplate {
    GUIScreenType type = GUIScreenType::None;
    engine::TemplateRef tmpl;
  };
  using Callback = GUIControl::Callback;

  // Authored.
  std::vector<ScreenTemplate> screensTemplates;
  std::vector<GUIScreenType> screensClearingHistory;
  engine::Ref<engine::vorlCamera> uiCamera;
  engine::TemplateRef transitionPlaneTemplate;
  engine::TemplateRef tapToStartScreenTemplate;

  // Set when a game mode becomes unlocked; read and cleared by the menu.
  bool IsNeedPlayUnlockVSHumanModeEffect = false;
  bool IsNeedPlayUnlockBirdHuntModeEffect = false;
  bool IsNeedPlayUnlockAppleModeEffect = false;
  bool IsNeedPlayUnlockTournamentModeEffect = false;
  bool IsNeedPlayUnlockMultiplayerModeEffect = false;

  // The screen of `type` on top, one frame later (after the plane has covered, when forced).
  void ShowScreen(GUIScreenType type, Callback onFinished = nullptr, bool needForceTransitionPlane = false);
  // Hides the top screen one frame later; onFinished gets null when the stack was empty.
  void HideCurrentScreen(bool needRemoveFromStack, Callback onFinished = nullptr,
                         bool needShowTransitionPlane = false);
  // Hides the top screen, kept on the stack, then shows `type` without a plane of its own.
  void HideCurrentAndShow(GUIScreenType type, Callback onFinished = nullptr,
                          bool needShowTransitionPlane = false);
  void ShowPreviousScreen();

  GUIScreenType ActiveScreen() const;
  GUIScreen* CurrentActiveScreen() const;
  GUIScreen* GetScreenByType(GUIScreenType type) const;
  GUIScreen* ScreenFromStackWithType(GUIScreenType type) const { return GetScreenByType(type); }
  const ScreenTemplate* ScreenWithType(GUIScreenType type) const;
  // The screen of `type` on the stack as its own class, or null.
  template <class T>
  T* ScreenAs(GUIScreenType type) const {
    return dynamic_cast<T*>(GetScreenByType(type));
  }
  // The live screens of the stack, bottom first.
  std::vector<GUIScreen*> Stack() const;

  engine::vorlCamera* UICamera() const { return uiCamera.get(); }
  TransitionPlane* CachedTransitionPlane();
  float GuiScale();

  engine::Routine NextFrameExecution(std::function<void()> callback);

  void Awake() override;
  void Update() override;

 private:
  using HoldPtr = std::shared_ptr<GUIInputGate::Hold>;
  void ShowStep(GUIScreenType type, Callback onFinished, HoldPtr transitionLock, HoldPtr input);
  void HideStep(bool needRemoveFromStack, Callback onFinished, HoldPtr input);
  void PruneStack();
  static void Notice(GUIScreenType type);

  std::vector<engine::Ref<GUIScreen>> activeScreens;
  engine::Ref<GUIScreen> screenToShow;
  engine::Ref<TransitionPlane> cachedTransitionPlane;
  float transitionPlaneDelayCounter = 0;
  bool shouldHideTransitionPlaneAfterDelay = false;
  float guiScale = -1;
  // Input held by the show steps until the plane has shrunk after them.
  std::shared_ptr<std::vector<HoldPtr>> planeHolds_ = std::make_shared<std::vector<HoldPtr>>();
  std::set<GUIScreenType> reportedAbsent_;
};
