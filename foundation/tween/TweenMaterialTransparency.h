// Fades a float property of its renderer's own material instance ("_Transparency" by default).
#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "foundation/tween/Tweener.h"

// Without a renderer the writes are dropped and the current value reads as 0. The begin and end
// values are plain fields, so changing them takes effect at the next tween step.
class TweenMaterialTransparency : public Tweener {
 public:
  float endTransparency = 1;
  float beginTransparency = 0;
  // Must be set before Awake, which turns it into the id used from then on.
  std::string shaderTransparencyId = "_Transparency";

  void Awake() override;
  void TweenUpdateRuntime(float x, bool isFinished) override;

  float BeginTransparency() const { return beginTransparency; }
  void set_BeginTransparency(float v) { beginTransparency = v; }
  float EndTransparency() const { return endTransparency; }
  void set_EndTransparency(float v) { endTransparency = v; }
  float CurrentTransparency();
  void set_CurrentTransparency(float v);
  int ShaderTransparencyId() const { return propertyId_; }
  // Looked up once; null without a renderer.
  engine::Material* TargetMaterial();

  static TweenMaterialTransparency* SetTransparency(engine::GameObject* object, float transparency,
                                                    float duration);

 private:
  std::shared_ptr<engine::Material> material_;
  // Tells "not searched yet" from "searched and found none", as material_ is null in both cases.
  bool materialLooked_ = false;
  int propertyId_ = 0;
};
