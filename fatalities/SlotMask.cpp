/*
 * Swaps a slot's region for a private copy with its own mask material and feeds that material the
 * sprites that fill or cut the body part. Init looks up slot, bone and region and builds the copy,
 * ValidateMask puts it on the slot, and Deinit gives the original back. Adding a sprite writes its
 * texture and geometry into one of three places, while UpdateMask refreshes the geometry alone.
 * Everything that touches the cached slot or bone first checks that the skeleton is still the one
 * Init saw.
 */
#include "fatalities/SlotMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

SlotMask* SlotMask::CreateMask(engine::GameObject& object, std::shared_ptr<engine::Shader> shader,
                               engine::SkeletonAnimation* animation, const std::string& slot) {
  auto* mask = object.AddComponent<SlotMask>();
  mask->shaderMask = std::move(shader);
  mask->skeletonAnimation = animation;
  mask->slotName = slot;
  // The fields are filled in after the component is added, so an OnEnable that ran before had no
  // animation to subscribe to. The mask itself is not ready until Init runs.
  mask->Subscribe();
  return mask;
}

void SlotMask::Awake() {
  // The property records must be filled before Init or a sprite uses them to write to the
  // material.
  cachedPropertyMain_ = SlotMaskProperty::Main();
  for (int i : INDEX_MASKED) {
    cachedPropertyMaskedFill_[static_cast<size_t>(i)] = SlotMaskProperty::Fill(i);
    cachedPropertyMaskedCut_[static_cast<size_t>(i)] = SlotMaskProperty::Cut(i);
  }
  currentMaskedFill_ = {};
  currentMaskedCut_ = {};
}

void SlotMask::OnEnable() { Subscribe(); }
void SlotMask::OnDisable() { subscriptions_.Clear(); }

void SlotMask::Subscribe() {
  // Cleared first because several paths lead here; a second handler would refresh the mask twice
  // per update.
  subscriptions_.Clear();
  if (!enabled() || !skeletonAnimation) return;
  // When the animation has put another attachment on the slot, IsValid fails and the refresh is
  // skipped.
  subscriptions_ += skeletonAnimation->UpdateComplete.Add([this](engine::SkeletonAnimation&) {
    if (isReady_ && isAnimationUpdateMask && IsValid()) UpdateMask();
  });
}

void SlotMask::Start() {
  // Init has to come first, as sprites are turned away while the mask is not ready.
  Init();
  for (const auto& sprite : fixedMaskedFill) AddMaskedFill(sprite.get());
  for (const auto& sprite : fixedMaskedCut) AddMaskedCut(sprite.get());
}

void SlotMask::OnDestroy() { Deinit(); }

// The slot and bone are plain pointers into the skeleton, so after a rebuild they must not be
// followed; the changed generation tells.
bool SlotMask::SkeletonAlive() const {
  return skeletonAnimation && skeletonAnimation->skeleton() && skeletonAnimation->generation() == skeletonGeneration_;
}

engine::Slot* SlotMask::CachedSlot() const { return SkeletonAlive() ? cachedSlot_ : nullptr; }
engine::Bone* SlotMask::CachedBone() const { return SkeletonAlive() ? cachedBone_ : nullptr; }

engine::Transform* SlotMask::CachedUtilityBoneTransform() const {
  return cachedUtilityBone_ ? cachedUtilityBone_->transform() : nullptr;
}

void SlotMask::set_CachedRegion(std::shared_ptr<engine::RegionAttachment> region) {
  cachedRegion_ = std::move(region);
  // The region takes over the mask material here, so Init must create that material before it sets
  // the region.
  if (cachedRegion_) cachedRegion_->material = cachedMaterial_;
}

bool SlotMask::IsValid() const {
  return isReady_ && SkeletonAlive() && cachedSlot_->attachment() == cachedRegion_.get();
}

void SlotMask::Init() {
  // Each early return leaves isReady_ false, so Init can be called again once the skeleton or
  // shader is there.
  if (isReady_ || !shaderMask || !skeletonAnimation || !skeletonAnimation->skeleton()) return;
  engine::SkeletonAnimation& animation = *skeletonAnimation;
  engine::Skeleton& skeleton = *animation.skeleton();
  engine::Slot* slot = skeleton.FindSlot(slotName);
  if (!slot) return;
  // Looks up the attachment named in the slot's setup data, not the one it shows at the moment.
  // Attachments of another kind are refused, since the mask needs a region's rectangle.
  auto* region = dynamic_cast<engine::RegionAttachment*>(
      skeleton.GetAttachment(slot->data().index, slot->data().attachmentName));
  if (!region) return;
  std::shared_ptr<engine::Material> material = region->material ? region->material : animation.sharedMaterial();
  if (!material) return;
  skeletonGeneration_ = animation.generation();
  cachedSlot_ = slot;
  cachedBone_ = &slot->bone();
  cachedDefaultRegion_ = region;
  cachedDefaultMaterial_ = material;
  cachedUtilityBone_ = nullptr;
  for (engine::BoneFollower* follower : animation.GetComponentsInChildren<engine::BoneFollower>(true))
    if (follower->boneName == cachedBone_->name()) {
      cachedUtilityBone_ = follower;
      break;
    }

  // Every mask gets its own material, because the sprites' textures and geometry are stored in it.
  cachedMaterial_ = std::make_shared<engine::Material>(shaderMask);
  cachedMaterial_->CopyPropertiesFromMaterial(*material);
  // The skeleton hands its atlas to its material only when it draws.
  if (!cachedMaterial_->mainTexture()) cachedMaterial_->set_mainTexture(animation.atlasTexture());
  // A copy is used because changing the material on the original region would reach whatever else
  // draws it.
  set_CachedRegion(SlotMaskExtension::CopyRegion(*region));
  // Set before ValidateMask, which does nothing on a mask that is not ready.
  isReady_ = true;
  SetProperty(cachedPropertyMain_, cachedMaterial_->mainTexture(), GetMaskUVRect(), GetMaskVertices());
  Subscribe();
  ValidateMask();
}

void SlotMask::Deinit() {
  if (!isReady_) return;
  // The slot holds only a plain pointer to the copied region, so it must get the original back
  // before cachedRegion_ is released below.
  if (SkeletonAlive()) cachedSlot_->set_attachment(cachedDefaultRegion_);
  isReady_ = false;
  cachedSlot_ = nullptr;
  cachedBone_ = nullptr;
  cachedDefaultRegion_ = nullptr;
  cachedDefaultMaterial_.reset();
  cachedRegion_.reset();
  cachedMaterial_.reset();
}

void SlotMask::ValidateMask() {
  if (!isReady_ || !SkeletonAlive() || IsValid()) return;
  // Only the slot shows the mask region: the skin belongs to the shared skeleton data, and every
  // fighter drawn from it would show this one's wounds.
  cachedSlot_->set_attachment(cachedRegion_.get());
  // A black texture with a zero rectangle stands for an empty place, the same values RemoveMasked
  // writes.
  for (int i : INDEX_MASKED) {
    SetProperty(cachedPropertyMaskedFill_[static_cast<size_t>(i)], engine::Texture::blackTexture(), Vector4{});
    SetProperty(cachedPropertyMaskedCut_[static_cast<size_t>(i)], engine::Texture::blackTexture(), Vector4{});
  }
}

float SlotMask::GetMaskDepth() const {
  if (!SkeletonAlive()) return 0;
  const auto& order = skeletonAnimation->skeleton()->drawOrder();
  const auto it = std::find(order.begin(), order.end(), cachedSlot_);
  if (it == order.end()) return 0;
  // The skeleton steps each slot toward the camera by its z spacing.
  return -skeletonAnimation->zSpacing * static_cast<float>(it - order.begin());
}

Vector4 SlotMask::GetMaskUVRect() const {
  if (!cachedRegion_ || !cachedRegion_->region || !cachedMaterial_) return {};
  const std::shared_ptr<engine::Texture> texture = cachedMaterial_->mainTexture();
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return {};
  const engine::AtlasRegion& r = *cachedRegion_->region;
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  // The first corner's texture coordinate: bottom left, counted from the texture's bottom.
  return {r.x / w, 1 - (r.y + r.height) / h, r.width / w, r.height / h};
}

std::array<Vector3, 3> SlotMask::GetMaskVertices() const {
  if (!cachedRegion_ || !SkeletonAlive()) return {Vector3{0, 0, 0}, Vector3{1, 1, 0}, Vector3{1, 1, 0}};
  const engine::Vector2* corners = cachedRegion_->offset();
  // Applies the bone's transform to a corner, so the result follows the animated pose.
  auto world = [&](int i) {
    const engine::Vector2 p = cachedBone_->LocalToWorld(corners[i]);
    return Vector3{p.x, p.y, 0};
  };
  // Bottom left, bottom right, top left.
  return {world(0), world(3), world(1)};
}

void SlotMask::SetProperty(const SlotMaskProperty& property, const std::shared_ptr<engine::Texture>& texture,
                           Vector4 rect) {
  if (!cachedMaterial_) return;
  cachedMaterial_->SetTexture(property.texture, texture);
  cachedMaterial_->SetVector(property.rect, rect);
}

void SlotMask::SetProperty(const SlotMaskProperty& property, const std::array<Vector3, 3>& vertices) {
  if (!cachedMaterial_) return;
  const int ids[3] = {property.vert1, property.vert2, property.vert3};
  for (size_t i = 0; i < 3; ++i)
    cachedMaterial_->SetVector(ids[i], Vector4{vertices[i].x, vertices[i].y, vertices[i].z, 0});
}

void SlotMask::SetProperty(const SlotMaskProperty& property, const Matrix4x4& transform) {
  if (cachedMaterial_) cachedMaterial_->SetMatrix(property.transform, transform);
}

void SlotMask::SetProperty(const SlotMaskProperty& property, const std::shared_ptr<engine::Texture>& texture,
                           Vector4 rect, const std::array<Vector3, 3>& vertices) {
  SetProperty(property, texture, rect);
  SetProperty(property, vertices);
}

void SlotMask::SetProperty(const SlotMaskProperty& property, const std::array<Vector3, 3>& vertices,
                           const Matrix4x4& transform) {
  SetProperty(property, vertices);
  SetProperty(property, transform);
}

void SlotMask::SetProperty(const SlotMaskProperty& property, const std::shared_ptr<engine::Texture>& texture,
                           Vector4 rect, const std::array<Vector3, 3>& vertices, const Matrix4x4& transform) {
  SetProperty(property, texture, rect);
  SetProperty(property, vertices, transform);
}

void SlotMask::SetPlaceGeometry(const SlotMaskProperty& property, SlotMaskedSprite& sprite) {
  // Read from right to left, the matrix takes a point from the skeleton's space to the world and
  // then into the sprite's. With the skeleton at x = 5 and the sprite at x = 7, both unrotated and
  // unscaled, x = 3 becomes 8 and then 1. Both callers have checked the skeleton beforehand.
  SetProperty(property, sprite.GetVertices(),
              sprite.transform()->worldToLocalMatrix() * skeletonAnimation->transform()->localToWorldMatrix());
}

void SlotMask::AddMaskedFill(SlotMaskedSprite* sprite) { AddMasked(currentMaskedFill_, sprite, cachedPropertyMaskedFill_); }
void SlotMask::AddMaskedCut(SlotMaskedSprite* sprite) { AddMasked(currentMaskedCut_, sprite, cachedPropertyMaskedCut_); }
void SlotMask::RemoveMaskedFill(SlotMaskedSprite* sprite) {
  RemoveMasked(currentMaskedFill_, sprite, cachedPropertyMaskedFill_);
}
void SlotMask::RemoveMaskedCut(SlotMaskedSprite* sprite) { RemoveMasked(currentMaskedCut_, sprite, cachedPropertyMaskedCut_); }

void SlotMask::AddMasked(SlotMaskedPlaces& places, SlotMaskedSprite* sprite,
                         const std::array<SlotMaskProperty, 3>& properties) {
  // A sprite already in this list is ignored, but the same sprite may be in the fill and the cut
  // list at once.
  if (!isReady_ || !sprite || !SkeletonAlive() || SlotMaskExtension::ContainsMasked(places, sprite)) return;
  sprite->SetDepth(GetMaskDepth());
  const auto free = std::find_if(places.begin(), places.end(), [](const auto& p) { return !p; });
  // With three sprites in place, a further one is not added.
  if (free == places.end()) return;
  *free = sprite;
  // The place's index also picks its shader properties, so the two arrays must stay in step.
  const auto index = static_cast<size_t>(free - places.begin());
  // Must run before the new texture is written, as it blanks all the places when it puts the
  // region back on the slot.
  ValidateMask();
  UpdateMask();
  const std::shared_ptr<engine::Material> material = sprite->CachedMaterial();
  SetProperty(properties[index], material ? material->mainTexture() : nullptr, sprite->GetUVRect());
  SetPlaceGeometry(properties[index], *sprite);
}

void SlotMask::RemoveMasked(SlotMaskedPlaces& places, SlotMaskedSprite* sprite,
                            const std::array<SlotMaskProperty, 3>& properties) {
  if (!isReady_ || !sprite) return;
  const auto it = std::find_if(places.begin(), places.end(), [&](const auto& p) { return p.get() == sprite; });
  if (it == places.end()) return;
  *it = nullptr;
  // The other sprites keep their indexes, so only this place needs blanking.
  SetProperty(properties[static_cast<size_t>(it - places.begin())], engine::Texture::blackTexture(), Vector4{});
}

void SlotMask::UpdateMask() {
  if (!isReady_ || !SkeletonAlive()) return;
  // Textures and texture rectangles are left alone here; AddMasked writes them once.
  for (size_t i = 0; i < 3; ++i)
    if (SlotMaskedSprite* s = currentMaskedFill_[i].get()) SetPlaceGeometry(cachedPropertyMaskedFill_[i], *s);
  for (size_t i = 0; i < 3; ++i)
    if (SlotMaskedSprite* s = currentMaskedCut_[i].get()) SetPlaceGeometry(cachedPropertyMaskedCut_[i], *s);
  SetProperty(cachedPropertyMain_, GetMaskVertices());
}
