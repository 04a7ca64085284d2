/*
 * Runs a chest from its reset to the hand-over to the roulette screen. InitChest puts everything
 * back to the start, SpawnChest starts the animation for the chest type, and UpdateChest advances
 * the skeleton. The events raised on the way arrive in OnAnimationEvent, which adds effects and
 * sounds, moves the chest, and calls OpenChest and finally OpenLock. The chest type has to be set
 * before SpawnChest, since it picks the animation and later decides how the unlock ends.
 */
#include "screens/GUIChest.h"

#include "audio/AudioManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/core/Scheduler.h"
#include "foundation/gui/GUIScreenManager.h"
#include "offers/GiftManager.h"
#include "offers/ProposalManager.h"
#include "offers/RouletteManager.h"
#include "profile/NotifyManager.h"
#include "profile/StatisticsManager.h"

namespace {

void SetCameraBackground(engine::Color color) {
  if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = color;
}

}  // namespace

// Both Awake and OnEnable subscribe; the second call changes nothing while the skeleton keeps the
// same state.
void GUIChest::Awake() { Subscribe(); }

void GUIChest::OnEnable() {
  Subscribe();
  if (engine::SkeletonAnimation* chest = chestAnimation.get(); chest && chest->valid()) chest->Update(0);
}

void GUIChest::OnDisable() {
  if (engine::SkeletonAnimation* chest = chestAnimation.get(); chest && chest->valid()) chest->Update(0);
  // OpenChest sets this flag and disabling clears it; InitChest leaves it as it is.
  isChestOpening = false;
}

// The handler captures this, so it must be gone before the chest is. Forgetting the state lets a
// later Subscribe attach again.
void GUIChest::OnDestroy() {
  skeletonEvents.Clear();
  subscribedState = nullptr;
}

void GUIChest::Subscribe() {
  engine::SkeletonAnimation* chest = chestAnimation.get();
  // The stored state pointer serves only for comparison and is not dereferenced. Calling this
  // repeatedly is therefore cheap and cannot add a second handler for the same state.
  const engine::AnimationState* state = chest ? chest->state() : nullptr;
  // A rebuilt skeleton has a state of its own: listen to the new one.
  if (!state || state == subscribedState) return;
  skeletonEvents.Clear();
  subscribedState = state;
  skeletonEvents += chest->state()->Event.Add(
      [this](engine::AnimationState&, int, const engine::SkeletonEvent& e) {
        if (e.data) OnAnimationEvent(e.data->name);
      });
}

// A missing skeleton or slot gives the same transparent colour as a hidden lock, so callers cannot
// tell the two apart.
engine::Color GUIChest::LockColor(const std::string& slot) const {
  const engine::SkeletonAnimation* chest = chestAnimation.get();
  const engine::Slot* s = chest && chest->skeleton() ? chest->skeleton()->FindSlot(slot) : nullptr;
  return s ? s->color : engine::Color::clear();
}

// Can be run again on a used chest: it undoes the move to the end anchor made at the jump, clears
// the tracks and destroys the effects left from the last run.
void GUIChest::InitChest() {
  for (const engine::Ref<GUIControl>* control : {&controlMoveChest, &controlFade, &controlHideControls})
    if (GUIControl* c = control->get()) c->HideImmediately();
  if (engine::Transform* begin = beginRootTransform.get()) {
    // With false the chest takes on the anchor's space instead of keeping its world placement; the
    // zero position then puts it right on the anchor.
    transform()->SetParent(begin, false);
    transform()->set_localPosition({0, 0, 0});
  }
  engine::SkeletonAnimation* chest = chestAnimation.get();
  if (chest && chest->valid()) {
    chest->state()->ClearTracks();
    chest->skeleton()->SetToSetupPose();
    chest->Update(0);
  }
  Subscribe();
  for (const engine::Ref<engine::GameObject>& system : currentSystems)
    if (engine::GameObject* go = system.get()) engine::Object::Destroy(go);
  currentSystems.clear();
  idleSystem = nullptr;

  // Keys hide lock marks from the left. With 0 keys all three are white, with 1 the left one is
  // clear, with 2 or more the left and centre ones are; the right one is white whatever the count.
  // This comes after the setup pose, which would otherwise overwrite the slot colours.
  const int keys = RouletteManager::KeysCount();
  if (chest && chest->valid()) {
    auto color = [&](const std::string& name, bool hidden) {
      if (engine::Slot* slot = chest->skeleton()->FindSlot(name))
        slot->color = hidden ? engine::Color::clear() : engine::Color::white();
    };
    color(slotLockedLeft, keys >= 1);
    color(slotLockedCenter, keys >= 2);
    color(slotLockedRight, false);
  }
}

void GUIChest::SpawnChest() {
  engine::SkeletonAnimation* chest = chestAnimation.get();
  if (chest && chest->valid()) {
    // Any type other than Unlocked and OneLock takes the three-lock animation. The spawn effect
    // below appears even when there is no valid skeleton.
    const std::string& name = chestType == GUIChestType::Unlocked ? animationSpawnUnlocked
                              : chestType == GUIChestType::OneLock ? animationSpawnOneLock
                                                                   : animationSpawnThreeLocks;
    chest->state()->SetAnimation(0, name, false);
    chest->Update(0);
  }
  Effect(spawnEffect, boneCenterChest.get());
}

// Goes ahead only if the current proposal result is a chest or the type is OneLock; otherwise the
// call has no effect. The idle particles are stopped first, so they don't run on over the opening.
void GUIChest::OpenChest() {
  const ProposalManager* proposals = ProposalManager::InstanceIfExist();
  const bool chestProposal = proposals && proposals->CurrentProposalResult() == ProposalResultType::Chest;
  if (!chestProposal && chestType != GUIChestType::OneLock) return;
  if (engine::GameObject* idle = idleSystem.get())
    if (auto* particles = idle->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Stop(true);
  engine::SkeletonAnimation* chest = chestAnimation.get();
  float duration = 0;
  if (chest && chest->valid()) {
    chest->state()->SetAnimation(0, animationOpen, false);
    if (const engine::Animation* open = chest->skeleton()->data().FindAnimation(animationOpen))
      duration = open->duration();
  }
  isChestOpening = true;
  // The fade is timed to the end of the opening: an animation of 1.5 s with timeDelayFade 0.3
  // gives 1.2. An animation shorter than timeDelayFade, or none at all, gives 0 rather than a
  // negative value.
  if (GUIControl* fade = controlFade.get())
    fade->Show(nullptr, false, std::max(0.0f, duration - timeDelayFade), true);
}

// A latch given to ShareHandOver must not be null, because it is dereferenced here without a test.
void GUIChest::OpenLock() {
  // The first chest of a screen hands over; the others (and a later open end) find it done.
  if (*handOverDone) return;
  *handOverDone = true;
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  if (!screens) return;
  // Neither callback captures the chest, so they don't depend on it outliving its screen. The
  // manager is looked up again for the same reason. The camera background turns white for the
  // change of screens and black in the roulette's callback.
  screens->HideCurrentScreen(true, [](GUIControl*) {
    SetCameraBackground(engine::Color::white());
    if (GUIScreenManager* s = GUIScreenManager::InstanceIfExist())
      s->ShowScreen(GUIScreenType::Roulette, [](GUIControl*) { SetCameraBackground(engine::Color::black()); });
  });
}

void GUIChest::UpdateChest(float deltaTime) {
  if (engine::SkeletonAnimation* chest = chestAnimation.get(); chest && chest->valid()) {
    // Subscribing before the update means that events raised in this very step by a rebuilt
    // skeleton are heard.
    Subscribe();
    chest->Update(deltaTime);
  }
}

// The effect hangs on the bone, or on the chest itself if there is no bone. Each one made is
// recorded in currentSystems so InitChest can destroy it; keepAsIdle also remembers it for
// OpenChest to stop.
void GUIChest::Effect(const engine::TemplateRef& effect, engine::BoneFollower* bone, bool keepAsIdle) {
  if (!effect) return;
  engine::Transform* parent = bone ? bone->transform() : transform();
  engine::GameObject* go = engine::Instantiate(effect, parent);
  if (!go) return;
  go->transform()->set_localPosition({0, 0, 0});
  currentSystems.emplace_back(go);
  if (keepAsIdle) idleSystem = go;
}

void GUIChest::OnAnimationEvent(const std::string& name) {
  if (name == eventDataSpawnEnd) {
    Effect(idleEffect, boneCenterChest.get(), true);
    OnSpawnEnd.Invoke();
  } else if (name == eventDataUnlockLeft) {
    Effect(lockOpenEffect, boneLockedLeft.get());
  } else if (name == eventDataUnlockRight) {
    Effect(lockOpenEffect, boneLockedRight.get());
    AudioManager::PlayAudioWithKey("chest_open");
  } else if (name == eventDataUnlockCenter) {
    Effect(lockOpenEffect, boneLockedCenter.get());
    // With one lock the centre lock is the one that opens the chest, so it plays the sound the
    // right lock plays otherwise.
    if (chestType == GUIChestType::OneLock) AudioManager::PlayAudioWithKey("chest_open");
  } else if (name == eventDataUnlockEnd) {
    // The chest opens by itself when exactly one key is held or it has one lock, though OpenChest
    // still applies its own test. In the remaining cases listeners of OnOpenLock are told.
    if (RouletteManager::KeysCount() == 1 || chestType == GUIChestType::OneLock)
      OpenChest();
    else
      OnOpenLock.Invoke();
  } else if (name == eventDataJumpStart) {
    // True keeps the world placement, so changing parent does not make the chest snap before its
    // move starts.
    if (engine::Transform* end = endRootTransform.get()) transform()->SetParent(end, true);
    if (GUIControl* move = controlMoveChest.get()) move->Show();
    if (GUIControl* hide = controlHideControls.get()) hide->Show();
  } else if (name == eventDataJumpEnd) {
    AudioManager::PlayAudioWithKey("chest_jump_finish");
  } else if (name == eventDataOpenStart) {
    Effect(chestOpenEffect, boneCenterChest.get());
    Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] { FirstChestStep(); }),
                                               kFirstChestStepDelay);
  } else if (name == eventDataOpenEnd) {
    OpenLock();
  }
}

// Acts only when the opened count is exactly 1. With secondsBeforeFirstGift at 600, the last gift
// is dated 23 h 50 min back, so a full day since then is over in 10 minutes.
void GUIChest::FirstChestStep() {
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  if (!stats || stats->OpenedChestsCount() != 1) return;
  NotifyManager* notifications = NotifyManager::InstanceIfExist();
  if (notifications) notifications->RegisterForLocalNotifications();
  // The first daily gift falls due secondsBeforeFirstGift from now.
  GiftManager::set_DateLastGift(engine::DateTime::Now() -
                                (engine::TimeSpan::FromDays(1) -
                                 engine::TimeSpan::FromSeconds(secondsBeforeFirstGift)));
  // The date and this flag are set before UpdateNotifications so that it runs on the new values;
  // both are set even without a notification manager.
  NotifyManager::set_IsDailyGiftNotificationEnabled(true);
  if (notifications) notifications->UpdateNotifications();
}
