/*
 * Drifts an object across a range centred on zero and, when it leaves one side, brings it in at
 * the other with a newly drawn velocity. Seed has to precede Init, which makes the first draw.
 */
#include "match/LocationMovingObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void LocationMovingObject::DrawVelocity() {
  velocity = {random.Range(minVelocity.x, maxVelocity.x), random.Range(minVelocity.y, maxVelocity.y),
              random.Range(minVelocity.z, maxVelocity.z)};
}

void LocationMovingObject::Init(float width) {
  isMoving = true;
  DrawVelocity();
  leftPosition = -width / 2;
  rightPosition = width / 2;
  objectAnimation = GetComponentInChildren<engine::SkeletonAnimation>(true);
  // The layer advances it with the match, not the frame.
  if (objectAnimation) objectAnimation->ignoreFrameUpdate = true;
}

void LocationMovingObject::UpdateObject(float deltaTime) {
  if (!isMoving) return;
  engine::Transform* t = transform();
  engine::Vector3 p = t->position() + velocity * deltaTime;
  // An edge counts only in the direction of travel, so an object beyond the opposite edge drifts
  // in instead of jumping.
  if (velocity.x > 0 && p.x > rightPosition) {
    p.x = leftPosition;
    DrawVelocity();
  } else if (velocity.x < 0 && p.x < leftPosition) {
    p.x = rightPosition;
    DrawVelocity();
  }
  t->set_position(p);
  // Advanced by hand because Init turned off the animation's own frame update.
  if (engine::SkeletonAnimation* a = objectAnimation.get()) a->Update(deltaTime);
}
