// The menu's proposal badges: a button that shows the offer scheduler's current menu proposal with
// an effect, tapped to take the offer. The kinds: try a character, the daily gift and the free
// chest with its countdown.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/gui/GUILayouter.h"
#include "offers/ProposalManager.h"

class vorlTextMesh;

class GUIProposalMenu : public GUILayouter {
 public:
  // --- authored ---
  ProposalMenuType typeProposal = ProposalMenuType::None;
  engine::Ref<engine::vorlUIItem> mainButton;        // may be missing
  engine::Ref<engine::Transform> iconCellTransform;  // where the effect goes; may be missing
  engine::TemplateRef effectProposal;                // may be missing

  // Raised with the badge when its main button is clicked.
  engine::Event<GUIProposalMenu*> OnProposalClick;

  ProposalMenuType TypeProposal() const { return typeProposal; }
  bool IsActive() const { return gameObject()->activeSelf() && !pendingDeactivate; }
  engine::GameObject* CurrentEffect() const { return currentEffect.get(); }

  virtual void Activate();
  // The effect goes at once; the badge goes at the start of its next frame (a badge activated
  // again before then stays).
  virtual void Deactivate();
  virtual void MainButton_OnClick() { OnProposalClick.Invoke(this); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  void DestroyEffect();
  engine::Ref<engine::GameObject> currentEffect;
  bool pendingDeactivate = false;

 private:
  engine::Subscription mainClick_;
};

class TryNewProposalMenu : public GUIProposalMenu {
 public:
  // Shows the offered character's shop icon once the offer scheduler names the try character.
  engine::Ref<engine::vorlBaseSprite> iconCharacter;
};

class DailyGiftProposalMenu : public GUIProposalMenu {
 public:
  engine::Ref<engine::SkeletonAnimation> idleAnimation;
  void Activate() override;
};

class FreeChestProposalMenu : public GUIProposalMenu {
 public:
  static constexpr std::string_view BUTTON_ACTIVE_SPRITE = "btn_blue_long_floating";
  static constexpr std::string_view BUTTON_INACTIVE_SPRITE = "btn_purp_long_floating";
  static constexpr std::string_view kJumpAnimation = "jump";

  // --- authored ---
  engine::Ref<engine::SkeletonAnimation> idleAnimation;  // may be missing: the icon hops instead
  engine::Ref<engine::Transform> jumpTransform;
  engine::Ref<vorlTextMesh> timerLabel;
  engine::Ref<engine::GameObject> timerActiveLayouter, timerInactiveLayouter;
  engine::Ref<engine::vorlBaseSprite> backSprite;
  float jumpDelay = 3;    // seconds between two jumps
  float jumpHeight = 14;  // of the hop without a skeleton
  float jumpDuration = 0.45f;
  float deactivateDelay = 2;  // the tapped chest stays this long while the roulette opens
  // Seconds left before the free chest; empty: the offer scheduler's countdown.
  std::function<float()> timerSource;

  // "H:MM:SS" of whole seconds.
  static std::string TimerText(int seconds);
  bool IsTimerOn() const { return timerOn; }
  bool IsJumpEnabled() const { return isJumpEnabled; }
  int JumpsPlayed() const { return jumps; }

  void Activate() override;
  void Deactivate() override { Deactivate(true); }
  void Deactivate(bool isImmediately);
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float Remaining() const;
  void ShowSeconds(int seconds);
  void ChangeTimerActiveState(bool on);
  void Jump();

  bool timerOn = false;
  bool isJumpEnabled = false;
  int shownFloor = -1;
  float jumpWait = 0;
  float hopTime = -1;
  float deactivateTimer = -1;
  int jumps = 0;
  engine::Vector3 jumpHome;
};
