// The chest of the result screen: a skeleton whose named events drive its effects, sounds, its move
// between two anchors, its opening and the hand-over to the chest roulette. Its lock marks show how
// many chest keys the player holds. The result screen advances its skeleton every frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/gui/GUIControl.h"

enum class GUIChestType : int {
  Unlocked = 0,
  OneLock = 1,
  ThreeLocks = 2,
};

class GUIChest : public engine::Behaviour {
 public:
  // --- authored ---
  engine::Ref<engine::SkeletonAnimation> chestAnimation;
  std::string slotLockedLeft = "lock_left";
  std::string slotLockedCenter = "lock_center";
  std::string slotLockedRight = "lock_right";
  engine::Ref<engine::BoneFollower> boneLockedLeft;
  engine::Ref<engine::BoneFollower> boneLockedCenter;
  engine::Ref<engine::BoneFollower> boneLockedRight;
  engine::Ref<engine::BoneFollower> boneCenterChest;
  engine::TemplateRef spawnEffect;
  engine::TemplateRef idleEffect;
  engine::TemplateRef chestOpenEffect;
  engine::TemplateRef lockOpenEffect;
  engine::Ref<GUIControl> controlMoveChest;
  engine::Ref<GUIControl> controlFade;
  engine::Ref<GUIControl> controlHideControls;
  engine::Ref<engine::Transform> beginRootTransform;
  engine::Ref<engine::Transform> endRootTransform;
  float timeDelayFade = 0.3f;
  std::string animationSpawnUnlocked = "spawn_unlocked";
  std::string animationSpawnOneLock = "spawn_one_lock";
  std::string animationSpawnThreeLocks = "spawn_three_locks";
  std::string animationOpen = "open";
  std::string eventDataSpawnEnd = "Spawn_End";
  std::string eventDataUnlockEnd = "Unlock_End";
  std::string eventDataUnlockLeft = "Unlock_Left";
  std::string eventDataUnlockRight = "Unlock_Right";
  std::string eventDataUnlockCenter = "Unlock_Center";
  std::string eventDataOpenStart = "Open_Start";
  std::string eventDataOpenEnd = "Open_End";
  std::string eventDataJumpEnd = "Jump_End";
  std::string eventDataJumpStart = "Jump_Start";
  // The first daily gift falls due this long after the first chest opened.
  float secondsBeforeFirstGift = 600;
  // Seconds after the open start at which the first chest sets the daily-gift date.
  static constexpr float kFirstChestStepDelay = 0.4f;

  engine::Event<> OnSpawnEnd;
  engine::Event<> OnOpenLock;

  GUIChestType ChestType() const { return chestType; }
  void set_ChestType(GUIChestType value) { chestType = value; }
  bool IsChestOpening() const { return isChestOpening; }

  // One hand-over to the roulette for every chest sharing the latch (the chests of one screen's
  // orientation layouts share one, so opening them all leaves the screen once).
  void ShareHandOver(std::shared_ptr<bool> latch) { handOverDone = std::move(latch); }
  bool HandOverDone() const { return handOverDone && *handOverDone; }

  void InitChest();
  void SpawnChest();
  void OpenChest();
  void OpenLock();
  void UpdateChest(float deltaTime);

  // The lock marks' colours: white shows a lock, transparent hides it.
  engine::Color LockColor(const std::string& slot) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void OnAnimationEvent(const std::string& name);
  void Effect(const engine::TemplateRef& effect, engine::BoneFollower* bone, bool keepAsIdle = false);
  void FirstChestStep();

  GUIChestType chestType = GUIChestType::Unlocked;
  bool isChestOpening = false;
  std::vector<engine::Ref<engine::GameObject>> currentSystems;
  engine::Ref<engine::GameObject> idleSystem;
  std::shared_ptr<bool> handOverDone = std::make_shared<bool>(false);
  engine::Subscriptions skeletonEvents;
  const engine::AnimationState* subscribedState = nullptr;
};
