/*
 * Walks from the struck object up its parents until a component accepts the hit; a null object
 * gives null.
 */
#include "combat/weapon/ICollidable.h"

#include "engine/core/GameObject.h"

ICollidable* FindAcceptingCollidable(const engine::GameObject* hitObject, const CollisionInfo& hit) {
  if (!hitObject) return nullptr;
  for (const engine::Transform* t = hitObject->transform(); t; t = t->parent()) {
    const engine::GameObject* go = t->gameObject();
    // Skips this object's components only; its parents are still asked.
    if (!go->activeInHierarchy() || go->IsDestroying()) continue;
    for (ICollidable* candidate : go->GetComponents<ICollidable>())
      if (candidate->OnCollision(hit)) return candidate;
  }
  return nullptr;
}
