// How a fatality wounds the dying fighter: one mask strategy (which body-part masks fade out) and
// one decal strategy (which masks get a decal), each chosen by name when the object starts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/BoneFollower.h"
#include "fatalities/DecalType.h"
#include "fatalities/WoundManager.h"
#include "fatalities/WoundStrategy.h"

class FatalityMask : public engine::Behaviour, public WoundStrategy {
 public:
  using Strategy = std::function<void(engine::Collider*, engine::BoneFollower*)>;

  std::string maskMethodName;
  std::string decalMethodName;
  DecalType decalType = DecalType::None;
  // The dying fighter's wound manager, handed over by its fatality manager; the strategies find
  // no masks once it is gone.
  engine::Ref<MaskManager> characterMaskManager;

  // Runs the chosen mask strategy, then the chosen decal strategy.
  void Activate(engine::Collider* collider, engine::BoneFollower* utilityBone) override;
  // Fades the faded masks in again and clears the decorated masks' decals.
  void Deactivate();

  // Selectors: each picks the strategy of its name.
  void MaskRemoveAll();
  void MaskRemoveHeadByHitHead();
  void MaskRemoveBodyByHitBody();
  void MaskRemoveHeadOrBodyByHitHeadOrBody();
  void MaskRemovePartByHitPart();
  void DecalOnAll();
  void DecalOnBody();
  void DecalOnBodyX3();
  void DecalOnBodyByHitHead();
  void DecalOnBodyOrHeadByHitBodyOrHead();

  // The strategies.
  void MaskRemoveAll(engine::Collider* collider, engine::BoneFollower* utilityBone);
  void MaskRemoveHeadByHitHead(engine::Collider* collider, engine::BoneFollower* utilityBone);
  void MaskRemoveBodyByHitBody(engine::Collider* collider, engine::BoneFollower* utilityBone);
  void MaskRemoveHeadOrBodyByHitHeadOrBody(engine::Collider* collider, engine::BoneFollower* utilityBone);
  void MaskRemovePartByHitPart(engine::Collider* collider, engine::BoneFollower* utilityBone);
  void DecalOnAll(engine::Collider* collider, engine::BoneFollower* utilityBone);
  void DecalOnBody(engine::Collider* collider, engine::BoneFollower* utilityBone);
  void DecalOnBodyX3(engine::Collider* collider, engine::BoneFollower* utilityBone);
  void DecalOnBodyByHitHead(engine::Collider* collider, engine::BoneFollower* utilityBone);
  void DecalOnBodyOrHeadByHitBodyOrHead(engine::Collider* collider, engine::BoneFollower* utilityBone);

  bool HasMaskMethod() const { return static_cast<bool>(cachedMaskMethod_); }
  bool HasDecalMethod() const { return static_cast<bool>(cachedDecalMethod_); }
  const std::vector<engine::Ref<MaskBase>>& CurrentMasks() const { return currentMasks_; }
  const std::vector<engine::Ref<MaskBase>>& CurrentDecals() const { return currentDecals_; }

  void Start() override;
  const engine::Operations& operations() const override;

 private:
  std::vector<MaskBase*> Masks() const;
  MaskBase* FirstMaskOnBone(const std::string& boneName) const;
  MaskBase* FirstMaskOnPart(bool head) const;
  void FadeMask(MaskBase* mask);
  void DecorateAt(MaskBase* mask, engine::Vector2 position);
  // At the mask's bone follower; nothing without one.
  void Decorate(MaskBase* mask);

  Strategy cachedMaskMethod_;
  Strategy cachedDecalMethod_;
  std::vector<engine::Ref<MaskBase>> currentMasks_;
  std::vector<engine::Ref<MaskBase>> currentDecals_;
};
