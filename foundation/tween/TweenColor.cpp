/*
 * Finds what holds the target's colour, caches it, and reads or writes the colour through that
 * cache. Each tween step goes through set_CurrentColor, which applies the channel mask, may switch
 * the renderer and then raises OnColorChanged. The lookup runs again only when forced or when no
 * cached holder is left.
 */
#include "foundation/tween/TweenColor.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "foundation/render/tmBatchObject.h"

std::string TweenColor::TargetName() const { return Target()->name(); }

void TweenColor::Awake() {
  Tweener::Awake();
  InitReference(false);
}

void TweenColor::Start() {
  // A batched object's own renderer is switched by its batching, not by its alpha.
  needHandleMeshRenderer = GetComponent<tmBatchObject>() == nullptr;
}

engine::GameObject* TweenColor::Target() const {
  engine::GameObject* t = target.get();
  return t ? t : gameObject();
}

// Null means the own object. The forced lookup matters: assigning the target field alone keeps a
// cached holder of the old object in use.
void TweenColor::set_Target(engine::GameObject* value) {
  target = value ? value : gameObject();
  InitReference(true);
}

void TweenColor::ClearReference() {
  vorlSprite_ = nullptr;
  vorlLabel_ = nullptr;
  meshRenderer_ = nullptr;
  objectColorOwner_ = nullptr;
  objectColor_ = nullptr;
}

// The interface pointer counts only together with its owner, since it cannot tell by itself that
// the component is gone.
bool TweenColor::IsReferenceSetUp() const {
  return vorlSprite_ || vorlLabel_ || meshRenderer_ || (objectColorOwner_ && objectColor_);
}

bool TweenColor::IsOnlyAlphaTween() const {
  return !useChanelMask.r && !useChanelMask.g && !useChanelMask.b && useChanelMask.a;
}

void TweenColor::InitReference(bool force) {
  if (!force && IsReferenceSetUp()) return;
  ClearReference();
  engine::GameObject* go = Target();
  vorlSprite_ = go->GetComponent<engine::vorlBaseSprite>();
  vorlLabel_ = static_cast<engine::Behaviour*>(go->GetComponent<vorlTextMesh>());
  if (ITweenColor* holder = go->GetComponent<ITweenColor>()) {
    objectColor_ = holder;
    // A holder that is not a component gives a null owner, so it is not used and the search goes
    // on to the mesh renderer.
    objectColorOwner_ = dynamic_cast<engine::Component*>(holder);
  }
  if (IsReferenceSetUp()) return;
  engine::MeshRenderer* renderer = go->GetComponent<engine::MeshRenderer>();
  if (!renderer) return;
  const auto& material = renderer->sharedMaterial();
  // Without a _Color property there is nothing to fade, so no holder is cached and the next
  // unforced call searches, and warns, again.
  if (!material || !material->HasProperty("_Color")) {
    engine::Log::Warning("Wrong material!");
    return;
  }
  meshRenderer_ = renderer;
}

// With only a enabled, value (1, 0, 0, 0.5) over source (0, 1, 0, 1) gives (0, 1, 0, 0.5).
engine::Color TweenColor::ApplyChanelMask(engine::Color value, engine::Color source) const {
  return {useChanelMask.r ? value.r : source.r, useChanelMask.g ? value.g : source.g,
          useChanelMask.b ? value.b : source.b, useChanelMask.a ? value.a : source.a};
}

engine::Color TweenColor::CurrentColor() {
  InitReference(false);
  if (engine::vorlBaseSprite* sprite = vorlSprite_.get()) return sprite->color();
  if (vorlTextMesh* label = Label()) return label->color();
  if (engine::MeshRenderer* renderer = meshRenderer_.get()) {
    if (const auto& material = renderer->sharedMaterial()) return material->color();
  }
  if (objectColorOwner_ && objectColor_) return objectColor_->GetColor();
  // Black is the answer when no holder is found.
  return engine::Color::black();
}

void TweenColor::set_CurrentColor(engine::Color value) {
  InitReference(false);
  engine::Color result = value;
  engine::Renderer* handled = nullptr;
  if (engine::vorlBaseSprite* sprite = vorlSprite_.get()) {
    result = ApplyChanelMask(value, sprite->color());
    sprite->set_color(result);
    handled = sprite->renderer();
  } else if (vorlTextMesh* label = Label()) {
    result = ApplyChanelMask(value, label->color());
    // An unchanged colour is not set again on the text mesh.
    if (!(result == label->color())) label->set_color(result);
    handled = label->CachedRenderer();
  } else if (engine::MeshRenderer* renderer = meshRenderer_.get()) {
    if (const auto& material = renderer->sharedMaterial()) {
      result = ApplyChanelMask(value, material->color());
      // The material is shared, so other renderers using it change colour too.
      material->set_color(result);
    }
  } else if (objectColorOwner_ && objectColor_) {
    result = ApplyChanelMask(value, objectColor_->GetColor());
    objectColor_->SetColor(result);
  }
  // Uses the masked alpha: 0.005 hides the renderer, 0.02 shows it. Only sprites and text meshes
  // set handled, and the flag stays false until Start.
  if (needHandleMeshRenderer && handled) handled->set_enabled(result.a > 0.01f);
  OnColorChanged.Invoke(result);
}

void TweenColor::TweenUpdateRuntime(float x, bool /*isFinished*/) {
  set_CurrentColor(engine::Color::Lerp(beginColor, endColor, x));
}

TweenColor* TweenColor::SetColor(engine::GameObject* object, engine::Color color, float duration) {
  TweenColor* tween = InitGO<TweenColor>(object, duration);
  if (!tween) return nullptr;
  // Drops a holder cached earlier, so begin is read from what the target has now.
  tween->InitReference(true);
  tween->beginColor = tween->CurrentColor();
  tween->endColor = color;
  tween->Play(true);
  return tween;
}
