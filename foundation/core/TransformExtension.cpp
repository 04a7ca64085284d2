/*
 * Each setter reads the whole position, changes one axis and writes it back, so the other two keep
 * their values; a null transform is ignored.
 */
#include "foundation/core/TransformExtension.h"

#include <vector>

#include "engine/core/GameObject.h"

void TransformExtension::SetLocalPositionX(engine::Transform* t, float x) {
  if (!t) return;
  engine::Vector3 p = t->localPosition();
  p.x = x;
  t->set_localPosition(p);
}

void TransformExtension::SetLocalPositionY(engine::Transform* t, float y) {
  if (!t) return;
  engine::Vector3 p = t->localPosition();
  p.y = y;
  t->set_localPosition(p);
}

void TransformExtension::SetLocalPositionZ(engine::Transform* t, float z) {
  if (!t) return;
  engine::Vector3 p = t->localPosition();
  p.z = z;
  t->set_localPosition(p);
}

// Works on the world position, so the result doesn't depend on where the parent stands.
void TransformExtension::SetGlobalPositionY(engine::Transform* t, float y) {
  if (!t) return;
  engine::Vector3 p = t->position();
  p.y = y;
  t->set_position(p);
}

// Parents are reached from the leaf upwards, so the chain is collected first and then joined in
// reverse to put the root in front.
std::string TransformExtension::FullTransformName(const engine::Transform* t) {
  if (!t) return {};
  std::vector<const engine::Transform*> chain;
  for (const engine::Transform* p = t; p; p = p->parent()) chain.push_back(p);
  std::string name;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) name += "/" + (*it)->gameObject()->name();
  return name;
}
