/*
 * Runs at most one fatality at a time for a fighter, from the killing blow to the report of its
 * end. SetUp gathers the bones and makes the fatalities, StartFatality puts the chosen one in
 * activeFatality, and UpdateFatality drives it until it raises its finish event or the time limit
 * ends it. Both endings go through FatalityBase_OnFatalityFinish, while StopFatality called alone
 * drops the running one without reporting it. A start raises the level's turn-action count, so a
 * new way out of a fatality has to balance that count too.
 */
#include "fatalities/FatalityManager.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "combat/Arena.h"
#include "combat/fighter/CharacterBase.h"
#include "combat/fighter/SkeletonRagdoll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonData.h"
#include "fatalities/Fatalities.h"
#include "fatalities/FatalityBase.h"
#include "profile/MicroachievementsManager.h"

void FatalityManager::Start() { SetUp(); }

// Fills only the parts still unset, so assigned ones win. The fighter comes first because the
// animation and ragdoll are read from it. The cached look-ups call this too, since they may run
// before SetUp.
void FatalityManager::FindParts() {
  if (!character) character = GetComponent<CharacterBase>();
  CharacterBase* fighter = character.get();
  if (!characterAnimation && fighter) characterAnimation = fighter->SkeletonAnimation();
  if (!characterRagdoll && fighter) characterRagdoll = fighter->ragdoll.get();
}

void FatalityManager::SetUp() {
  if (setUp_) return;
  // The flag goes up before the work and is never lowered, so the fighter's parts and the template
  // list must be in place by the first call; what is missing then is not collected later.
  setUp_ = true;
  FindParts();
  if (engine::SkeletonAnimation* skeleton = characterAnimation.get()) {
    for (engine::Collider* collider : skeleton->GetComponentsInChildren<engine::Collider>(true)) {
      // Only a collider whose direct parent follows a bone is kept. Any other maps to no part, and
      // WithCharacterCollision answers false for it.
      engine::Transform* parent = collider->transform()->parent();
      if (auto* bone = parent ? parent->GetComponent<engine::BoneFollower>() : nullptr)
        cachedColliderBones.emplace_back(collider, bone);
    }
    for (engine::BoneFollower* bone : skeleton->GetComponentsInChildren<engine::BoneFollower>(true))
      cachedUtilityBones.emplace_back(bone);
  }
  const Fatalities* list = fatalities.get();
  if (!list) return;
  for (const engine::TemplateRef& tmpl : list->fatalityTemplates) {
    if (!tmpl) continue;
    engine::GameObject* made = engine::Instantiate(tmpl, transform());
    FatalityBase* fatality = made ? made->GetComponent<FatalityBase>() : nullptr;
    if (!fatality) {
      engine::Log::Error("FatalityManager: the template '", tmpl->name, "' makes no fatality");
      if (made) engine::Object::Destroy(made);
      continue;
    }
    made->transform()->set_localRotation(engine::Quaternion::identity());
    made->transform()->set_localPosition(engine::Vector3::zero());
    // Appending keeps the template order within a weapon, and StartFatality takes the first match,
    // so that order is the priority.
    currentFatality[fatality->TypeWeapon()].emplace_back(fatality);
    fatality->InitFatality(this);
  }
}

void FatalityManager::TurnActions(int change) {
  if (Arena* lvl = level.get()) lvl->TurnActionsChangeCount(change);
}

std::vector<FatalityBase*> FatalityManager::FatalitiesOf(WeaponType weapon) const {
  std::vector<FatalityBase*> out;
  if (auto it = currentFatality.find(weapon); it != currentFatality.end())
    for (const engine::Ref<FatalityBase>& f : it->second)
      if (FatalityBase* fatality = f.get()) out.push_back(fatality);
  return out;
}

void FatalityManager::StartFatality(const CollisionInfo& infoCollision) {
  SetUp();
  // While one runs, a further blow of the same weapon is passed on to it and a blow of another
  // weapon is dropped; neither raises the action count again.
  if (FatalityBase* running = activeFatality.get()) {
    if (running->TypeWeapon() == infoCollision.fatality) running->StartFatality(infoCollision);
    return;
  }
  // The killing blow: the camera leaves the weapon for the fighter, whatever comes of the blow.
  if (Arena* lvl = level.get()) lvl->UnfollowWeaponWithVelocity({0, 0}, kCameraToFighterDuration);
  auto list = currentFatality.find(infoCollision.fatality);
  // The end is reported at once, and the action count needs no undoing because it has not been
  // raised yet.
  if (list == currentFatality.end()) {
    OnFatalityEnd.Invoke(infoCollision.fatality);
    return;
  }
  FatalityBase* chosen = nullptr;
  for (const engine::Ref<FatalityBase>& f : list->second) {
    FatalityBase* fatality = f.get();
    if (fatality && SharesBit(fatality->ActivationType(), infoCollision.fatalityActvationType)) {
      chosen = fatality;
      break;
    }
  }
  // The weapon has fatalities but none accepts how this blow arrived, so unlike above no end is
  // reported.
  if (!chosen) return;

  TurnActions(+1);
  activeFatality = chosen;
  activeTime_ = 0;
  chosen->StartFatality(infoCollision);
  // A kind may refuse the blow (a part it does not act on): then nothing runs and the fighter
  // stays in the finish-him state for a later blow.
  if (!chosen->IsActive()) {
    activeFatality.reset();
    TurnActions(-1);
    return;
  }
  // The handler is added only once the blow is accepted, so a refusal leaves no subscription
  // behind. It holds a Ref instead of a bare this, and does nothing if the manager is gone.
  engine::Ref<FatalityManager> self(this);
  activeFinish_ = chosen->OnFatalityFinish.Add([self](FatalityBase& sender) {
    if (FatalityManager* m = self.get()) m->FatalityBase_OnFatalityFinish(sender);
  });
}

void FatalityManager::UpdateFatality(float deltaTime) {
  FatalityBase* running = activeFatality.get();
  if (!running) return;
  running->UpdateFatality(deltaTime);
  // The fatality may finish inside its own update, which clears activeFatality. Without this test
  // the time limit below could act on one that has already ended.
  if (activeFatality.get() != running) return;
  activeTime_ += deltaTime;
  if (activeTime_ >= kTimeLimit) {
    engine::Log::Warning("FatalityManager: a fatality ran for ", kTimeLimit, " s and is finished");
    FatalityBase_OnFatalityFinish(*running);
  }
}

void FatalityManager::StopFatality() {
  FatalityBase* running = activeFatality.get();
  if (!running) return;
  running->StopFatality();
  activeFinish_.Reset();
  activeFatality.reset();
  TurnActions(-1);
}

void FatalityManager::FatalityBase_OnFatalityFinish(FatalityBase& sender) {
  if (&sender != activeFatality.get()) return;
  const WeaponType weapon = sender.TypeWeapon();
  // Raised first so the count does not drop to its old level before the end is reported. From a
  // base of 0: the start made it 1, this makes it 2, StopFatality brings it back to 1. With
  // listeners on OnFatalityEnd that 1 stays; with none it is lowered to 0 here.
  TurnActions(+1);
  StopFatality();
  OnFatalityFinished.Invoke(*this);
  AudioManager::PlayAudioWithKey("fatality");
  if (!OnFatalityEnd.empty()) {
    OnFatalityEnd.Invoke(weapon);
  } else {
    TurnActions(-1);
  }
}

engine::BoneFollower* FatalityManager::GetUtilityBone(const engine::Collider* collider) const {
  // An entry whose collider is gone gives null from its Ref, so a null argument could otherwise
  // match it.
  if (!collider) return nullptr;
  for (const auto& [c, bone] : cachedColliderBones)
    if (c.get() == collider) return bone.get();
  return nullptr;
}

engine::BoneFollower* FatalityManager::GetUtilityBone(std::string_view boneName) const {
  if (boneName.empty()) return nullptr;
  for (const engine::Ref<engine::BoneFollower>& b : cachedUtilityBones)
    if (engine::BoneFollower* bone = b.get(); bone && bone->boneName == boneName) return bone;
  return nullptr;
}

std::vector<engine::BoneFollower*> FatalityManager::GetUtilityBone(const std::vector<std::string>& boneNames) const {
  // One slot per name, null where no bone is found, so results line up with the names by index.
  std::vector<engine::BoneFollower*> out(boneNames.size(), nullptr);
  for (size_t i = 0; i < boneNames.size(); ++i) out[i] = GetUtilityBone(boneNames[i]);
  return out;
}

// Callers must test each entry for null. Head and Legs with the default names give three slots:
// head, thigh_r, thigh_l.
std::vector<engine::BoneFollower*> FatalityManager::GetUtilityBones(FatalityParts parts) const {
  std::vector<engine::BoneFollower*> out;
  auto add = [&out](const std::vector<engine::BoneFollower*>& bones) { out.insert(out.end(), bones.begin(), bones.end()); };
  if (HasFlag(parts, FatalityParts::Head)) out.push_back(GetUtilityBoneHead());
  if (HasFlag(parts, FatalityParts::Arms)) add(GetUtilityBonesArms());
  if (HasFlag(parts, FatalityParts::Legs)) add(GetUtilityBonesLegs());
  if (HasFlag(parts, FatalityParts::Body)) out.push_back(GetUtilityBoneBody());
  return out;
}

engine::Collider* FatalityManager::GetCollider(const engine::BoneFollower* bone) const {
  if (!bone) return nullptr;
  for (const auto& [c, b] : cachedColliderBones)
    if (b.get() == bone) return c.get();
  return nullptr;
}

bool FatalityManager::WithCharacterCollision(const engine::Collider* collider) const {
  return collider && std::any_of(cachedColliderBones.begin(), cachedColliderBones.end(),
                                 [collider](const auto& entry) { return entry.first.get() == collider; });
}

engine::Animation* FatalityManager::Cached(CachedAnimation& slot, const char* name) {
  // The slot is marked only once skeleton data exists, so an early call returns null and is tried
  // again later. After that even a missing animation is remembered as null and not searched for
  // again.
  if (!slot.looked) {
    FindParts();
    const engine::SkeletonAnimation* skeleton = characterAnimation.get();
    if (skeleton && skeleton->skeletonDataAsset()) {
      slot.looked = true;
      slot.animation = skeleton->skeletonDataAsset()->FindAnimation(name);
    }
  }
  return slot.animation;
}

const engine::EventData* FatalityManager::AnimationDeathEnd() {
  // Same rule as Cached, for an event instead of an animation.
  if (!deathEndLooked_) {
    FindParts();
    const engine::SkeletonAnimation* skeleton = characterAnimation.get();
    if (skeleton && skeleton->skeletonDataAsset()) {
      deathEndLooked_ = true;
      animationDeathEnd = skeleton->skeletonDataAsset()->FindEvent(DEATH_END);
    }
  }
  return animationDeathEnd;
}
