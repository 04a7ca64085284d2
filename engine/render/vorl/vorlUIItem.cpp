/*
 * Turns a touch on an item into events and messages, and tests whether a ray meets the item's box.
 * The steps share isPressed_: Press sets it, Exit and Release clear it, and Release raises up and
 * click only when it finds it still set, so Exit followed by Release ends a press without a click.
 * A press goes on to a parent only if that parent registers for it.
 */
#include "engine/render/vorl/vorlUIItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

void vorlUIItem::Awake() {
  // A parent set by hand is kept. The search starts at the parent object, so the item can't find
  // itself.
  if (isChildOfAnotherUIItem && !parent_) {
    if (Transform* p = transform()->parent()) parent_ = p->gameObject()->GetComponentInParent<vorlUIItem>();
  }
}

bool vorlUIItem::Press(const vorlUITouch& touch) {
  if (isPressed_) return false;
  // Set before the events, so handlers already see the new press and touch.
  isPressed_ = true;
  touch_ = touch;
  OnDown.Invoke();
  OnDownUIItem.Invoke(this);
  SendMessageByName(SendMessageOnDownMethodName);
  if (parent_ && parent_->registerPressFromChildren) parent_->Press(touch);
  return true;
}

void vorlUIItem::SendMessageByName(const std::string& methodName) const {
  if (methodName.empty()) return;
  if (GameObject* target = sendMessageTarget.get()) target->SendMessage(methodName);
}

void vorlUIItem::Release() {
  if (isPressed_) {
    // Cleared first, so a handler that calls Release again causes no second click.
    isPressed_ = false;
    OnUp.Invoke();
    OnUpUIItem.Invoke(this);
    SendMessageByName(SendMessageOnUpMethodName);
    OnClick.Invoke();
    OnStaticClick.Invoke(soundType);
    OnClickUIItem.Invoke(this);
    SendMessageByName(SendMessageOnClickMethodName);
  }
  OnRelease.Invoke();
  OnReleaseUIItem.Invoke(this);
  SendMessageByName(SendMessageOnReleaseMethodName);
  // A parent hears every release of its children (a click only when it was pressed too).
  if (parent_) parent_->Release();
}

void vorlUIItem::Exit() {
  if (!isPressed_) return;
  isPressed_ = false;
  OnUp.Invoke();
  OnUpUIItem.Invoke(this);
  SendMessageByName(SendMessageOnUpMethodName);
}

// Leaves isPressed_, touch_ and the parent alone.
void vorlUIItem::SimulateClick() {
  OnDown.Invoke();
  OnDownUIItem.Invoke(this);
  SendMessageByName(SendMessageOnDownMethodName);
  OnUp.Invoke();
  OnUpUIItem.Invoke(this);
  SendMessageByName(SendMessageOnUpMethodName);
  OnClick.Invoke();
  OnStaticClick.Invoke(soundType);
  OnClickUIItem.Invoke(this);
  SendMessageByName(SendMessageOnClickMethodName);
  OnRelease.Invoke();
  OnReleaseUIItem.Invoke(this);
}

Bounds vorlUIItem::HitBounds() const {
  if (hasHitArea) {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    const Vector3 mn = hitCenter - hitSize * 0.5f, mx = hitCenter + hitSize * 0.5f;
    // Starts as a point at one corner and grows by the other seven, since a rotation can make any
    // corner the outermost. The bits of i pick max over min: i = 5 takes mx.x, mn.y, mx.z.
    Bounds b(m.MultiplyPoint3x4(mn), Vector3::zero());
    for (int i = 1; i < 8; ++i)
      b.Encapsulate(m.MultiplyPoint3x4({(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z}));
    return b;
  }
  // A button's pictures usually sit on children; its collider on its own object is its hit area.
  if (auto* c = GetComponent<Collider>(); c && c->enabled()) return c->bounds();
  if (auto* r = GetComponent<Renderer>()) return r->bounds();
  return Bounds(transform()->position(), Vector3::zero());
}

bool vorlUIItem::HitTest(const Ray& ray, float& distance) const {
  const Bounds b = HitBounds();
  // Depth may be zero, but an item without width or height is never hit.
  if (b.size().x <= 0 || b.size().y <= 0) return false;
  // The item's plane is its box's centre z; a flat box is hit where the ray crosses that plane.
  if (std::fabs(ray.direction.z) < 1e-6f) return false;
  const float t = (b.center.z - ray.origin.z) / ray.direction.z;
  if (t < 0) return false;
  const Vector3 p = ray.GetPoint(t);
  const Vector3 mn = b.min(), mx = b.max();
  if (p.x < mn.x || p.x > mx.x || p.y < mn.y || p.y > mx.y) return false;
  // Written only on a hit.
  distance = t;
  return true;
}

}  // namespace engine
