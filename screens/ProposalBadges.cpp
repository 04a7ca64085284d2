/*
 * Shows and hides the menu's proposal badges, each with a looping place for its effect and a
 * button. Activating a badge switches its object on and creates the effect; deactivating removes
 * the effect at once but leaves switching the object off to the next update. The free chest builds
 * on this with a countdown that decides whether its button works, a delayed way of closing and a
 * repeated jump. Its update runs the base update first, so a pending switch-off takes effect
 * before any timers move.
 */
#include "screens/ProposalBadges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/skeleton/AnimationState.h"
#include "foundation/render/vorlTextMesh.h"

// --- the badge ---

void GUIProposalMenu::OnEnable() {
  GUILayouter::OnEnable();
  mainClick_.Reset();
  if (engine::vorlUIItem* button = mainButton.get())
    mainClick_ = button->OnClick.Add([this] { MainButton_OnClick(); });
}

void GUIProposalMenu::OnDisable() { mainClick_.Reset(); }

void GUIProposalMenu::Update() {
  if (pendingDeactivate) {
    pendingDeactivate = false;
    gameObject()->SetActive(false);
  }
}

void GUIProposalMenu::DestroyEffect() {
  if (engine::GameObject* effect = currentEffect.get()) engine::Object::Destroy(effect);
  currentEffect = nullptr;
}

void GUIProposalMenu::Activate() {
  // Cancels a switch-off still waiting for Update, so a badge hidden and shown again in the same
  // frame stays visible.
  pendingDeactivate = false;
  gameObject()->SetActive(true);
  UpdateLayout();
  DestroyEffect();
  if (effectProposal && iconCellTransform) {
    if (engine::GameObject* effect = engine::Instantiate(effectProposal, iconCellTransform.get())) {
      effect->transform()->set_localPosition({0, 0, 0});
      currentEffect = effect;
    }
  }
}

void GUIProposalMenu::Deactivate() {
  DestroyEffect();
  // An object inactive in the hierarchy gets no Update to finish the job, so its own active flag
  // is cleared directly.
  if (gameObject()->activeInHierarchy()) {
    pendingDeactivate = true;
  } else {
    gameObject()->SetActive(false);
  }
}

// --- daily gift ---

void DailyGiftProposalMenu::Activate() {
  GUIProposalMenu::Activate();
  if (effectProposal && idleAnimation) {
    if (engine::GameObject* effect = engine::Instantiate(effectProposal, idleAnimation->transform())) {
      effect->transform()->set_localPosition({0, 0, 0});
      currentEffect = effect;
    }
  }
}

// --- free chest ---

std::string FreeChestProposalMenu::TimerText(int seconds) {
  // Negative time counts as 0. For 3725 seconds the hours are 1, the minutes 62 - 60 = 2 and the
  // rest 5, giving "1:02:05".
  seconds = std::max(seconds, 0);
  const int hours = seconds / 3600;
  const int minutes = seconds / 60 - hours * 60;
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d", hours, minutes, seconds % 60);
  return text;
}

float FreeChestProposalMenu::Remaining() const {
  // A timer source, when set, takes precedence over the manager; with neither, the time left is 0.
  if (timerSource) return timerSource();
  const ProposalManager* proposals = ProposalManager::InstanceIfExist();
  return proposals ? proposals->FreeChestTimer() : 0.0f;
}

void FreeChestProposalMenu::OnEnable() {
  GUIProposalMenu::OnEnable();
  if (engine::Transform* hop = jumpTransform.get()) jumpHome = hop->localPosition();
  // At activation the countdown shows its whole seconds, cut down.
  const float left = std::max(Remaining(), 0.0f);
  shownFloor = static_cast<int>(std::floor(left));
  ShowSeconds(shownFloor);
  if (idleAnimation && idleAnimation->valid()) idleAnimation->state()->ClearTracks();
  jumpWait = 0;
}

void FreeChestProposalMenu::OnDisable() {
  GUIProposalMenu::OnDisable();
  hopTime = -1;
  // The icon returns home even in mid-hop, because OnEnable takes its current position as the new
  // home and would otherwise keep the offset.
  if (engine::Transform* hop = jumpTransform.get()) hop->set_localPosition(jumpHome);
}

void FreeChestProposalMenu::ShowSeconds(int seconds) {
  if (vorlTextMesh* label = timerLabel.get()) label->set_text(TimerText(seconds));
  ChangeTimerActiveState(seconds != 0);
}

void FreeChestProposalMenu::ChangeTimerActiveState(bool on) {
  timerOn = on;
  if (engine::GameObject* active = timerActiveLayouter.get()) active->SetActive(on);
  if (engine::GameObject* inactive = timerInactiveLayouter.get()) inactive->SetActive(!on);
  // A negative deactivateTimer means no delayed closing is running. The button needs both that and
  // a finished countdown, so a timer change cannot re-enable it while the badge is closing.
  if (engine::vorlUIItem* button = mainButton.get()) button->set_enabled(!on && deactivateTimer < 0);
  isJumpEnabled = !on;
  if (engine::vorlBaseSprite* back = backSprite.get())
    back->SetSprite(on ? BUTTON_INACTIVE_SPRITE : BUTTON_ACTIVE_SPRITE);
}

void FreeChestProposalMenu::Activate() {
  GUIProposalMenu::Activate();
  if (effectProposal && idleAnimation) {
    // The base has already put an effect on the icon cell; it is removed before currentEffect is
    // pointed at the one on the animation.
    DestroyEffect();
    if (engine::GameObject* effect = engine::Instantiate(effectProposal, idleAnimation->transform()))
      currentEffect = effect;
  }
}

void FreeChestProposalMenu::Deactivate(bool isImmediately) {
  if (isImmediately) {
    deactivateTimer = -1;
    GUIProposalMenu::Deactivate();
    return;
  }
  if (engine::vorlUIItem* button = mainButton.get()) button->set_enabled(false);
  deactivateTimer = deactivateDelay;
  // The delay is counted in Update, which does not run for an inactive badge, so that case closes
  // without waiting.
  if (!gameObject()->activeInHierarchy()) {
    deactivateTimer = -1;
    GUIProposalMenu::Deactivate();
  }
}

void FreeChestProposalMenu::Jump() {
  ++jumps;
  if (idleAnimation && idleAnimation->valid() && idleAnimation->skeletonDataAsset() &&
      idleAnimation->skeletonDataAsset()->FindAnimation(kJumpAnimation)) {
    idleAnimation->state()->SetAnimation(0, kJumpAnimation, false);
    return;
  }
  // Without the skeleton animation, a time of 0 starts the hop that Update moves by hand.
  hopTime = 0;
}

void FreeChestProposalMenu::Update() {
  GUIProposalMenu::Update();
  if (!gameObject()->activeInHierarchy()) return;
  const float dt = engine::Time::deltaTime();
  // Each whole second left behind shows: the text reads the time left rounded up, 0 at the end.
  const float left = std::max(Remaining(), 0.0f);
  const int whole = static_cast<int>(std::floor(left));
  if (whole != shownFloor) {
    shownFloor = whole;
    ShowSeconds(left <= 0 ? 0 : whole + 1);
  }
  if (deactivateTimer >= 0) {
    deactivateTimer -= dt;
    if (deactivateTimer < 0) {
      if (engine::vorlUIItem* button = mainButton.get()) button->set_enabled(!timerOn);
      GUIProposalMenu::Deactivate();
    }
  }
  jumpWait -= dt;
  // OnEnable sets the wait to 0, so an enabled jump comes on the first update. The wait restarts
  // even while jumping is off.
  if (jumpWait <= 0) {
    if (isJumpEnabled) Jump();
    jumpWait = jumpDelay;
  }
  if (hopTime >= 0) {
    hopTime += dt;
    // The hop follows half a sine wave: k = 0 is home, k = 0.5 the full jumpHeight, and k = 1 home
    // again, where -1 ends it.
    const float k = std::min(hopTime / jumpDuration, 1.0f);
    if (engine::Transform* hop = jumpTransform.get())
      hop->set_localPosition(jumpHome + engine::Vector3{0, std::sin(k * 3.14159265f) * jumpHeight, 0});
    if (k >= 1) hopTime = -1;
  }
}
