// Deaths played on the ragdoll: parts thrown loose (Throw), a flag falling from the sky onto the
// fighter (Flag) and bleeding from the part hit (Bleeding).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "fatalities/FatalityBase.h"
#include "fatalities/FatalityParts.h"

class FatalityThrow : public FatalityBase {
 public:
  void StartFatality(const CollisionInfo& infoCollision) override;
  void StopFatality() override;

  size_t ThrownParts() const { return currentThrowParts.size(); }

 protected:
  bool WasThrown(const engine::Collider* collider) const;

  std::vector<engine::Ref<engine::Collider>> currentThrowParts;
};

class FatalityFlag : public FatalityBase {
 public:
  engine::TemplateRef templateSatelite;
  float spawnHeight = 0;
  std::string bodyName;  // the ragdoll bone the falling object tears off

  void StartFatality(const CollisionInfo& infoCollision) override;
  void StopFatality() override;

  engine::GameObject* CurrentSatelite() const { return currentSatelite.get(); }

 protected:
  void OnSateliteHit(engine::Collider* other);

  engine::Ref<engine::GameObject> currentSatelite;
};

// Starts only from a blow on one of its parts; a blow elsewhere leaves it inactive.
class FatalityBleeding : public FatalityBase {
 public:
  FatalityParts bleedingParts = FatalityParts::All;

  void StartFatality(const CollisionInfo& infoCollision) override;

 protected:
  std::vector<engine::Ref<engine::BoneFollower>> possibleBones;
};
