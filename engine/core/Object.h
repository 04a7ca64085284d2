// Base of every engine object (game objects and their components) and the weak handle that reads
// as null once the object is gone.
#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared by an object and all handles to it; the engine clears `object` when it frees the object.
struct Anchor {
  Object* object = nullptr;
};
}  // namespace detail

enum class HideFlags : std::uint8_t {
  None = 0,
  HideInHierarchy = 1,
  DontSave = 2,
  HideAndDontSave = 3,
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& name() const { return name_; }
  virtual void set_name(std::string name) { name_ = std::move(name); }
  int GetInstanceID() const { return id_; }

  // True from the moment Destroy was asked for; the object is freed at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

  HideFlags hideFlags = HideFlags::None;

  // Deferred destruction of a game object (with its children) or a component, at the end of the
  // frame, or after `delay` seconds of scaled time.
  static void Destroy(Object* object, float delay = 0.0f);
  // Frees at once; for tests and tools, never from inside the object's own hooks.
  static void DestroyImmediate(Object* object);

 protected:
  std::string name_;

 private:
  friend class Engine;
  friend class GameObject;
  int id_;
  bool destroying_ = false;
  std::shared_ptr<detail::Anchor> anchor_;
};

// Weak handle to an engine object: reads as null once the object has been freed, so no pointer
// to a destroyed object can be used by mistake.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  // Through Object: a derived class may have its own member called anchor.
  Ref(T* p) : anchor_(p ? static_cast<const Object*>(p)->anchor() : nullptr), ptr_(p) {}  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}  // NOLINT

  T* get() const { return anchor_ && anchor_->object ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "dereferencing a destroyed object");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  // No implicit T*: a raw pointer kept by accident outlives the object; call get() on purpose.

  // Present and not being destroyed.
  bool alive() const {
    T* p = get();
    return p && !static_cast<const Object*>(p)->IsDestroying();
  }
  void reset() {
    anchor_.reset();
    ptr_ = nullptr;
  }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<detail::Anchor> anchor_;
  T* ptr_ = nullptr;
};

// The engine's notion of "alive" for a raw pointer that may be stale-free but pending destroy.
inline bool IsAlive(const Object* o) { return o && !o->IsDestroying(); }
template <class T>
bool IsAlive(const Ref<T>& r) {
  return r.alive();
}

}  // namespace engine
