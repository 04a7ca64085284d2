/*
 * Runs the size change once per setter: Awake calls Init, Init calls the subclass's UpdateSize,
 * and the overrides hand their own object's components and chosen factors to SizeHelper.
 */
#include "foundation/gui/SizeSetter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIMask.h"

void SizeSetter::Init() {
  // The flag keeps a repeated call from scaling a size that is already scaled.
  if (start) return;
  start = true;
  UpdateSize();
  if (destroyAfterInit) Destroy(this);
}

// Skips the guard and ignores destroyAfterInit; setting the flag turns a later Init, such as the
// one from Awake, into a no-op.
void SizeSetter::ForceInit() {
  UpdateSize();
  start = true;
}

void PositionSetter::UpdateSize() {
  SizeHelper::RecalculatePosition(transform(), positionFactorType, roundFloatPreference);
}

void ScaleSetter::UpdateSize() {
  SizeHelper::RecalculateScale(transform(), scaleFactorType, roundFloatPreference);
}

void SpriteSetter::UpdateSize() {
  // This setter has no fit option, so the sprite is scaled by its factor alone.
  SizeHelper::RecalculateSizeSprite(GetComponent<engine::vorlBaseSprite>(), spriteFactorType, Fit::DontFit,
                                    roundFloatPreference);
  SizeHelper::RecalculatePosition(transform(), positionFactorType, roundFloatPreference);
}

void ColliderSetter::UpdateSize() {
  SizeHelper::RecalculateCollider(GetComponent<engine::BoxCollider>(), colliderFactorType, colliderFitType,
                                  roundFloatPreference);
  SizeHelper::RecalculatePosition(transform(), positionFactorType, roundFloatPreference);
}

void MaskSetter::UpdateSize() {
  SizeHelper::RecalculateMask(GetComponent<engine::vorlUIMask>(), maskFactorType, roundFloatPreference);
  SizeHelper::RecalculatePosition(transform(), positionFactorType, roundFloatPreference);
}
