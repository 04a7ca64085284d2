/*
 * Writes the blended colour to the global render settings, so the object only hosts the tween.
 */
#include "foundation/tween/TweenAmbientLight.h"

#include "engine/render/RenderSettings.h"

void TweenAmbientLight::TweenUpdateRuntime(float x, bool /*isFinished*/) {
  engine::RenderSettings::set_ambientLight(engine::Color::Lerp(beginColor, endColor, x));
}

TweenAmbientLight* TweenAmbientLight::SetGlobalAmbientColor(engine::GameObject* object, engine::Color color,
                                                            float duration) {
  TweenAmbientLight* tween = InitGO<TweenAmbientLight>(object, duration);
  if (!tween) return nullptr;
  // Begin is read before Play, so the fade sets out from the light now in force.
  tween->beginColor = engine::RenderSettings::ambientLight();
  tween->endColor = color;
  tween->Play(true);
  return tween;
}
