// Fades the colour of a target object (its own unless set): the first colour holder found on it, in
// a fixed order: toolkit sprite, text mesh, a component with ITweenColor, else the mesh renderer's
// shared material.
#pragma once

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/render/vorlTextMesh.h"
#include "foundation/tween/ITweenColor.h"
#include "foundation/tween/Tweener.h"

class TweenColor : public Tweener {
 public:
  struct ChanelMask {
    bool r = true, g = true, b = true, a = true;
  };

  engine::Event<engine::Color> OnColorChanged;
  ChanelMask useChanelMask;
  engine::Color beginColor{1, 1, 1, 0};
  engine::Color endColor{1, 1, 1, 1};
  engine::Ref<engine::GameObject> target;
  bool needHandleMeshRenderer = false;

  std::string TargetName() const override;
  void Awake() override;
  void Start() override;
  void TweenUpdateRuntime(float x, bool isFinished) override;

  engine::GameObject* Target() const;
  void set_Target(engine::GameObject* value);
  engine::Color CurrentColor();
  void set_CurrentColor(engine::Color value);
  bool IsReferenceSetUp() const;
  bool IsOnlyAlphaTween() const;
  void InitReference(bool force);
  engine::Color ApplyChanelMask(engine::Color value, engine::Color source) const;

  static TweenColor* SetColor(engine::GameObject* object, engine::Color color, float duration);

 private:
  void ClearReference();

  engine::Ref<engine::vorlBaseSprite> vorlSprite_;
  // Held as its base: the text mesh's own anchor() hides the one Ref reads.
  engine::Ref<engine::Behaviour> vorlLabel_;
  vorlTextMesh* Label() const { return static_cast<vorlTextMesh*>(vorlLabel_.get()); }
  engine::Ref<engine::MeshRenderer> meshRenderer_;
  engine::Ref<engine::Component> objectColorOwner_;  // ITweenColor* below is valid while this lives
  ITweenColor* objectColor_ = nullptr;
};
