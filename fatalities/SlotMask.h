// Shows one skeleton slot of a fighter through the slot-mask shader: the slot's region is replaced
// by a copy drawn with the mask material, which shows up to three fill sprites inside the body
// part and cuts up to three cut sprites out of it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fatalities/SlotMaskExtension.h"
#include "fatalities/SlotMaskProperty.h"
#include "fatalities/SlotMaskedSprite.h"

// Works in two stages: the component can exist and hold its settings without a skeleton, and
// becomes usable when Init succeeds. From then on it owns the copied region and the material,
// while slot, bone and original region stay the skeleton's and are only borrowed.
class SlotMask : public engine::Behaviour {
 public:
  static constexpr const char* MASK_REGION_NAME = "_maskSlot";
  // Raising this alone is not enough: the property arrays and the loops that refresh the places
  // are written for three as well.
  static constexpr int MAX_MASKED = 3;
  static constexpr std::array<int, 3> INDEX_MASKED{0, 1, 2};

  // Shader, animation and slot name are read by Init, so they must be set before it runs.
  std::shared_ptr<engine::Shader> shaderMask;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string slotName;
  // While this is off, UpdateMask has to be called by hand after a sprite or the skeleton has
  // moved.
  bool isAnimationUpdateMask = false;  // refresh the places after each animation update
  // Both fixed lists are read once, in Start; later changes to them add nothing.
  std::vector<engine::Ref<SlotMaskedSprite>> fixedMaskedFill;
  std::vector<engine::Ref<SlotMaskedSprite>> fixedMaskedCut;

  static SlotMask* CreateMask(engine::GameObject& object, std::shared_ptr<engine::Shader> shader,
                              engine::SkeletonAnimation* animation, const std::string& slot);

  // Ignored until the mask is ready, so call Init first when adding a sprite before Start has run.
  void AddMaskedFill(SlotMaskedSprite* sprite);
  void AddMaskedCut(SlotMaskedSprite* sprite);
  void RemoveMaskedFill(SlotMaskedSprite* sprite);
  void RemoveMaskedCut(SlotMaskedSprite* sprite);

  void UpdateMask();
  // Puts the mask region back on the slot when something else is shown there; does nothing if it
  // is already in place.
  void ValidateMask();
  void Init();
  // Safe to repeat, as it returns at once on a mask that is not ready.
  void Deinit();
  float GetMaskDepth() const;
  engine::Vector4 GetMaskUVRect() const;
  // Three corners are enough for the shader's input, as the fourth follows from them in a
  // parallelogram.
  std::array<engine::Vector3, 3> GetMaskVertices() const;

  void SetProperty(const SlotMaskProperty& property, const std::shared_ptr<engine::Texture>& texture,
                   engine::Vector4 rect);
  void SetProperty(const SlotMaskProperty& property, const std::array<engine::Vector3, 3>& vertices);
  void SetProperty(const SlotMaskProperty& property, const engine::Matrix4x4& transform);
  void SetProperty(const SlotMaskProperty& property, const std::shared_ptr<engine::Texture>& texture,
                   engine::Vector4 rect, const std::array<engine::Vector3, 3>& vertices);
  void SetProperty(const SlotMaskProperty& property, const std::array<engine::Vector3, 3>& vertices,
                   const engine::Matrix4x4& transform);
  void SetProperty(const SlotMaskProperty& property, const std::shared_ptr<engine::Texture>& texture,
                   engine::Vector4 rect, const std::array<engine::Vector3, 3>& vertices,
                   const engine::Matrix4x4& transform);

  bool IsReady() const { return isReady_; }
  // The slot shows the mask region.
  bool IsValid() const;
  bool IsAnimationUpdateMask() const { return isAnimationUpdateMask; }
  // Slot and bone come back as null once the skeleton has been rebuilt, so test them on each use
  // instead of keeping them.
  engine::Slot* CachedSlot() const;
  engine::Bone* CachedBone() const;
  // Null when no follower under the animation carries the slot's bone name.
  engine::BoneFollower* CachedUtilityBone() const { return cachedUtilityBone_.get(); }
  engine::Transform* CachedUtilityBoneTransform() const;
  const std::shared_ptr<engine::RegionAttachment>& CachedRegion() const { return cachedRegion_; }
  // Changes the region's material, but not the slot; ValidateMask does that.
  void set_CachedRegion(std::shared_ptr<engine::RegionAttachment> region);
  const std::shared_ptr<engine::Material>& CachedMaterial() const { return cachedMaterial_; }
  const SlotMaskedPlaces& CurrentMaskedFill() const { return currentMaskedFill_; }
  const SlotMaskedPlaces& CurrentMaskedCut() const { return currentMaskedCut_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void AddMasked(SlotMaskedPlaces& places, SlotMaskedSprite* sprite, const std::array<SlotMaskProperty, 3>& properties);
  void RemoveMasked(SlotMaskedPlaces& places, SlotMaskedSprite* sprite,
                    const std::array<SlotMaskProperty, 3>& properties);
  void SetPlaceGeometry(const SlotMaskProperty& property, SlotMaskedSprite& sprite);
  // The skeleton the cached slot belongs to is still the one built when the mask was readied.
  bool SkeletonAlive() const;
  void Subscribe();

  SlotMaskProperty cachedPropertyMain_;
  std::array<SlotMaskProperty, 3> cachedPropertyMaskedFill_;
  std::array<SlotMaskProperty, 3> cachedPropertyMaskedCut_;
  // Borrowed pointers, to be followed only while SkeletonAlive holds.
  engine::Slot* cachedSlot_ = nullptr;
  engine::Bone* cachedBone_ = nullptr;
  // What Deinit puts back on the slot.
  engine::RegionAttachment* cachedDefaultRegion_ = nullptr;
  std::shared_ptr<engine::Material> cachedDefaultMaterial_;
  engine::Ref<engine::BoneFollower> cachedUtilityBone_;
  // The animation's generation at the time of Init, compared by SkeletonAlive.
  int skeletonGeneration_ = -1;
  bool isReady_ = false;
  // Must stay alive as long as the slot shows it, since the slot is given only a plain pointer.
  std::shared_ptr<engine::RegionAttachment> cachedRegion_;
  std::shared_ptr<engine::Material> cachedMaterial_;
  // A sprite's index here is also the index of its shader properties; an empty reference marks a
  // free place.
  SlotMaskedPlaces currentMaskedFill_;
  SlotMaskedPlaces currentMaskedCut_;
  engine::Subscriptions subscriptions_;
};
