/*
 * Blends the offset and passes it to the object's offset holder, found on demand and cached.
 */
#include "foundation/tween/TweenTextureOffset.h"

ITweenTextureOffset* TweenTextureOffset::Holder() {
  // The raw pointer is used only while its owner still exists; otherwise the search runs again.
  if (holderOwner_ && holder_) return holder_;
  holder_ = GetComponent<ITweenTextureOffset>();
  holderOwner_ = dynamic_cast<engine::Component*>(holder_);
  // A holder that is not a component cannot be tracked, so it counts as none.
  return holderOwner_ ? holder_ : nullptr;
}

engine::Vector2 TweenTextureOffset::CurrentOffset() {
  ITweenTextureOffset* h = Holder();
  return h ? h->Offset() : engine::Vector2(-1, -1);
}

void TweenTextureOffset::set_CurrentOffset(engine::Vector2 v) {
  if (ITweenTextureOffset* h = Holder()) h->set_Offset(v);
}

void TweenTextureOffset::TweenUpdateRuntime(float x, bool /*isFinished*/) {
  set_CurrentOffset(engine::Vector2::Lerp(beginOffset, endOffset, x));
}

TweenTextureOffset* TweenTextureOffset::SetOffset(engine::GameObject* object, float duration,
                                                  engine::Vector2 offset) {
  TweenTextureOffset* tween = InitGO<TweenTextureOffset>(object, duration);
  if (!tween) return nullptr;
  tween->beginOffset = tween->CurrentOffset();
  tween->endOffset = offset;
  return tween;
}
