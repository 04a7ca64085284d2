// Scrolls the texture offset of its object's tinted quad, else of its gradient quad. The quads
// implement ITweenTextureOffset; without either the tween writes nothing and reads (-1, -1).
#pragma once

#include "foundation/tween/Tweener.h"

class ITweenTextureOffset {
 public:
  virtual ~ITweenTextureOffset() = default;
  virtual engine::Vector2 Offset() const = 0;
  virtual void set_Offset(engine::Vector2 offset) = 0;
};

class TweenTextureOffset : public Tweener {
 public:
  engine::Vector2 beginOffset{0, 0};
  engine::Vector2 endOffset{1, 1};

  void TweenUpdateRuntime(float x, bool isFinished) override;

  engine::Vector2 CurrentOffset();
  void set_CurrentOffset(engine::Vector2 v);

  // Sets begin (the current offset), end and duration; does not start the tween.
  static TweenTextureOffset* SetOffset(engine::GameObject* object, float duration, engine::Vector2 offset);

 private:
  ITweenTextureOffset* Holder();
  engine::Ref<engine::Component> holderOwner_;
  ITweenTextureOffset* holder_ = nullptr;
};
