// A tinted quad of a given size around an anchor point. Its colour and texture offset are
// material properties ("_TintColor", the offset of "_MainTex") of its own material copy, so
// colour and offset tweens can drive it; it hides itself while it would not show.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "foundation/tween/ITweenColor.h"
#include "foundation/tween/TweenTextureOffset.h"

class ColorQuad : public engine::Behaviour, public ITweenColor, public ITweenTextureOffset {
 public:
  enum class AnchorEnum {
    LowerLeft = 0,
    LowerCenter = 1,
    LowerRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    UpperLeft = 6,
    UpperCenter = 7,
    UpperRight = 8,
  };

  std::shared_ptr<engine::Mesh> mesh;  // none: the mesh filter's
  AnchorEnum anchor = AnchorEnum::MiddleCenter;
  engine::Vector2 size{0, 0};
  engine::Vector2 sizeMultiplier{1, 1};
  engine::Color tintColor = engine::Color::white();
  engine::Vector2 scale{1, 1};
  engine::Vector2 offset{0, 0};
  bool isUpdate = true;

  AnchorEnum Anchor() const { return anchor; }
  void set_Anchor(AnchorEnum value);
  engine::Vector2 Size() const { return size; }
  void set_Size(engine::Vector2 value);
  engine::Vector2 SizeMultiplier() const { return sizeMultiplier; }
  engine::Color TintColor() const { return tintColor; }
  void set_TintColor(engine::Color value);
  engine::Vector2 Scale() const { return scale; }
  void set_Scale(engine::Vector2 value);
  engine::Vector2 Offset() const override { return offset; }
  void set_Offset(engine::Vector2 value) override;
  engine::Transform* CachedTransform() const { return transform(); }
  engine::MeshRenderer* CachedRenderer();

  void InitMaterial();
  void UpdateMeshRenderer();
  void UpdateOffset();
  void UpdateColor();
  void UpdateMesh();
  // The editor's change of values: everything but the material copy, when isUpdate is set.
  void OnValidate();

  // The tint, for colour tweens.
  engine::Color GetColor() const override { return tintColor; }
  void SetColor(engine::Color color) override { set_TintColor(color); }

  void Awake() override;

 private:
  engine::Ref<engine::MeshRenderer> cachedRenderer_;
};
