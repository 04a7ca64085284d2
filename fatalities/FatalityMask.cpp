/*
 * Fades out a fighter's masks and puts decals on them when a fatality hits, and undoes both
 * afterwards. Two strategies, one for masks and one for decals, are chosen by method name in
 * Start; Activate runs them with the hit collider and bone. The strategies find masks through the
 * mask manager and act through FadeMask and DecorateAt, which record what they touched. Deactivate
 * works from those records, so a strategy that bypassed the two helpers would leave changes that
 * are not undone.
 */
#include "fatalities/FatalityMask.h"

#include <algorithm>

#include "combat/fighter/BodyPartsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

using engine::BoneFollower;
using engine::Collider;
using Part = BodyPartsHelper::BodyPartsType;

namespace {

// A null bone is looked up under an empty name, so strategies can ask for the part before testing
// the bone.
Part PartOf(const BoneFollower* bone) { return BodyPartsHelper::TypeByName(bone ? bone->boneName : std::string()); }

// Wraps a member function as a strategy. The bare self pointer is enough because the result is
// stored in a field of that same object.
template <class Member>
FatalityMask::Strategy Bind(FatalityMask* self, Member member) {
  return [self, member](Collider* c, BoneFollower* b) { (self->*member)(c, b); };
}

using StrategyMember = void (FatalityMask::*)(Collider*, BoneFollower*);

}  // namespace

// Maps the names that maskMethodName and decalMethodName may hold to the selectors. Each name has
// two overloads, the selector without arguments and the strategy taking the hit; the cast picks
// the selector. A new strategy needs an entry here to be reachable by name.
const engine::Operations& FatalityMask::operations() const {
  using Selector = void (FatalityMask::*)();
  static const engine::Operations ops =
      engine::Operations(&Behaviour::operations())
          .Add("MaskRemoveAll", static_cast<Selector>(&FatalityMask::MaskRemoveAll))
          .Add("MaskRemoveHeadByHitHead", static_cast<Selector>(&FatalityMask::MaskRemoveHeadByHitHead))
          .Add("MaskRemoveBodyByHitBody", static_cast<Selector>(&FatalityMask::MaskRemoveBodyByHitBody))
          .Add("MaskRemoveHeadOrBodyByHitHeadOrBody",
               static_cast<Selector>(&FatalityMask::MaskRemoveHeadOrBodyByHitHeadOrBody))
          .Add("MaskRemovePartByHitPart", static_cast<Selector>(&FatalityMask::MaskRemovePartByHitPart))
          .Add("DecalOnAll", static_cast<Selector>(&FatalityMask::DecalOnAll))
          .Add("DecalOnBody", static_cast<Selector>(&FatalityMask::DecalOnBody))
          .Add("DecalOnBodyX3", static_cast<Selector>(&FatalityMask::DecalOnBodyX3))
          .Add("DecalOnBodyByHitHead", static_cast<Selector>(&FatalityMask::DecalOnBodyByHitHead))
          .Add("DecalOnBodyOrHeadByHitBodyOrHead",
               static_cast<Selector>(&FatalityMask::DecalOnBodyOrHeadByHitBodyOrHead));
  return ops;
}

// An empty name selects nothing, and Activate then skips that half. The slot filled depends on the
// selector, not on the field: a decal name in maskMethodName would still set the decal strategy.
void FatalityMask::Start() {
  if (!maskMethodName.empty()) Invoke(maskMethodName, 0);
  if (!decalMethodName.empty()) Invoke(decalMethodName, 0);
  currentMasks_.clear();
  currentDecals_.clear();
}

// Masks are handled before decals. Repeated hits add to the same records until Deactivate.
void FatalityMask::Activate(Collider* collider, BoneFollower* utilityBone) {
  if (cachedMaskMethod_) cachedMaskMethod_(collider, utilityBone);
  if (cachedDecalMethod_) cachedDecalMethod_(collider, utilityBone);
}

void FatalityMask::Deactivate() {
  // Only masks faded here are brought back, so one hidden by other code stays as it was. Records
  // whose mask is gone are skipped, and clearing the lists makes a second call do nothing.
  for (const auto& mask : currentMasks_)
    if (mask) mask->FadeIn(false);
  for (const auto& mask : currentDecals_)
    if (mask) mask->RemoveDecals();
  currentMasks_.clear();
  currentDecals_.clear();
}

// ---- selectors -----------------------------------------------------------------------------------

void FatalityMask::MaskRemoveAll() { cachedMaskMethod_ = Bind(this, static_cast<StrategyMember>(&FatalityMask::MaskRemoveAll)); }
void FatalityMask::MaskRemoveHeadByHitHead() {
  cachedMaskMethod_ = Bind(this, static_cast<StrategyMember>(&FatalityMask::MaskRemoveHeadByHitHead));
}
void FatalityMask::MaskRemoveBodyByHitBody() {
  cachedMaskMethod_ = Bind(this, static_cast<StrategyMember>(&FatalityMask::MaskRemoveBodyByHitBody));
}
void FatalityMask::MaskRemoveHeadOrBodyByHitHeadOrBody() {
  cachedMaskMethod_ = Bind(this, static_cast<StrategyMember>(&FatalityMask::MaskRemoveHeadOrBodyByHitHeadOrBody));
}
void FatalityMask::MaskRemovePartByHitPart() {
  cachedMaskMethod_ = Bind(this, static_cast<StrategyMember>(&FatalityMask::MaskRemovePartByHitPart));
}
void FatalityMask::DecalOnAll() { cachedDecalMethod_ = Bind(this, static_cast<StrategyMember>(&FatalityMask::DecalOnAll)); }
void FatalityMask::DecalOnBody() { cachedDecalMethod_ = Bind(this, static_cast<StrategyMember>(&FatalityMask::DecalOnBody)); }
void FatalityMask::DecalOnBodyX3() {
  cachedDecalMethod_ = Bind(this, static_cast<StrategyMember>(&FatalityMask::DecalOnBodyX3));
}
void FatalityMask::DecalOnBodyByHitHead() {
  cachedDecalMethod_ = Bind(this, static_cast<StrategyMember>(&FatalityMask::DecalOnBodyByHitHead));
}
void FatalityMask::DecalOnBodyOrHeadByHitBodyOrHead() {
  cachedDecalMethod_ = Bind(this, static_cast<StrategyMember>(&FatalityMask::DecalOnBodyOrHeadByHitBodyOrHead));
}

// ---- helpers -------------------------------------------------------------------------------------

std::vector<MaskBase*> FatalityMask::Masks() const {
  // Returned by value, so the loops over it walk their own copy even if fading a mask changes the
  // manager's list. Without a manager it is empty and the strategies find nothing to act on.
  return characterMaskManager ? characterMaskManager->CurrentMasks() : std::vector<MaskBase*>{};
}

// Needs the exact bone name, so a hit affects the mask on that very bone. FirstMaskOnPart is
// looser and accepts any bone of the same body part.
MaskBase* FatalityMask::FirstMaskOnBone(const std::string& boneName) const {
  for (MaskBase* mask : Masks())
    if (mask->BoneName() == boneName) return mask;
  return nullptr;
}

MaskBase* FatalityMask::FirstMaskOnPart(bool head) const {
  const Part wanted = head ? Part::BodyPartsTypeHead : Part::BodyPartsTypeBody;
  for (MaskBase* mask : Masks())
    if (BodyPartsHelper::TypeByName(mask->BoneName()) == wanted) return mask;
  return nullptr;
}

// Accepts null, so callers can pass a failed search straight in. A mask hit twice is faded again
// but recorded once, and so gets a single FadeIn later.
void FatalityMask::FadeMask(MaskBase* mask) {
  if (!mask) return;
  mask->FadeOut(false);
  if (std::none_of(currentMasks_.begin(), currentMasks_.end(), [&](const auto& m) { return m.get() == mask; }))
    currentMasks_.emplace_back(mask);
}

// Each call adds another decal, but the mask is recorded once because a single RemoveDecals call
// per mask is made on Deactivate.
void FatalityMask::DecorateAt(MaskBase* mask, engine::Vector2 position) {
  if (!mask) return;
  mask->AddDecal(decalType, position);
  if (std::none_of(currentDecals_.begin(), currentDecals_.end(), [&](const auto& m) { return m.get() == mask; }))
    currentDecals_.emplace_back(mask);
}

// Places the decal at the world position of the mask's own bone, not at the point of the hit. A
// mask without a bone gets none.
void FatalityMask::Decorate(MaskBase* mask) {
  BoneFollower* bone = mask ? mask->CachedUtilityBone() : nullptr;
  if (!bone) return;
  const engine::Vector3 p = bone->transform()->position();
  DecorateAt(mask, {p.x, p.y});
}

// ---- strategies ----------------------------------------------------------------------------------

void FatalityMask::MaskRemoveAll(Collider* /*collider*/, BoneFollower* /*utilityBone*/) {
  for (MaskBase* mask : Masks()) FadeMask(mask);
}

void FatalityMask::MaskRemoveHeadByHitHead(Collider* /*collider*/, BoneFollower* utilityBone) {
  if (PartOf(utilityBone) == Part::BodyPartsTypeHead) FadeMask(FirstMaskOnBone(utilityBone->boneName));
}

void FatalityMask::MaskRemoveBodyByHitBody(Collider* /*collider*/, BoneFollower* utilityBone) {
  if (PartOf(utilityBone) == Part::BodyPartsTypeBody) FadeMask(FirstMaskOnBone(utilityBone->boneName));
}

void FatalityMask::MaskRemoveHeadOrBodyByHitHeadOrBody(Collider* /*collider*/, BoneFollower* utilityBone) {
  const Part part = PartOf(utilityBone);
  if (part == Part::BodyPartsTypeHead || part == Part::BodyPartsTypeBody)
    FadeMask(FirstMaskOnBone(utilityBone->boneName));
}

// The one removal strategy tied to the hit that does not check the body part, so arms and legs
// count too; hence the explicit null test before the name is read.
void FatalityMask::MaskRemovePartByHitPart(Collider* /*collider*/, BoneFollower* utilityBone) {
  if (utilityBone) FadeMask(FirstMaskOnBone(utilityBone->boneName));
}

void FatalityMask::DecalOnAll(Collider* /*collider*/, BoneFollower* /*utilityBone*/) {
  for (MaskBase* mask : Masks()) Decorate(mask);
}

void FatalityMask::DecalOnBody(Collider* /*collider*/, BoneFollower* /*utilityBone*/) { Decorate(FirstMaskOnPart(false)); }

void FatalityMask::DecalOnBodyX3(Collider* /*collider*/, BoneFollower* /*utilityBone*/) {
  MaskBase* mask = FirstMaskOnPart(false);
  // With no body mask, or one without a collider, there is no area to draw from and no decal is
  // added.
  Collider* area = mask ? mask->CachedMaskCollider() : nullptr;
  if (!area) return;
  const engine::Bounds bounds = area->bounds();
  // Each coordinate is drawn separately within the bounding box: for a box from (1, 2) to (3, 5),
  // x lies between 1 and 3 and y between 2 and 5. A point may miss the collider's real shape near
  // the corners.
  for (int i = 0; i < 3; ++i)
    DecorateAt(mask, {engine::Random::Range(bounds.min().x, bounds.max().x),
                      engine::Random::Range(bounds.min().y, bounds.max().y)});
}

// The hit and the decal are on different parts: a head hit marks the first body mask, and other
// hits do nothing.
void FatalityMask::DecalOnBodyByHitHead(Collider* /*collider*/, BoneFollower* utilityBone) {
  if (PartOf(utilityBone) == Part::BodyPartsTypeHead) Decorate(FirstMaskOnPart(false));
}

// The two cases are not symmetric. A head hit marks only the first head mask, while a body hit
// marks every mask that is not on the head, limbs included. A hit on any other part adds nothing.
void FatalityMask::DecalOnBodyOrHeadByHitBodyOrHead(Collider* /*collider*/, BoneFollower* utilityBone) {
  const Part part = PartOf(utilityBone);
  if (part == Part::BodyPartsTypeHead) {
    Decorate(FirstMaskOnPart(true));
  } else if (part == Part::BodyPartsTypeBody) {
    for (MaskBase* mask : Masks())
      if (BodyPartsHelper::TypeByName(mask->BoneName()) != Part::BodyPartsTypeHead) Decorate(mask);
  }
}
