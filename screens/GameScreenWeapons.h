// The HUD's weapon widget of bird hunt and apple shoot: the control that shows and hides it and
// the icon of the weapon in hand.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/gui/GUIControl.h"

class GameScreenWeapons : public engine::Behaviour {
 public:
  engine::Ref<GUIControl> controlWeapon;
  engine::Ref<engine::vorlBaseSprite> iconWeapon;
};
