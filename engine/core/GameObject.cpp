/*
 * Game objects own their components and hang together through a tree of transforms, while
 * creation, destruction, routines and timed calls are handed to the running Engine. Transforms
 * store local values: a setter marks the whole subtree dirty, and a world getter rebuilds what it
 * needs from the topmost dirty ancestor down. Whether an object is active in the hierarchy is
 * cached on it, so SetActive and SetParent end by asking the engine to refresh that cache, which
 * searches, tree walks and isActiveAndEnabled then read. Code that calls user operations works
 * from lists of references taken beforehand, because such a call may change the objects being
 * walked.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Ids start at 1 and rise by one for each Object built, so they follow the order of construction.
int NextInstanceId() {
  static int next = 1;
  return next++;
}

// Empty segments are dropped, so "/GUI//Cam" gives "GUI" and "Cam", and "" or "/" gives an empty
// list. The views point into the caller's text, which must outlive the result.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) out.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return out;
}
}  // namespace

// --- Object -----------------------------------------------------------------------------------

Object::Object() : id_(NextInstanceId()), anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})) {}

// The anchor is shared and may outlive the object; clearing its pointer lets whoever still holds
// it see that the object is gone.
Object::~Object() { anchor_->object = nullptr; }

// Only files a request with the engine. Without a current engine nothing happens and the object
// stays alive.
void Object::Destroy(Object* object, float delay) {
  if (!object) return;
  if (Engine* e = Engine::CurrentOrNull()) e->RequestDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (!object) return;
  if (Engine* e = Engine::CurrentOrNull()) e->DestroyNow(object);
}

// --- Component ----------------------------------------------------------------------------------

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
void Component::set_name(std::string name) { gameObject_->set_name(std::move(name)); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

// The tag is stored before the notice goes out, so a search that runs again finds the new value.
void GameObject::set_tag(std::string tag) {
  tag_ = std::move(tag);
  Engine::NoteSearchableChange();  // searches by tag (the main camera's) look again
}

// --- GameObject ---------------------------------------------------------------------------------

GameObject::GameObject(std::string name) { name_ = std::move(name); }

// Popping one at a time fixes the order, which a vector's own destructor does not promise, and the
// components added earlier still exist while a later one is destroyed.
GameObject::~GameObject() {
  // Components go in reverse order of addition; the transform (first) goes last.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::Current().NewGameObject(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The owner is set and the component listed before the engine hears of it, because accessors
  // such as name() and transform() read gameObject_ without a null check.
  component->gameObject_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  Engine::Current().OnAttached(raw);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* raw = component.get();
  Attach(std::move(component));
  return raw;
}

// The recursion covers inactive children too, unlike a VisitTree walk with includeInactive false.
void GameObject::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (Transform* c : transform_->children()) c->gameObject()->SetLayerRecursively(layer);
}

bool GameObject::activeInHierarchy() const { return activeInHierarchy_; }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // The flag must change before the refresh, which works out the new state of the hierarchy.
  // Setting the same value again returns early and causes no refresh.
  activeSelf_ = active;
  Engine& e = Engine::Current();
  e.RefreshActive(this, !e.constructing());
}

// Only the root's flag counts, so a child answers for its whole hierarchy whatever its own flag
// holds.
bool GameObject::dontDestroyOnLoad() const { return transform_->root()->gameObject()->dontDestroyOnLoad_; }

// Accepts a game object or a component, which stands for its owner; null or another kind of object
// is ignored. For a child the flag goes to the root, the one place the getter looks.
void GameObject::DontDestroyOnLoad(Object* object) {
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
  }
  if (!go) return;
  if (go->transform_->parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects: '", go->name(), "' keeps with its root");
    go = go->transform_->root()->gameObject();
  }
  go->dontDestroyOnLoad_ = true;
}

bool GameObject::SendMessage(std::string_view operation, bool requireReceiver) {
  bool any = false;
  // Copy: an operation may add components.
  std::vector<Ref<Behaviour>> targets;
  for (const auto& c : components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
  // Each reference is tested just before its call, since an earlier operation may have destroyed
  // that behaviour. Disabled behaviours are called as well, as enabled_ is not checked here.
  for (auto& b : targets)
    if (b && b->CallOperation(operation)) any = true;
  if (!any && requireReceiver) Log::Error("SendMessage ", operation, " has no receiver on '", name_, "'");
  return any;
}

// The tree is listed in full before the first call, so operations may create, destroy or reparent
// objects freely. Inactive subtrees are left out when the list is made; an object switched off by
// a later call still gets the message.
bool GameObject::BroadcastMessage(std::string_view operation) {
  std::vector<Ref<GameObject>> tree;
  VisitTree(false, [&](const GameObject& go) {
    tree.emplace_back(const_cast<GameObject*>(&go));
    return true;
  });
  bool any = false;
  for (auto& go : tree)
    if (go && go->SendMessage(operation)) any = true;
  return any;
}

// Looks for the last segment among all active objects, then checks the parents upwards. "GUI/Cam"
// finds a "Cam" directly under a "GUI" at any depth, while "/GUI/Cam" also needs "GUI" to be a
// root. The first match in the engine's list wins, and a name that contains a slash can't be
// found.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  Engine* e = Engine::CurrentOrNull();
  if (!e || nameOrPath.empty()) return nullptr;
  bool fromRoot = nameOrPath.front() == '/';
  auto parts = SplitPath(nameOrPath);
  if (parts.empty()) return nullptr;
  for (const auto& goPtr : e->objects()) {
    GameObject* go = goPtr.get();
    if (go->IsDestroying() || !go->activeInHierarchy() || go->name() != parts.back()) continue;
    // Check the ancestors against the earlier segments.
    const Transform* t = go->transform();
    bool match = true;
    // Climbs one parent per earlier segment: with two segments it runs once, for i = 0, and with
    // one segment not at all.
    for (size_t i = parts.size() - 1; i-- > 0;) {
      t = t->parent();
      if (!t || t->gameObject()->name() != parts[i]) {
        match = false;
        break;
      }
    }
    // Here t stands at the object that matched the first segment, so a leading slash requires it
    // to have no parent.
    if (match && fromRoot && t->parent()) match = false;
    if (match) return go;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  for (const auto& go : e->objects())
    if (!go->IsDestroying() && go->activeInHierarchy() && go->CompareTag(tag)) return go.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  if (Engine* e = Engine::CurrentOrNull())
    for (const auto& go : e->objects())
      if (!go->IsDestroying() && go->activeInHierarchy() && go->CompareTag(tag)) out.push_back(go.get());
  return out;
}

void GameObject::VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const {
  VisitTreeImpl(includeInactive, fn);
}

// True means carry on and false ends the entire walk, as each level passes it up. A skipped
// inactive subtree therefore returns true, or its siblings would be missed.
bool GameObject::VisitTreeImpl(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const {
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!fn(*this)) return false;
  for (Transform* c : transform_->children())
    if (!c->gameObject()->VisitTreeImpl(includeInactive, fn)) return false;
  return true;
}

// --- Behaviour ----------------------------------------------------------------------------------

const Operations& Behaviour::operations() const {
  // A static, because callers get a reference that must stay valid after the return.
  static const Operations none;
  return none;
}

void Behaviour::set_enabled(bool value) {
  if (enabled_ == value) return;
  // The new value is recorded even when the function returns early below. While the object is
  // inactive, under construction or not yet awoken, only the flag changes and neither engine call
  // is made.
  enabled_ = value;
  Engine::NoteSearchableChange(*this);
  Engine& e = Engine::Current();
  if (!gameObject()->activeInHierarchy() || e.constructing() || !awoken_) return;
  if (value)
    e.EnableBehaviour(this);
  else
    e.DisableBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(this, std::move(routine)); }

RoutineHandle Behaviour::StartRoutine(std::string_view operationName) {
  const auto* call = operations().FindRoutine(operationName);
  if (!call) {
    Log::Error("Routine '", operationName, "' couldn't be started: no such operation on '", name(), "'");
    return {};
  }
  // The name goes along with the routine, since StopRoutine by name hands the engine the same text
  // to stop it.
  return Engine::Current().StartRoutine(this, (*call)(*this), std::string(operationName));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { Engine::Current().StopRoutine(handle); }
void Behaviour::StopRoutine(std::string_view operationName) {
  Engine::Current().StopRoutines(this, operationName, false);
}
void Behaviour::StopAllRoutines() { Engine::Current().StopRoutines(this); }

// A plain operation wins over a routine of the same name. A routine counts as handled once it is
// started, not when it finishes.
bool Behaviour::CallOperation(std::string_view name) {
  if (const auto* call = operations().Find(name)) {
    (*call)(*this);
    return true;
  }
  if (const auto* routine = operations().FindRoutine(name)) {
    Engine::Current().StartRoutine(this, (*routine)(*this), std::string(name));
    return true;
  }
  return false;
}

// Passes -1 as the rate, which InvokeRepeating can't do by way of a negative argument because it
// raises those to 0; a rate of -2 still repeats.
void Behaviour::Invoke(std::string_view name, float delay) {
  Engine::Current().Invoke(this, std::string(name), delay, -1.0f);
}
void Behaviour::InvokeRepeating(std::string_view name, float delay, float rate) {
  Engine::Current().Invoke(this, std::string(name), delay, std::max(rate, 0.0f));
}
void Behaviour::CancelInvoke() { Engine::Current().CancelInvoke(this, {}); }
// An empty name is ignored, because the engine call with an empty name is the one that cancels
// everything.
void Behaviour::CancelInvoke(std::string_view name) {
  if (!name.empty()) Engine::Current().CancelInvoke(this, name);
}
bool Behaviour::IsInvoking(std::string_view name) const { return Engine::Current().IsInvoking(this, name); }
bool Behaviour::IsInvoking() const { return Engine::Current().IsInvoking(this, {}); }

// --- Transform ----------------------------------------------------------------------------------

void Transform::MarkDirty() {
  hasChanged = true;
  ++version_;
  dirty_ = true;
  // Walk on even when dirty: a child's hasChanged may have been cleared since.
  for (Transform* c : children_) c->MarkDirty();
}

// The parent is brought up to date first, since its world values feed this one. The world scale is
// a plain product per component: 2 under a parent of 3 gives 6. The cached inverse belongs to the
// old matrix, so it is dropped here.
void Transform::UpdateWorld() const {
  if (!dirty_) return;
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    parent_->UpdateWorld();
    world_ = parent_->world_ * local;
    worldRotation_ = (parent_->worldRotation_ * localRotation_).normalized();
    worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldInverseKnown_ = false;
  dirty_ = false;
}

void Transform::set_localPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::set_localRotation(Quaternion q) {
  localRotation_ = q.normalized();
  MarkDirty();
}
void Transform::set_localScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

Vector3 Transform::position() const {
  UpdateWorld();
  return world_.GetPosition();
}
// The world position is taken into the parent's space, because only local values are stored;
// set_rotation does the same with the parent's inverse rotation.
void Transform::set_position(Vector3 p) {
  set_localPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}
Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}
void Transform::set_rotation(Quaternion q) {
  set_localRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}
Vector3 Transform::lossyScale() const {
  UpdateWorld();
  return worldScale_;
}
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  set_position(p);
  set_rotation(q);
}
const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return world_;
}
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  // Exact inverse of TRS when the scale has no zero component.
  UpdateWorld();
  // An unscaled root only rotates and moves, so undoing those two steps avoids a matrix inversion.
  // Other cases compute the inverse once and keep it until UpdateWorld next rebuilds the matrix.
  if (!parent_ && localScale_ == Vector3::one()) return worldRotation_.Inverse() * (p - world_.GetPosition());
  if (!worldInverseKnown_) {
    worldInverse_ = world_.inverse();
    worldInverseKnown_ = true;
  }
  return worldInverse_.MultiplyPoint3x4(p);
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
  set_position(position() + (worldSpace ? delta : TransformDirection(delta)));
}

// Multiplying on the left turns about the world axes, on the right about the object's own.
void Transform::Rotate(Vector3 euler, bool worldSpace) {
  Quaternion q = Quaternion::Euler(euler);
  if (worldSpace)
    set_rotation(q * rotation());
  else
    set_localRotation(localRotation_ * q);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // The check keeps the tree free of cycles, on which the loops in root() and IsChildOf and the
  // walk in MarkDirty would never end.
  if (parent == this || (parent && parent->IsChildOf(this))) {
    Log::Error("Can't parent '", name(), "' under its own descendant");
    return;
  }
  // World values must be read before the relink, as afterwards they would be computed from the new
  // parent.
  Vector3 wp;
  Quaternion wr;
  Vector3 ws;
  if (worldPositionStays) {
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  dirty_ = false;  // force the walk below to reach every descendant
  MarkDirty();
  if (worldPositionStays) {
    set_position(wp);
    set_rotation(wr);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // Turns the old world scale into a local one: 6 under a parent scale of 2 becomes 3. A zero
    // parent scale can't be divided out, so the world value is kept as it is.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    set_localScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
  Engine& e = Engine::Current();
  e.RefreshActive(gameObject(), !e.constructing());
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Walks down one level per segment, taking the first child with that name, active or not. A path
// without segments gives null, not this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  for (std::string_view part : SplitPath(path)) {
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
  }
  return t == this ? nullptr : const_cast<Transform*>(t);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  // Roots have no parent list, so their place is counted in the engine's list of root objects,
  // with 0 when it isn't there.
  if (!parent_) {
    int i = 0;
    for (GameObject* r : Engine::Current().RootObjects()) {
      if (r->transform() == this) return i;
      ++i;
    }
    return 0;
  }
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  // The transform is taken out before clamping, so the limit is the count of the others: moving A
  // to 3 in A, B, C clamps to 2 and gives B, C, A.
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
  // SetParent erases each child from children_, so the loop needs a copy.
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace engine
