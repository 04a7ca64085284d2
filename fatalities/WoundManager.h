// The wound layer of a fighter: the wound manager (`MaskManager`) routes hits to the mask of the
// body part that was hit, and each mask (`MaskBase`) places blood, scorch and acid decals and cuts
// on its slot through a slot mask. The manager removes its own object when it starts, so in play
// no wound is drawn; callers test it for being alive before every use.
#pragma once

#include <string>
#include <vector>

#include "combat/weapon/CollisionInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fatalities/Decal.h"
#include "fatalities/DecalType.h"
#include "fatalities/SlotMask.h"

class MaskManager;

class MaskBase : public engine::Behaviour {
 public:
  static constexpr int MAX_DECALS = 3;

  engine::Ref<engine::SkeletonAnimation> characterAnimation;
  std::vector<DecalTemplate> templatesDecal;
  std::vector<DecalTemplate> templatesCutDecal;
  engine::TemplateRef fxMeatDrop;
  std::vector<std::string> additionalMasks;
  std::vector<std::string> additionalMasksCut;
  std::vector<std::string> additionalCutSlots;
  std::vector<std::string> additionalFadeSlots;

  void InitMask(MaskManager& manager);
  void AddDecal(DecalType type, engine::Vector2 position);
  void AddDecal(const DecalTemplate& decal, engine::Vector2 position);
  void AddCutDecal(engine::Vector2 position, engine::Vector2 direction);
  void AddCutDecal(const DecalTemplate& decal, engine::Vector2 position, engine::Vector2 direction);
  // Makes room for one more decal: from MAX_DECALS on, the oldest one without a cut goes.
  void PrepareAddDecal();
  bool CanAddCutDecal() const;
  // A template of that kind this mask has not used yet (recorded as used), or null.
  const DecalTemplate* GetRandomDecal(DecalType type);
  const DecalTemplate* GetRandomCutDecal();
  engine::Vector3 GetPositionCutDecal() const;
  engine::Quaternion GetRotationCutDecal() const;
  void FadeOut(bool withSkeleton);
  void FadeIn(bool onlySkeleton);
  void RemoveDecals();
  engine::SkeletonAnimation* CharacterAnimation() const { return characterAnimation.get(); }

  SlotMask* CachedSlotMask() const { return cachedSlotMask_.get(); }
  engine::Collider* CachedMaskCollider() const { return cachedMaskCollider_.get(); }
  engine::BoneFollower* CachedUtilityBone() const { return cachedUtilityBone_.get(); }
  engine::Slot* CachedSlot() const;
  MaskManager* CachedManager() const { return cachedManager_.get(); }
  // The bone of the slot this mask shows, or "" when it has none.
  std::string BoneName() const;
  const std::vector<engine::Ref<Decal>>& CurrentDecals() const { return currentDecals_; }
  const std::vector<engine::Slot*>& CurrentHideSlots() const { return currentHideSlots_; }

  void Awake() override;
  void Start() override;

 private:
  // The slot mask's slot, bone follower, collider and the manager's skeleton slot on that bone.
  void CacheParts();
  void SortTemplates();
  // Builds the decal at `position` under the bone follower (else under this mask), turned with the
  // bone for a cut, and registers its sprites.
  void PlaceDecal(const DecalTemplate& decal, engine::Vector3 position, bool turnWithBone);
  const DecalTemplate* PickUnused(const std::vector<DecalTemplate>& list);
  void Hide(engine::Slot* slot);
  bool SkeletonAlive() const;

  engine::Ref<SlotMask> cachedSlotMask_;
  engine::Ref<engine::Collider> cachedMaskCollider_;
  engine::Ref<engine::BoneFollower> cachedUtilityBone_;
  engine::Slot* cachedSkeletonSlot_ = nullptr;
  std::vector<engine::Slot*> cachedBoneSlots_;
  std::vector<engine::Ref<MaskBase>> cachedAdditionalMasks_;
  std::vector<engine::Ref<MaskBase>> cachedAdditionalMasksCut_;
  std::vector<engine::Slot*> cachedCutSlots_;
  std::vector<engine::Slot*> cachedFadeSlots_;
  std::vector<DecalTemplate> cachedTemplateBlood_;
  std::vector<DecalTemplate> cachedTemplateAcid_;
  std::vector<DecalTemplate> cachedTemplateScorch_;
  std::vector<DecalTemplate> cachedTemplateCut_;
  engine::Ref<MaskManager> cachedManager_;
  int skeletonGeneration_ = -1;
  std::vector<engine::Ref<Decal>> currentDecals_;
  std::vector<engine::Slot*> currentHideSlots_;
  std::vector<const engine::ObjectTemplate*> templatesInstantiated_;
  // Masks may list each other as additional masks: a pass that comes back to a mask stops there.
  bool passing_ = false;
};

class MaskManager : public engine::Behaviour {
 public:
  static constexpr float CONST_RAY = 10000;

  std::string skeletonSlotPrefix;
  engine::Ref<engine::SkeletonAnimation> characterAnimation;
  engine::Ref<engine::GameObject> characterUtility;  // holds the skeleton's bone followers
  float collisionForceCut = 0;  // a hit whose strongest knock-back is above this also cuts
  std::shared_ptr<engine::Shader> shaderMaskSlot;
  std::string createMaskSlot;
  std::vector<engine::Slot*> cachedSlotsSkeleton;
  std::vector<engine::Slot*> cachedSlots;
  std::vector<engine::Ref<MaskBase>> currentMasks;

  void ApplyDamage(const CollisionInfo& info);
  void ApplyDamage(const CollisionInfo& info, bool withCut);
  MaskBase* FindMaskWithCollider(const engine::Collider* collider) const;
  // The point where the hit's line first meets the hit collider, else the contact point.
  engine::Vector2 GetClossestPont(const CollisionInfo& info) const;
  void AddDecal(MaskBase* onMask, DecalType type, engine::Vector2 position);
  void AddCutDecal(MaskBase* onMask, engine::Vector2 position, engine::Vector2 direction);
  engine::Slot* GetSkeletonSlot(const engine::Bone* bone) const;
  std::vector<engine::Slot*> GetSlots(const engine::Bone* bone) const;
  engine::Slot* GetSlot(const std::string& slotName) const;
  engine::BoneFollower* GetUtilityBone(const std::string& boneName) const;
  MaskBase* GetMask(const std::string& slotName) const;
  MaskBase* CreateAdditionalMask(const std::string& slot);
  // The masks still alive, in order.
  std::vector<MaskBase*> CurrentMasks() const;

  void Start() override;
};
