// The HUD's pointer at the fighter who is not shooting, shown while that fighter is off screen:
// the distance in hundreds of units, the fighter's portrait and a back plate that turns to point
// left or right. The match controller moves and fills it each physics step of a flight.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class vorlTextMesh;
class vorlBaseSprite;
}  // namespace engine

class DistanceMark : public engine::Behaviour {
 public:
  engine::Ref<engine::vorlTextMesh> labelDistance;  // the number
  engine::Ref<engine::vorlTextMesh> labelM;         // the unit
  engine::Ref<engine::vorlBaseSprite> spriteIcon;   // the portrait of the fighter pointed at
  engine::Ref<engine::vorlBaseSprite> spriteBack;   // the pointer's plate

  int Distance() const { return distance; }
  // On a change the number label shows it.
  void set_Distance(int value);
  bool IsFlipped() const { return isFlipped; }
  // On a change the plate is mirrored through the mark's centre.
  void set_IsFlipped(bool value);
  bool IsVisible() const { return isVisible; }
  // On a change the mark's object is active exactly while visible.
  void set_IsVisible(bool value);
  int IconSpriteID() const;
  void set_IconSpriteID(int id);

 private:
  int distance = 0;
  bool isFlipped = false;
  bool isVisible = false;
};
