/*
 * Adds fire to the plain damage over time: a burning animation, particles under the struck
 * collider and one delayed spread. The spread goes from the collider to its bone follower, on to
 * the skeleton bone, and back through the followers of the parent and child bones to their
 * colliders. Each of those gets a new effect through the same handler.
 */
#include "fatalities/PeriodicalFireDamage.h"

#include <string>
#include <vector>

#include "combat/fighter/CharacterBase.h"
#include "combat/fighter/CharacterDamageHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/BoneFollower.h"

namespace {
// The colliders on the objects right under a bone's follower, where the body part colliders sit.
void CollidersUnder(const engine::BoneFollower* follower, std::vector<engine::Collider*>& out) {
  // A bone without a follower adds nothing, so callers can pass a failed lookup straight in.
  if (!follower) return;
  for (engine::Transform* child : follower->transform()->children())
    for (engine::Collider* c : child->gameObject()->GetComponents<engine::Collider>()) out.push_back(c);
}

// Returns the first follower with that bone name, or null.
engine::BoneFollower* FollowerOf(const std::vector<engine::BoneFollower*>& followers,
                                 const std::string& bone) {
  for (engine::BoneFollower* f : followers)
    if (f->boneName == bone) return f;
  return nullptr;
}
}  // namespace

void PeriodicalFireDamage::ApplyPeriodicalDamage(CharacterDamageHandler* handler,
                                                 const PeriodicalDamageInfo& info,
                                                 engine::Collider* affected) {
  PeriodicalDamage::ApplyPeriodicalDamage(handler, info, affected);
  if (CharacterBase* fighter = handler ? handler->Character() : nullptr) fighter->StartFireAnimation();
  // Drawn once per fire, so several fires started together need not spread in the same update.
  spreadDelay = engine::Random::Range(spreadMinDelay, spreadMaxDelay);
  if (particleSystemTemplate && affected) {
    particleSystemParent = engine::Instantiate(particleSystemTemplate, affected->transform());
    if (engine::GameObject* particles = particleSystemParent.get())
      particles->transform()->set_localPosition(engine::Vector3::zero());
  }
}

void PeriodicalFireDamage::UpdateDamage(float deltaTime) {
  PeriodicalDamage::UpdateDamage(deltaTime);
  if (currentTime >= damageInfo.duration) return;  // over: no spread any more
  // With a delay of 0.4 the spread happens in the first update past 0.4 seconds; a fire lasting
  // 0.35 seconds ends before that.
  if (damageInfo.isSpreadEnabled && spreadDelay > 0 && spreadDelay < currentTime) {
    // Marked as done before the call, so the spread is tried once even if it finds no neighbours.
    spreadDelay = -1;
    SpreadPeriodicalDamage();
  }
}

void PeriodicalFireDamage::Remove() {
  // The particles stop emitting and burn out under the collider.
  if (engine::GameObject* particles = particleSystemParent.get()) {
    for (engine::ParticleSystem* p : particles->GetComponentsInChildren<engine::ParticleSystem>(true))
      p->Stop(false, engine::ParticleSystemStopBehavior::StopEmitting);
  }
  PeriodicalDamage::Remove();
}

void PeriodicalFireDamage::SpreadPeriodicalDamage() {
  CharacterDamageHandler* handler = damageHandler.get();
  CharacterBase* fighter = handler ? handler->Character() : nullptr;
  engine::Collider* burning = affectedCollider.get();
  // The collider sits directly under its follower, so the parent object's name serves as the bone
  // name.
  engine::Transform* part = burning ? burning->transform()->parent() : nullptr;
  if (!fighter || !part) return;

  const std::vector<engine::BoneFollower*> followers =
      fighter->GetComponentsInChildren<engine::BoneFollower>(true);
  engine::BoneFollower* burningFollower = FollowerOf(followers, part->gameObject()->name());
  engine::Bone* bone = burningFollower ? burningFollower->bone() : nullptr;
  if (!bone) return;

  std::vector<engine::Collider*> neighbours;
  if (bone->parent()) CollidersUnder(FollowerOf(followers, bone->parent()->name()), neighbours);
  for (const engine::Bone* child : bone->children())
    CollidersUnder(FollowerOf(followers, child->name()), neighbours);

  // Cleared before the record is handed on, otherwise each neighbour would spread in turn and the
  // fire would run over the whole skeleton. The record still holds the first tick's damage and the
  // full duration, as the shrinking amount is kept apart from it.
  damageInfo.isSpreadEnabled = false;
  for (engine::Collider* c : neighbours) handler->ApplyPeriodicalDamage(damageInfo, c);
}
