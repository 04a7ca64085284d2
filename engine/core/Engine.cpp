/*
 * Runs a tree of game objects frame by frame and owns them, along with their routines, timed calls
 * and queued destruction. Step is the hub: it advances the static Time state, then runs starts,
 * fixed steps, updates, invokes, routines, late updates and rendering, and frees objects only near
 * the end. Attaching a behaviour puts it in several lists of raw pointers, and freeing it sets
 * those slots to null instead of erasing them, so a pass that is walking a list by index keeps its
 * place. Hooks may create, disable or destroy almost anything, hence the copied lists, the Ref
 * handles checked after calls, and the flags set before each hook runs.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StopSignal.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

// Monotonic seconds from an arbitrary start, so only differences mean anything. Changing the
// system clock doesn't make them jump.
double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Engines nest: the newest becomes current and remembers the one before. They must be destroyed in
// reverse order of creation, or the destructor would restore a pointer to an engine that is
// already gone. The time is static, so creating an engine restarts it for all readers.
Engine::Engine(EngineOptions options) : options_(options), previous_(g_current) {
  g_current = this;
  NoteSearchableChange();
  Time::s_ = Time::State{};
  wallStart_ = WallSeconds();
}

// Each pass destroys the roots that exist at its start; objects made by their hooks fall to the
// next pass. The limit of eight keeps hooks that always make new objects from looping forever.
// Systems are popped from the back, so a later one may still use an earlier one while it is torn
// down.
Engine::~Engine() {
  // Everything goes, survivors included, with their destroy hooks; systems outlive components.
  // Handles, not raw pointers: a destroy hook may free other roots or make new objects.
  for (int pass = 0; pass < 8 && !objects_.empty(); ++pass) {
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : RootObjects()) roots.emplace_back(root);
    for (auto& root : roots)
      if (root) DestroyNow(root.get());
  }
  // FreeObject only cuts the links to the components; OnDisable and OnDestroy don't run for these.
  for (auto& go : objects_) FreeObject(go.get());  // what hooks kept making
  objects_.clear();  // before the systems, which their components may still reach
  routines_.clear();
  while (!systems_.empty()) systems_.pop_back();
  g_current = previous_;
  NoteSearchableChange();  // searches now look into the engine before, if any
}

// Precondition: an engine exists. Callers that can't be sure use CurrentOrNull.
Engine& Engine::Current() {
  assert(g_current && "no engine running");
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

// Gives a number that changes whenever a component matching the test may have changed. With the
// counter at 7, the first call for a test stores and returns 8; a change to a component that
// doesn't match moves the counter to 9 but this call still returns 8; a matching change then makes
// it 10.
uint64_t Engine::searchVersion(TypeTest test) {
  for (const SearchWatch& w : searchWatches_)
    if (w.test == test) return w.version;
  // Unwatched until now: anything may have changed.
  searchWatches_.push_back({test, ++searchVersion_});
  return searchVersion_;
}

void Engine::NoteSearchableChange() {
  ++searchVersion_;
  for (SearchWatch& w : searchWatches_) w.version = searchVersion_;
}

void Engine::NoteSearchableChange(const Component& c) {
  ++searchVersion_;
  for (SearchWatch& w : searchWatches_)
    if (w.test(c)) w.version = searchVersion_;
}

// --- Frame ------------------------------------------------------------------------------------

namespace {
// A signal handler may write this type, and Request does nothing but store. Zero means no stop was
// asked for. The value outlives the engine that acted on it, so another engine in the same process
// also quits on its first Step unless Request(0) comes first.
volatile std::sig_atomic_t stopSignal = 0;
}  // namespace

void stop_signal::Request(int signal) { stopSignal = signal; }
int stop_signal::Received() { return static_cast<int>(stopSignal); }

void Engine::Step(float frameSeconds) {
  // Asked to stop from outside: quit instead of this frame; the loops end on quitRequested().
  if (stop_signal::Received() != 0 && !quitRequested_) {
    Quit();
    return;
  }
  inFrame_ = true;
  Time::State& t = Time::s_;
  // A negative frame time counts as zero, so time never runs backwards.
  frameSeconds = std::max(frameSeconds, 0.0f);
  t.frameCount += 1;
  t.unscaledDeltaTime = frameSeconds;
  t.unscaledTime += frameSeconds;
  t.realtime = options_.manualClock ? t.realtime + frameSeconds : WallSeconds() - wallStart_;
  // The cap comes before the scale. A frame of 0.5 s with a maximum of 0.25 and a scale of 0.5
  // gives a deltaTime of 0.125, while unscaledDeltaTime stays 0.5.
  t.deltaTime = std::min(frameSeconds, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;

  for (auto& s : systems_) s->OnFrameBegin();
  SceneManager::Tick();

  RunStarts();
  RunFixedSteps();
  // Again, for behaviours enabled during the fixed steps: RunHook skips whatever hasn't started,
  // so without this they would miss this frame's Update.
  RunStarts();

  RunHook(kUpdateHook, Behaviour::kUpdate, &Behaviour::Update);
  RunInvokes();
  RunRoutines(RoutineWait::NextFrame);
  for (auto& s : systems_) s->OnAfterUpdate();

  RunHook(kLateUpdateHook, Behaviour::kLateUpdate, &Behaviour::LateUpdate);

  for (auto& s : systems_) s->OnRender();
  RunRoutines(RoutineWait::EndOfFrame);
  FlushDestroys();
  if (pendingSceneLoad_) {
    // Moved out and cleared before the call, so a load requested from inside this one is kept for
    // the next frame instead of being overwritten. Queued destroys have already been flushed, and
    // inFrame_ reads false while the load runs.
    auto load = std::move(pendingSceneLoad_);
    pendingSceneLoad_ = nullptr;
    inFrame_ = false;
    load();
    inFrame_ = true;
  }
  CompactBehaviours();
  for (auto& s : systems_) s->OnFrameEnd();
  inFrame_ = false;
}

void Engine::StepFrames(int frames, float frameSeconds) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(frameSeconds);
}

// Tests the predicate before each frame and once after the last, so with maxFrames 0 it is still
// tested once and no frame runs.
bool Engine::StepUntil(const std::function<bool()>& predicate, int maxFrames, float frameSeconds) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Step(frameSeconds);
  }
  return predicate();
}

// Turns the variable frame time into steps of fixed length and carries the rest over. With a step
// of 0.02, a deltaTime of 0.05 runs two steps and leaves about 0.01 for the next frame.
void Engine::RunFixedSteps() {
  Time::State& t = Time::s_;
  fixedAccumulator_ += t.deltaTime;
  // Never more steps in one frame than the longest frame allows, so a stall can't spiral.
  const int maxSteps = std::max(1, static_cast<int>(std::ceil(t.maximumDeltaTime * std::max(t.timeScale, 1.0f) /
                                                               t.fixedDeltaTime)));
  int steps = 0;
  // The small tolerance lets a sum that rounding left just short of a full step still count as
  // one. With a maximum of 0.25, a scale of 1 and a step of 0.02, the limit is 12.5 rounded up, so
  // 13 steps.
  while (fixedAccumulator_ + 1e-7 >= t.fixedDeltaTime && steps < maxSteps) {
    fixedAccumulator_ -= t.fixedDeltaTime;
    ++steps;
    t.inFixedStep = true;
    t.fixedTime += t.fixedDeltaTime;
    t.fixedSteps += 1;
    RunHook(kFixedUpdateHook, Behaviour::kFixedUpdate, &Behaviour::FixedUpdate);
    for (auto& s : systems_) s->OnFixedStep(t.fixedDeltaTime);
    RunRoutines(RoutineWait::FixedStep);
    t.inFixedStep = false;
  }
  // At the limit the backlog is cut to one step at most; time beyond that is dropped, not caught
  // up later.
  if (steps == maxSteps) fixedAccumulator_ = std::min(fixedAccumulator_, static_cast<double>(t.fixedDeltaTime));
}

// Visits the behaviours by index while their hooks may attach or free others. New ones are
// appended past count and freed ones become null, so no index shifts. One that is disabled or not
// yet started keeps its slot and is looked at again in the next pass.
void Engine::RunHook(int hook, unsigned bit, void (Behaviour::*call)()) {
  // Those attached during the pass wait for the next one, as they always did.
  std::vector<Behaviour*>& list = hooks_[static_cast<size_t>(hook)];
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i];
    if (!b) continue;
    if (b->overrides_ & bit) {
      if (!b->started_ || !b->isActiveAndEnabled()) continue;
      (b->*call)();
      // The hook may have freed it (and nulled the slot), or been the base's, which clears the bit.
      if (list[i] != b || (b->overrides_ & bit)) continue;
    }
    list[i] = nullptr;  // the class has no such hook: never visited again
    behavioursDirty_ = true;
  }
}

// The size is read afresh each round, so behaviours enabled by a Start get their own Start in the
// same pass. A disabled entry is dropped with the list, but EnableBehaviour queues it again later
// because started_ is still false. That can queue a behaviour twice, and the started_ check makes
// the second entry harmless.
void Engine::RunStarts() {
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i];
    if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
    b->started_ = true;
    b->Start();
  }
  pendingStart_.clear();
}

// Works on a copy made of handles, since a hook may attach behaviours, which can move the list, or
// free ones still to come.
void Engine::SetApplicationPaused(bool paused) {
  std::vector<Ref<Behaviour>> all(behaviours_.begin(), behaviours_.end());
  for (auto& b : all)
    if (b && b->isActiveAndEnabled()) b->OnApplicationPause(paused);
}

// The flag is set first, so a hook that calls Quit again returns at once. Disabled behaviours are
// told too, provided they were awakened.
void Engine::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  std::vector<Ref<Behaviour>> all(behaviours_.begin(), behaviours_.end());
  for (auto& b : all)
    if (b && b->awoken_) b->OnApplicationQuit();
}

// --- Objects ----------------------------------------------------------------------------------

GameObject* Engine::NewGameObject(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = go.get();
  go->transform_ = transform.get();
  go->components_.push_back(std::move(transform));
  GameObject* raw = go.get();
  objects_.push_back(std::move(go));
  // The cached active flag must follow the parent: below an inactive parent, OnAttached would
  // otherwise awaken behaviours straight away.
  if (parent) {
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
    raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  }
  return raw;
}

// For a root, activeSelf is the whole answer, as no parent can switch it off. The pointers are
// plain ones, good only until an object is freed.
std::vector<GameObject*> Engine::RootObjects(bool includeInactive) const {
  std::vector<GameObject*> out;
  for (const auto& go : objects_)
    if (!go->transform()->parent() && (includeInactive || go->activeSelf())) out.push_back(go.get());
  return out;
}

void Engine::OnAttached(Component* c) {
  NoteSearchableChange(*c);
  auto* b = dynamic_cast<Behaviour*>(c);
  if (!b) return;
  behaviours_.push_back(b);
  // Added to every hook list whatever the class overrides; RunHook drops it from those it doesn't
  // need on the first visit after it has started.
  for (auto& list : hooks_) list.push_back(b);
  // While a tree is under construction, Awake and OnEnable wait for EndConstruction, so they don't
  // run on a half-built tree.
  if (constructing_ > 0) {
    constructedBehaviours_.emplace_back(b);
    return;
  }
  // Under an inactive object nothing runs yet; RefreshActive awakens the behaviour once the object
  // becomes active.
  if (!c->gameObject()->activeInHierarchy()) return;
  Awaken(b);
  // Both flags are read after Awake, which may have disabled the behaviour or deactivated its
  // object.
  if (b->enabled_ && b->gameObject()->activeInHierarchy()) EnableBehaviour(b);
}

void Engine::Awaken(Behaviour* b) {
  if (b->awoken_) return;
  b->awoken_ = true;
  b->Awake();
}

// enabledCalled_ pairs each OnEnable with one OnDisable. Start is only queued here, and only if it
// never ran, so enabling a behaviour again later gives OnEnable without a second Start.
void Engine::EnableBehaviour(Behaviour* b) {
  if (b->enabledCalled_ || b->IsDestroying()) return;
  b->enabledCalled_ = true;
  if (!b->started_) pendingStart_.push_back(b);
  b->OnEnable();
}

void Engine::DisableBehaviour(Behaviour* b) {
  if (!b->enabledCalled_) return;
  b->enabledCalled_ = false;
  b->OnDisable();
  StopRoutines(b);
}

// Lists a parent before its children, an order RefreshActive depends on.
void Engine::CollectTree(GameObject* go, std::vector<GameObject*>& out) const {
  out.push_back(go);
  for (Transform* c : go->transform()->children()) CollectTree(c->gameObject(), out);
}

// All flags of the subtree are settled before the first hook runs, so a hook never sees it half
// updated. With runHooks false only the flags change.
void Engine::RefreshActive(GameObject* go, bool runHooks) {
  // Recompute the cached in-hierarchy flag of the subtree; run the hooks of what changed.
  std::vector<GameObject*> tree;
  CollectTree(go, tree);
  std::vector<std::pair<Ref<GameObject>, bool>> changed;
  for (GameObject* g : tree) {
    Transform* p = g->transform()->parent();
    // The parent comes earlier in the tree list, so its flag is already the new one. Switching on
    // a root also switches on a child whose activeSelf_ is true; a child with activeSelf_ false
    // stays off, shields everything below it and gets no hooks.
    bool now = g->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (now != g->activeInHierarchy_) {
      g->activeInHierarchy_ = now;
      changed.emplace_back(g, now);
      for (const auto& c : g->components_) NoteSearchableChange(*c);
    }
  }
  if (!runHooks) return;
  for (auto& [g, now] : changed) {
    if (!g || g->activeInHierarchy_ != now) continue;  // changed again by an earlier hook
    std::vector<Ref<Behaviour>> list;
    for (const auto& c : g->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
    for (auto& b : list) {
      if (!b || b->gameObject()->activeInHierarchy_ != now) continue;
      if (now) {
        Awaken(b.get());
        if (b && b->enabled_ && b->gameObject()->activeInHierarchy_) EnableBehaviour(b.get());
      } else {
        DisableBehaviour(b.get());
      }
    }
  }
}

void Engine::EndConstruction(GameObject* root) {
  (void)root;
  // Constructions nest, and only the end of the outermost one runs the hooks. The counter is zero
  // by then, so behaviours attached by those hooks awaken at once in OnAttached.
  if (--constructing_ > 0) return;
  // Taken out first, because a hook may start and end another construction that uses the same
  // member.
  auto list = std::move(constructedBehaviours_);
  constructedBehaviours_.clear();
  for (auto& b : list) {
    if (!b || !b->gameObject()->activeInHierarchy()) continue;
    Awaken(b.get());
    if (b && b->enabled_ && b->gameObject()->activeInHierarchy()) EnableBehaviour(b.get());
  }
}

// --- Destruction ------------------------------------------------------------------------------

void Engine::RequestDestroy(Object* o, float delay) {
  // A second request is ignored, as is one for anything inside a tree already marked below.
  if (!o || o->destroying_) return;
  if (dynamic_cast<Transform*>(o)) {
    Log::Error("A transform can't be destroyed; destroy its game object instead");
    return;
  }
  // A delayed object isn't marked yet and counts as alive until FlushDestroys finds it due and
  // calls back here with no delay.
  if (delay > 0.0f) {
    delayedDestroys_.push_back({Ref<Object>(o), Time::timeAsDouble() + delay});
    return;
  }
  o->destroying_ = true;
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    for (GameObject* g : tree) {
      g->destroying_ = true;
      for (const auto& c : g->components_) c->destroying_ = true;  // no longer alive either
    }
  }
  // Marking is immediate, but the hooks and the freeing wait for FlushDestroys.
  destroyQueue_.emplace_back(o);
}

void Engine::FlushDestroys() {
  const double now = Time::timeAsDouble();
  for (auto& d : delayedDestroys_)
    if (d.object && d.due <= now) {
      RequestDestroy(d.object.get(), 0.0f);
      d.object.reset();
    }
  delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                        [](const DelayedDestroy& d) { return !d.object; }),
                         delayedDestroys_.end());
  // Destroy hooks may destroy more; loop until quiet.
  while (!destroyQueue_.empty()) {
    // Swapped out so that requests made by hooks go into a fresh queue instead of growing the one
    // being walked.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : queue)
      if (Object* o = ref.get()) DestroyNow(o);
  }
}

// Destroys at once, in stages: OnDisable for the whole tree, then OnDestroy, then detaching and
// freeing. Hooks can free any part of it on the way, so each stage checks its handles again.
void Engine::DestroyNow(Object* o) {
  if (!o) return;
  o->destroying_ = true;
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    Ref<GameObject> keep(go);
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    std::vector<Ref<Behaviour>> all;
    for (GameObject* g : tree) {
      g->destroying_ = true;
      for (const auto& c : g->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) all.emplace_back(b);
    }
    for (auto& b : all)
      if (b) DisableBehaviour(b.get());
    for (auto& b : all)
      if (b && b->awoken_) {
        // Cleared before the hook, so a nested DestroyNow on the same object can't run OnDestroy
        // twice.
        b->awoken_ = false;
        b->OnDestroy();
      }
    if (!keep) return;  // freed by a hook
    // Detach the root, then free the subtree.
    if (Transform* p = go->transform()->parent()) {
      auto& sib = p->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), go->transform()), sib.end());
      go->transform()->parent_ = nullptr;
    }
    tree.clear();
    // Collected again because the hooks may have added or freed children, which leaves the first
    // list out of date.
    CollectTree(go, tree);
    for (GameObject* g : tree) FreeObject(g);
    const std::unordered_set<GameObject*> doomed(tree.begin(), tree.end());
    // Ownership moves here first, so objects_ is free of null entries before any destructor runs;
    // RootObjects reads its entries without a null check.
    std::vector<std::unique_ptr<GameObject>> dying;
    for (auto& owned : objects_)
      if (owned && doomed.count(owned.get())) dying.push_back(std::move(owned));
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    dying.clear();
    return;
  }
  auto* c = dynamic_cast<Component*>(o);
  // A transform alone is left in place; it goes with its game object.
  if (!c || dynamic_cast<Transform*>(c)) return;
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    DisableBehaviour(b);
    Ref<Behaviour> keep(b);
    if (b->awoken_) {
      b->awoken_ = false;
      b->OnDestroy();
    }
    if (!keep) return;
  }
  GameObject* go = c->gameObject();
  // Must come before the component is deleted, since the systems are handed the live pointer.
  FreeComponent(c);
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) {
    std::unique_ptr<Component> dying = std::move(*it);
    list.erase(it);
  }
}

void Engine::FreeObject(GameObject* go) {
  for (const auto& c : go->components_) FreeComponent(c.get());
}

// Removes every trace of a component but doesn't delete it; that is left to the caller. Slots are
// nulled, not erased, because RunHook or RunStarts may be in the middle of these lists.
void Engine::FreeComponent(Component* c) {
  for (auto& s : systems_) s->OnComponentDestroyed(c);
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    StopRoutines(b);
    // An empty name matches every pending invoke of the behaviour.
    CancelInvoke(b, {});
    for (auto& slot : behaviours_)
      if (slot == b) slot = nullptr;
    for (auto& list : hooks_)
      for (auto& slot : list)
        if (slot == b) slot = nullptr;
    for (auto& slot : pendingStart_)
      if (slot == b) slot = nullptr;
    behavioursDirty_ = true;
  }
}

// Must not run during a hook pass: erasing shifts later entries down, and the pass would skip
// some. Step calls it once the hooks are done. pendingStart_ needs no such care, as RunStarts
// clears it.
void Engine::CompactBehaviours() {
  if (!behavioursDirty_) return;
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
  for (auto& list : hooks_) list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  behavioursDirty_ = false;
}

void Engine::DestroySceneObjects() {
  for (GameObject* root : RootObjects())
    if (!root->dontDestroyOnLoad_) DestroyNow(root);
  delayedDestroys_.clear();
}

// --- Routines ---------------------------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Behaviour* owner, Routine routine, std::string name) {
  if (!routine.valid()) return {};
  if (!owner || !owner->isActiveAndEnabled() || owner->IsDestroying()) {
    Log::Warning("Routine couldn't be started because '", owner ? owner->name() : std::string("?"),
                 "' is inactive or destroyed");
    return {};
  }
  auto runner = std::make_shared<detail::RoutineRunner>();
  runner->root = routine.release();
  runner->root.promise().runner = runner.get();
  runner->current = runner->root;
  runner->owner = owner;
  runner->name = std::move(name);
  runner->id = nextRoutineId_++;
  // Listed before the first Resume, which runs the routine at once up to its first wait. A stop
  // requested from within that stretch can then find it; it only sets the flag, and the check
  // after Resume frees the coroutine.
  routines_.push_back(runner);
  Resume(*runner);
  if (runner->finished || runner->stopped) {
    runner->root.destroy();
    runner->root = {};
    routines_.erase(std::remove(routines_.begin(), routines_.end(), runner), routines_.end());
  }
  return RoutineHandle(runner);
}

// The wait is reset before resuming, so one left over from the last suspension can't apply again.
// running tells the stop functions not to destroy a coroutine that is still executing.
void Engine::Resume(detail::RoutineRunner& r) {
  r.running = true;
  r.wait = RoutineWait::None;
  r.condition = nullptr;
  r.current.resume();
  r.running = false;
  if (r.root.done()) r.finished = true;
}

void Engine::RunRoutines(RoutineWait phase) {
  const int frame = Time::frameCount();
  const long long step = Time::fixedStepCount();
  // Routines started during this pass lie beyond count and wait for a later one.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    std::shared_ptr<detail::RoutineRunner> r = routines_[i];
    if (r->stopped || r->finished || r->running) continue;
    if (!r->owner) {
      r->stopped = true;
      continue;
    }
    bool due = false;
    switch (r->wait) {
      case RoutineWait::None: due = phase == RoutineWait::NextFrame; break;
      // The frame check stops a routine from resuming in the frame it suspended in: suspended in
      // frame 10, it continues in frame 11 at the earliest. EndOfFrame has no such check, so a
      // wait begun in an Update ends in the same frame.
      case RoutineWait::NextFrame: due = phase == RoutineWait::NextFrame && r->frameSuspended < frame; break;
      case RoutineWait::Seconds:
        due = phase == RoutineWait::NextFrame && r->frameSuspended < frame && Time::timeAsDouble() >= r->until;
        break;
      case RoutineWait::Realtime:
        due = phase == RoutineWait::NextFrame && r->frameSuspended < frame && Time::realtimeAsDouble() >= r->until;
        break;
      case RoutineWait::Condition:
        due = phase == RoutineWait::NextFrame && r->frameSuspended < frame &&
              (!r->condition || r->condition() == r->conditionValue);
        break;
      case RoutineWait::EndOfFrame: due = phase == RoutineWait::EndOfFrame; break;
      case RoutineWait::FixedStep: due = phase == RoutineWait::FixedStep && r->fixedStepSuspended < step; break;
    }
    if (due) Resume(*r);
  }
  // Free what finished or was stopped.
  for (auto& r : routines_) {
    if ((r->finished || r->stopped) && !r->running) {
      if (r->root) r->root.destroy();
      r->root = {};
    }
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->root; }),
                  routines_.end());
}

// A coroutine that is running now, perhaps the very one making this call, is only marked; its
// frame is destroyed after it has suspended or finished.
void Engine::StopRoutines(Behaviour* owner, std::string_view name, bool all) {
  for (auto& r : routines_) {
    if (r->owner.get() != owner || r->stopped || r->finished) continue;
    if (!all && r->name != name) continue;
    r->stopped = true;
    if (!r->running && r->root) {
      r->root.destroy();
      r->root = {};
    }
  }
  // Freed entries are dropped on the next routine pass.
}

void Engine::StopRoutine(const RoutineHandle& handle) {
  auto r = handle.lock();
  if (!r || r->stopped || r->finished) return;
  r->stopped = true;
  if (!r->running && r->root) {
    r->root.destroy();
    r->root = {};
  }
}

// --- Invokes ----------------------------------------------------------------------------------

void Engine::Invoke(Behaviour* owner, std::string name, float delay, float repeat) {
  // Needs a valid owner. The name must be a known operation or routine now, so a wrong one is
  // reported here and not when it falls due.
  if (!owner->operations().Find(name) && !owner->operations().FindRoutine(name)) {
    Log::Error("Trying to Invoke method: '", owner->name(), ".", name, "' couldn't be called.");
    return;
  }
  invokes_.push_back({Ref<Behaviour>(owner), std::move(name), Time::timeAsDouble() + std::max(delay, 0.0f), repeat});
}

void Engine::RunInvokes() {
  const double now = Time::timeAsDouble();
  const size_t count = invokes_.size();
  for (size_t i = 0; i < count && i < invokes_.size(); ++i) {
    if (invokes_[i].cancelled) continue;
    if (!invokes_[i].owner) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (invokes_[i].due > now) continue;
    // Copies, because the call below may grow invokes_ and move its entries.
    Ref<Behaviour> owner = invokes_[i].owner;
    std::string name = invokes_[i].name;
    // A negative repeat means once. Otherwise the next time counts from the due time, not from
    // now, so late frames cause no drift: due at 1.0 with a repeat of 0.5 and run at 1.2, it is
    // next due at 1.5. Each entry runs at most once a frame, and a repeat of zero becomes one
    // fixed step. Settled before the call, so the operation can still cancel its own repeats.
    if (invokes_[i].repeat < 0.0f)
      invokes_[i].cancelled = true;
    else
      invokes_[i].due += std::max(invokes_[i].repeat, Time::fixedDeltaTime());
    owner->CallOperation(name);  // may add invokes: index access only from here on
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const PendingInvoke& p) { return p.cancelled; }),
                 invokes_.end());
}

// Only marks the entries, as RunInvokes may be walking the list and erases them at its end.
// IsInvoking therefore has to skip cancelled ones.
void Engine::CancelInvoke(Behaviour* owner, std::string_view name) {
  for (auto& p : invokes_)
    if (p.owner.get() == owner && (name.empty() || p.name == name)) p.cancelled = true;
}

bool Engine::IsInvoking(const Behaviour* owner, std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) {
    return !p.cancelled && p.owner.get() == owner && (name.empty() || p.name == name);
  });
}

}  // namespace engine
