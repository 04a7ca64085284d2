/*
 * Passes the mark's values on to its label, plate, icon and object. The distance, flip and
 * visibility setters compare with a stored value first, so repeated calls with the same value cost
 * nothing and do not touch the scene.
 */
#include "match/DistanceMark.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlTextMesh.h"

void DistanceMark::set_Distance(int value) {
  if (value == distance) return;
  distance = value;
  if (engine::vorlTextMesh* label = labelDistance.get()) label->set_text(std::to_string(value));
}

void DistanceMark::set_IsFlipped(bool value) {
  if (value == isFlipped) return;
  isFlipped = value;
  if (engine::vorlBaseSprite* back = spriteBack.get()) {
    engine::Transform* t = back->transform();
    const engine::Vector3 s = t->localScale();
    // Negating the scale and the x and y offset mirrors the plate; a second flip restores it. An
    // offset of (12, 0, 3) becomes (-12, 0, 3), with z kept so its depth does not change.
    t->set_localScale({-s.x, -s.y, -s.z});
    const engine::Vector3 p = t->localPosition();
    t->set_localPosition({-p.x, -p.y, p.z});
  }
}

void DistanceMark::set_IsVisible(bool value) {
  if (value == isVisible) return;
  isVisible = value;
  gameObject()->SetActive(value);
}

int DistanceMark::IconSpriteID() const {
  const engine::vorlBaseSprite* icon = spriteIcon.get();
  return icon ? icon->spriteId() : 0;
}

void DistanceMark::set_IconSpriteID(int id) {
  if (engine::vorlBaseSprite* icon = spriteIcon.get()) icon->set_spriteId(id);
}
