/*
 * Turns a hit on a character into wound decals on the masks of its skeleton slots. MaskManager
 * finds the mask owning the struck collider, works out the contact point and asks for a decal,
 * plus a cut if the blow was strong enough. MaskBase picks a template, places it, registers it
 * with its SlotMask and hands it on to linked masks, with passing_ stopping endless rounds between
 * them. Slots are raw pointers into the skeleton, valid only for the generation noted in
 * CacheParts. InitMask resolves names through the manager, so the manager's slot lists must be
 * filled before it runs.
 */
#include "fatalities/WoundManager.h"

#include <algorithm>

#include "combat/weapon/WeaponColliders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

using engine::Slot;
using engine::Vector2;
using engine::Vector3;

// ---- MaskBase ------------------------------------------------------------------------------------

void MaskBase::Awake() {
  SortTemplates();
  cachedSlotMask_ = GetComponent<SlotMask>();
  cachedManager_ = GetComponentInParent<MaskManager>();
}

void MaskBase::Start() { CacheParts(); }

// A template with a cut goes to the cut list whatever its decalType; the type sorts only those
// with a fill alone, and None drops them. Entries without an object, or with neither fill nor cut,
// are left out.
void MaskBase::SortTemplates() {
  cachedTemplateBlood_.clear();
  cachedTemplateAcid_.clear();
  cachedTemplateScorch_.clear();
  cachedTemplateCut_.clear();
  for (const DecalTemplate& t : templatesDecal) {
    if (!t.object || (!t.hasFill && !t.hasCut)) continue;
    if (t.hasCut) {
      cachedTemplateCut_.push_back(t);
      continue;
    }
    switch (t.decalType) {
      case DecalType::Acid: cachedTemplateAcid_.push_back(t); break;
      case DecalType::Scorch: cachedTemplateScorch_.push_back(t); break;
      case DecalType::Blood: cachedTemplateBlood_.push_back(t); break;
      case DecalType::None: break;
    }
  }
  for (const DecalTemplate& t : templatesCutDecal)
    if (t.object && t.hasCut) cachedTemplateCut_.push_back(t);
}

void MaskBase::CacheParts() {
  cachedSlotMask_ = GetComponent<SlotMask>();
  // Cleared before the lookups, so an early return leaves nulls and not pointers from an earlier
  // skeleton.
  cachedMaskCollider_ = nullptr;
  cachedUtilityBone_ = nullptr;
  cachedSkeletonSlot_ = nullptr;
  if (!cachedSlotMask_) return;
  if (engine::BoneFollower* follower = cachedSlotMask_->CachedUtilityBone())
    cachedMaskCollider_ = follower->GetComponentInChildren<engine::Collider>(true);
  engine::Bone* bone = cachedSlotMask_->CachedBone();
  // Marks which build of the skeleton the slot pointers belong to; SkeletonAlive compares against
  // it later.
  if (characterAnimation) skeletonGeneration_ = characterAnimation->generation();
  if (!bone || !cachedManager_) return;
  cachedUtilityBone_ = cachedManager_->GetUtilityBone(bone->name());
  cachedSkeletonSlot_ = cachedManager_->GetSkeletonSlot(bone);
}

void MaskBase::InitMask(MaskManager& manager) {
  cachedManager_ = &manager;
  CacheParts();
  cachedCutSlots_.clear();
  cachedFadeSlots_.clear();
  for (const std::string& name : additionalCutSlots)
    if (Slot* s = manager.GetSlot(name)) cachedCutSlots_.push_back(s);
  for (const std::string& name : additionalFadeSlots)
    if (Slot* s = manager.GetSlot(name)) cachedFadeSlots_.push_back(s);
  // Without a slot mask the bone is null, for which GetSlots returns an empty list.
  cachedBoneSlots_ = manager.GetSlots(cachedSlotMask_ ? cachedSlotMask_->CachedBone() : nullptr);
  auto resolve = [&](const std::vector<std::string>& names, std::vector<engine::Ref<MaskBase>>& out) {
    out.clear();
    for (const std::string& name : names) {
      MaskBase* mask = manager.GetMask(name);
      // A name no existing mask answers to gets a new mask, which appends to the manager's
      // currentMasks; do not call InitMask while iterating over that container directly.
      if (!mask) mask = manager.CreateAdditionalMask(name);
      // A mask that names itself is skipped.
      if (mask && mask != this) out.emplace_back(mask);
    }
  };
  resolve(additionalMasks, cachedAdditionalMasks_);
  resolve(additionalMasksCut, cachedAdditionalMasksCut_);
}

Slot* MaskBase::CachedSlot() const { return cachedSlotMask_ ? cachedSlotMask_->CachedSlot() : nullptr; }

std::string MaskBase::BoneName() const {
  engine::Bone* bone = cachedSlotMask_ ? cachedSlotMask_->CachedBone() : nullptr;
  return bone ? bone->name() : std::string();
}

// Guards the use of stored Slot pointers: once the character or its skeleton is gone, or the
// generation has moved on, they must not be dereferenced.
bool MaskBase::SkeletonAlive() const {
  return characterAnimation && characterAnimation->skeleton() && characterAnimation->generation() == skeletonGeneration_;
}

// Hands out each template object at most once per mask. Used objects are remembered across all
// lists and RemoveDecals does not reset them, so with three blood templates a fourth request gets
// null and places nothing.
const DecalTemplate* MaskBase::PickUnused(const std::vector<DecalTemplate>& list) {
  std::vector<const DecalTemplate*> candidates;
  for (const DecalTemplate& t : list)
    if (std::find(templatesInstantiated_.begin(), templatesInstantiated_.end(), t.object.get()) ==
        templatesInstantiated_.end())
      candidates.push_back(&t);
  if (candidates.empty()) return nullptr;
  const DecalTemplate* picked = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  templatesInstantiated_.push_back(picked->object.get());
  return picked;
}

const DecalTemplate* MaskBase::GetRandomDecal(DecalType type) {
  switch (type) {
    case DecalType::Blood: return PickUnused(cachedTemplateBlood_);
    case DecalType::Scorch: return PickUnused(cachedTemplateScorch_);
    case DecalType::Acid: return PickUnused(cachedTemplateAcid_);
    case DecalType::None: break;
  }
  return nullptr;
}

const DecalTemplate* MaskBase::GetRandomCutDecal() { return PickUnused(cachedTemplateCut_); }

void MaskBase::AddDecal(DecalType type, Vector2 position) {
  if (!cachedSlotMask_) return;
  if (const DecalTemplate* decal = GetRandomDecal(type)) AddDecal(*decal, position);
}

// Places this very template here and on the linked masks, without going through PickUnused, so it
// is not marked as used there. If masks A and B list each other, B's call back into A returns at
// once because passing_ is still set.
void MaskBase::AddDecal(const DecalTemplate& decal, Vector2 position) {
  if (!cachedSlotMask_ || !decal.object || passing_) return;
  passing_ = true;
  // Makes room before the new decal joins the list.
  PrepareAddDecal();
  PlaceDecal(decal, Vector3{position.x, position.y, 0}, false);
  for (const auto& mask : cachedAdditionalMasks_)
    if (mask) mask->AddDecal(decal, position);
  passing_ = false;
}

void MaskBase::PlaceDecal(const DecalTemplate& decal, Vector3 position, bool turnWithBone) {
  engine::Transform* bone = cachedSlotMask_ ? cachedSlotMask_->CachedUtilityBoneTransform() : nullptr;
  engine::GameObject* go = engine::Instantiate(*decal.object, position, engine::Quaternion::identity());
  // Only cuts are turned to follow the region; other decals keep the identity rotation they were
  // created with.
  if (bone && turnWithBone) go->transform()->set_rotation(GetRotationCutDecal());
  go->transform()->SetParent(bone ? bone : transform(), true);
  auto* placed = go->GetComponent<Decal>();
  if (!placed) {
    engine::Log::Error("Wound decal template '", decal.object->name, "' makes no Decal");
    // The copy already hangs in the scene at this point, so it has to be destroyed or it would
    // stay there unregistered.
    engine::Object::Destroy(go);
    return;
  }
  if (cachedSlotMask_) {
    cachedSlotMask_->AddMaskedCut(placed->maskedCut.get());
    cachedSlotMask_->AddMaskedFill(placed->maskedFill.get());
  }
  currentDecals_.emplace_back(placed);
}

void MaskBase::AddCutDecal(Vector2 position, Vector2 direction) {
  if (const DecalTemplate* decal = GetRandomCutDecal()) AddCutDecal(*decal, position, direction);
}

// The decal itself lies at the slot's region; position and direction serve only the meat effect
// and the linked masks.
void MaskBase::AddCutDecal(const DecalTemplate& decal, Vector2 position, Vector2 direction) {
  if (!decal.object || passing_) return;
  if (!CanAddCutDecal()) {
    // A mask carries one cut at a time. A further one hides the bone's other slots instead, keeps
    // the skeleton slot visible, and does not reach the linked masks.
    FadeOut(false);
    return;
  }
  passing_ = true;
  PrepareAddDecal();
  PlaceDecal(decal, GetPositionCutDecal(), true);
  if (fxMeatDrop) {
    // Half a turn about the vertical axis makes the effect face left for blows travelling left.
    const engine::Quaternion turn =
        direction.x < 0 ? engine::Quaternion::Euler(0, 180, 0) : engine::Quaternion::identity();
    engine::Instantiate(*fxMeatDrop, Vector3{position.x, position.y, 0}, turn, transform());
  }
  // These slots stay hidden until RemoveDecals turns them white again.
  for (Slot* slot : cachedCutSlots_) Hide(slot);
  for (const auto& mask : cachedAdditionalMasksCut_)
    if (mask) mask->AddCutDecal(decal, position, direction);
  passing_ = false;
}

void MaskBase::PrepareAddDecal() {
  // Decals destroyed from outside leave the list first.
  std::erase_if(currentDecals_, [](const engine::Ref<Decal>& d) { return !d; });
  if (static_cast<int>(currentDecals_.size()) < MAX_DECALS) return;
  // New decals are appended, so the first match is the oldest. Cuts are passed over, and if only
  // cuts are left nothing is removed.
  const auto oldest = std::find_if(currentDecals_.begin(), currentDecals_.end(),
                                   [](const engine::Ref<Decal>& d) { return !d->IsCut(); });
  if (oldest == currentDecals_.end()) return;
  // The plain pointer is taken before the erase because the list entry is gone by the time the
  // object is destroyed.
  Decal* decal = oldest->get();
  if (cachedSlotMask_) cachedSlotMask_->RemoveMaskedFill(decal->maskedFill.get());
  currentDecals_.erase(oldest);
  engine::Object::Destroy(decal->gameObject());
}

bool MaskBase::CanAddCutDecal() const {
  return std::none_of(currentDecals_.begin(), currentDecals_.end(),
                      [](const engine::Ref<Decal>& d) { return d && d->IsCut(); });
}

Vector3 MaskBase::GetPositionCutDecal() const {
  engine::Transform* bone = cachedSlotMask_ ? cachedSlotMask_->CachedUtilityBoneTransform() : nullptr;
  const auto* region =
      SkeletonAlive() && cachedSkeletonSlot_ ? dynamic_cast<const engine::RegionAttachment*>(cachedSkeletonSlot_->attachment())
                                             : nullptr;
  if (!bone || !region) return Vector3::zero();
  // The region's x and y are an offset in the bone's space, which the utility bone's transform
  // carries into the world.
  return bone->TransformPoint(Vector3{region->x, region->y, 0});
}

engine::Quaternion MaskBase::GetRotationCutDecal() const {
  engine::Transform* bone = cachedSlotMask_ ? cachedSlotMask_->CachedUtilityBoneTransform() : nullptr;
  const auto* region =
      SkeletonAlive() && cachedSkeletonSlot_ ? dynamic_cast<const engine::RegionAttachment*>(cachedSkeletonSlot_->attachment())
                                             : nullptr;
  const engine::Quaternion base = bone ? bone->rotation() : engine::Quaternion::identity();
  // The region's own angle is added on top of the bone's: a bone turned 30 degrees about z with a
  // region at 15 gives 45. Without a region the bone's rotation stands alone.
  return base * engine::Quaternion::Euler(0, 0, region ? region->rotation : 0.0f);
}

void MaskBase::Hide(Slot* slot) {
  if (!slot || !SkeletonAlive()) return;
  slot->color = engine::Color::clear();
  // Listed once however often it is hidden. The former colour is not stored; slots come back as
  // plain white.
  if (std::find(currentHideSlots_.begin(), currentHideSlots_.end(), slot) == currentHideSlots_.end())
    currentHideSlots_.push_back(slot);
}

void MaskBase::FadeOut(bool withSkeleton) {
  auto fade = [&](Slot* slot) {
    // The skeleton slot is the one carrying the masked region, so it disappears only when asked
    // for explicitly.
    if (slot == cachedSkeletonSlot_ && !withSkeleton) return;
    Hide(slot);
  };
  for (Slot* slot : cachedBoneSlots_) fade(slot);
  for (Slot* slot : cachedFadeSlots_) fade(slot);
}

void MaskBase::FadeIn(bool onlySkeleton) {
  if (!SkeletonAlive()) {
    // The stored pointers belong to a skeleton that is no longer there, so they are forgotten
    // without being touched.
    currentHideSlots_.clear();
    return;
  }
  if (onlySkeleton) {
    if (!cachedSkeletonSlot_) return;
    cachedSkeletonSlot_->color = engine::Color::white();
    std::erase(currentHideSlots_, cachedSkeletonSlot_);
    return;
  }
  if (!currentHideSlots_.empty() && cachedSkeletonSlot_ && currentHideSlots_.front() == cachedSkeletonSlot_)
    cachedSkeletonSlot_->color = engine::Color::white();
  currentHideSlots_.clear();
}

void MaskBase::RemoveDecals() {
  // The guard ends the recursion when linked masks refer back to this one, as in AddDecal.
  if (!cachedSlotMask_ || passing_) return;
  passing_ = true;
  for (const auto& decal : currentDecals_) {
    if (!decal) continue;
    cachedSlotMask_->RemoveMaskedFill(decal->maskedFill.get());
    cachedSlotMask_->RemoveMaskedCut(decal->maskedCut.get());
  }
  currentDecals_.clear();
  // Colours are restored only on a living skeleton, whereas the list is emptied either way so that
  // no stale pointer remains.
  if (SkeletonAlive())
    for (Slot* slot : currentHideSlots_) slot->color = engine::Color::white();
  currentHideSlots_.clear();
  for (const auto& mask : cachedAdditionalMasks_)
    if (mask) mask->RemoveDecals();
  for (const auto& mask : cachedAdditionalMasksCut_)
    if (mask) mask->RemoveDecals();
  passing_ = false;
}

// ---- MaskManager ---------------------------------------------------------------------------------

void MaskManager::Start() { engine::Object::Destroy(gameObject()); }

// Returns a fresh list without empty references, so callers need no null test and may add masks
// while looping over it.
std::vector<MaskBase*> MaskManager::CurrentMasks() const {
  std::vector<MaskBase*> out;
  for (const auto& m : currentMasks)
    if (m) out.push_back(m.get());
  return out;
}

void MaskManager::ApplyDamage(const CollisionInfo& info) {
  if (CurrentMasks().empty()) return;
  float force = 0;
  // The strongest WeaponBowlDownCollider on or below the striking object decides. With none the
  // force stays 0.
  if (info.collider)
    for (auto* knock : info.collider->gameObject()->GetComponentsInChildren<WeaponBowlDownCollider>(true))
      force = std::max(force, knock->collisionForce);
  // The comparison is strict: a force equal to collisionForceCut leaves a decal but no cut.
  ApplyDamage(info, force > collisionForceCut);
}

void MaskManager::ApplyDamage(const CollisionInfo& info, bool withCut) {
  if (!info.otherCollider || CurrentMasks().empty()) return;
  MaskBase* mask = FindMaskWithCollider(info.otherCollider.get());
  // A hit on a collider that belongs to no mask leaves no wound.
  if (!mask) return;
  AddDecal(mask, info.decalType, GetClossestPont(info));
  if (withCut) AddCutDecal(mask, {info.position.x, info.position.y}, {info.direction.x, info.direction.y});
}

MaskBase* MaskManager::FindMaskWithCollider(const engine::Collider* collider) const {
  if (!collider) return nullptr;
  for (MaskBase* mask : CurrentMasks())
    if (mask->CachedMaskCollider() == collider) return mask;
  return nullptr;
}

Vector2 MaskManager::GetClossestPont(const CollisionInfo& info) const {
  // The ray starts CONST_RAY before the contact and runs twice that length, so it reaches equally
  // far behind it. Were CONST_RAY 2, a contact at x = 5 with unit direction along x would be
  // searched from 3 to 7.
  const Vector3 origin = info.position - info.direction * CONST_RAY;
  if (info.otherCollider && info.direction.sqrMagnitude() > 0) {
    const engine::Ray ray(origin, info.direction);
    engine::RaycastHit hit;
    if (info.otherCollider->Raycast(ray, hit, CONST_RAY * 2)) {
      const Vector3 p = ray.origin + ray.direction * hit.distance;
      return {p.x, p.y};
    }
  }
  // A zero direction or a ray that misses falls back to the reported contact position.
  return {info.position.x, info.position.y};
}

void MaskManager::AddDecal(MaskBase* onMask, DecalType type, Vector2 position) {
  if (onMask) onMask->AddDecal(type, position);
}

void MaskManager::AddCutDecal(MaskBase* onMask, Vector2 position, Vector2 direction) {
  if (onMask) onMask->AddCutDecal(position, direction);
}

Slot* MaskManager::GetSkeletonSlot(const engine::Bone* bone) const {
  // Bones are compared by address, so the bone must come from the same skeleton as the cached
  // slots.
  for (Slot* s : cachedSlotsSkeleton)
    if (s && &s->bone() == bone) return s;
  return nullptr;
}

std::vector<Slot*> MaskManager::GetSlots(const engine::Bone* bone) const {
  std::vector<Slot*> out;
  for (Slot* s : cachedSlots)
    if (s && bone && &s->bone() == bone) out.push_back(s);
  return out;
}

Slot* MaskManager::GetSlot(const std::string& slotName) const {
  // An empty name means no slot, even if a slot without a name exists.
  if (slotName.empty()) return nullptr;
  for (Slot* s : cachedSlots)
    if (s && s->name() == slotName) return s;
  return nullptr;
}

engine::BoneFollower* MaskManager::GetUtilityBone(const std::string& boneName) const {
  if (!characterUtility) return nullptr;
  for (auto* follower : characterUtility->GetComponentsInChildren<engine::BoneFollower>(true))
    if (follower->boneName == boneName) return follower;
  return nullptr;
}

MaskBase* MaskManager::GetMask(const std::string& slotName) const {
  for (MaskBase* mask : CurrentMasks()) {
    SlotMask* slotMask = mask->CachedSlotMask();
    // A mask without a SlotMask matches no name, not even an empty one.
    if (slotMask ? slotMask->slotName == slotName : false) return mask;
  }
  return nullptr;
}

MaskBase* MaskManager::CreateAdditionalMask(const std::string& slot) {
  engine::GameObject* go = engine::GameObject::Create(slot, transform());
  go->set_layer(gameObject()->layer());
  go->transform()->set_localPosition(Vector3::zero());
  go->transform()->set_localRotation(engine::Quaternion::identity());
  go->transform()->set_localScale(Vector3::one());
  // The SlotMask goes on before the MaskBase, whose own lookups expect to find it on the same
  // object.
  SlotMask::CreateMask(*go, shaderMaskSlot, characterAnimation.get(), slot);
  auto* mask = go->AddComponent<MaskBase>();
  // Set after the component is added, so Awake cannot count on it; CacheParts reads it later for
  // the generation.
  mask->characterAnimation = characterAnimation;
  currentMasks.emplace_back(mask);
  return mask;
}
