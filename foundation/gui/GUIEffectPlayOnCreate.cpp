/*
 * Hands its own object to the effect player on start.
 */
#include "foundation/gui/GUIEffectPlayOnCreate.h"

#include "foundation/render/SceneObjectAnimationExtension.h"

void GUIEffectPlayOnCreate::Start() { SceneObjectAnimationExtension::PlayFX(gameObject()); }
