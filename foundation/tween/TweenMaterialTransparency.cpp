/*
 * Reads and writes one material float by its property id. Awake resolves the id and the material
 * is fetched on first use, so both stay fixed afterwards.
 */
#include "foundation/tween/TweenMaterialTransparency.h"

#include <algorithm>

#include "engine/render/Renderer.h"

void TweenMaterialTransparency::Awake() {
  // Renaming the property after this point has no effect.
  propertyId_ = engine::Material::PropertyToID(shaderTransparencyId);
  Tweener::Awake();
}

engine::Material* TweenMaterialTransparency::TargetMaterial() {
  if (!materialLooked_) {
    // Set before the search, so a missing renderer is remembered too and not looked for again.
    materialLooked_ = true;
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) material_ = renderer->material();
  }
  return material_.get();
}

float TweenMaterialTransparency::CurrentTransparency() {
  engine::Material* m = TargetMaterial();
  return m ? m->GetFloat(propertyId_) : 0.0f;
}

void TweenMaterialTransparency::set_CurrentTransparency(float v) {
  if (engine::Material* m = TargetMaterial()) m->SetFloat(propertyId_, v);
}

void TweenMaterialTransparency::TweenUpdateRuntime(float x, bool /*isFinished*/) {
  // Holds the value between begin and end: x = 1.2 writes just the end value.
  x = std::clamp(x, 0.0f, 1.0f);
  set_CurrentTransparency(beginTransparency + (endTransparency - beginTransparency) * x);
}

TweenMaterialTransparency* TweenMaterialTransparency::SetTransparency(engine::GameObject* object,
                                                                      float transparency, float duration) {
  TweenMaterialTransparency* tween = InitGO<TweenMaterialTransparency>(object, duration);
  if (!tween) return nullptr;
  // Begin is 0 when there is no material to read.
  tween->beginTransparency = tween->CurrentTransparency();
  tween->endTransparency = transparency;
  tween->Play(true);
  return tween;
}
