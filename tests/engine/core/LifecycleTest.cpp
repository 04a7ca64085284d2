/*
 * Drives the engine frame by frame and checks when component hooks run, when destroyed objects go
 * away, and how time scale, templates, scenes, named operations and transforms behave.
 * HookRecorder components append "name:Hook" lines to one shared Journal, which the tests compare
 * as a whole or count entries in. Leftover lines would spoil those comparisons, so the journal is
 * emptied before a test body relies on it. Most tests use the engine of the WorldTest fixture,
 * while the shutdown test owns a TestWorld so that it can restart the engine itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::HookRecorder;
using testing_support::Journal;

namespace {

class LifecycleTest : public testing_support::WorldTest {
 protected:
  void SetUp() override { Journal().clear(); }
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndOnEnableAtCreationStartBeforeFirstUpdate) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<HookRecorder>("a");
  EXPECT_EQ(Journal(), (Lines{"a:Awake", "a:OnEnable"}));
  // Creation has already run Awake and OnEnable. Start waits for this first frame and comes just
  // ahead of its Update.
  engine.Step(0.02f);
  EXPECT_EQ(Journal(), (Lines{"a:Awake", "a:OnEnable", "a:Start", "a:Update"}));
}

TEST_F(LifecycleTest, InactiveObjectIsAwakenedOnFirstActivationAndGetsNoUpdate) {
  GameObject* parent = GameObject::Create("p");
  // The parent is switched off before the child exists, so the child is inactive from birth and
  // even its Awake is held back.
  parent->SetActive(false);
  GameObject* child = GameObject::Create("c", parent->transform());
  auto* rec = child->AddComponent<HookRecorder>("c");
  engine.StepFrames(3);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(rec->updates, 0);
  EXPECT_FALSE(child->activeInHierarchy());

  // Activation runs Awake and OnEnable inside this call, before any frame is stepped. Start is
  // still to come with the next frame.
  parent->SetActive(true);
  EXPECT_EQ(Journal(), (Lines{"c:Awake", "c:OnEnable"}));
  engine.Step(0.02f);
  EXPECT_EQ(rec->updates, 1);

  parent->SetActive(false);
  EXPECT_EQ(Journal().back(), "c:OnDisable");
  engine.StepFrames(2);
  EXPECT_EQ(rec->updates, 1);
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdateAndRestartsWithoutSecondStart) {
  auto* rec = GameObject::Create("a")->AddComponent<HookRecorder>("a");
  engine.Step(0.02f);
  rec->set_enabled(false);
  engine.StepFrames(3);
  EXPECT_EQ(rec->updates, 1);
  rec->set_enabled(true);
  engine.Step(0.02f);
  EXPECT_EQ(rec->updates, 2);
  // Start runs once in a component's life, while OnEnable runs at creation and again when the
  // behaviour is switched back on.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:Start"), 1);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:OnEnable"), 2);
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndHandlesReadNull) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent->transform());
  auto* rec = child->AddComponent<HookRecorder>("c");
  // The three references cover the destroyed root, a component on its child and the child's
  // transform, so the whole subtree is checked.
  Ref<GameObject> parentRef(parent);
  Ref<HookRecorder> recRef(rec);
  Ref<Transform> childTransform(child->transform());

  // Asks for the destroy from inside Update, in the middle of a frame, and looks at the target
  // straight away. Clearing the target afterwards limits this to one request.
  struct Killer : Behaviour {
    GameObject* target = nullptr;
    bool sawAliveAfterDestroy = false;
    void Update() override {
      if (!target) return;
      Object::Destroy(target);
      Ref<GameObject> t(target);
      // For the rest of the frame the reference still yields the pointer, yet IsAlive already
      // reports false.
      sawAliveAfterDestroy = t.get() != nullptr && !IsAlive(t);
      target = nullptr;
    }
  };
  auto* killer = GameObject::Create("k")->AddComponent<Killer>();
  killer->target = parent;
  engine.Step(0.02f);

  EXPECT_TRUE(killer->sawAliveAfterDestroy) << "present but not alive until the frame ends";
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(recRef);
  EXPECT_FALSE(childTransform) << "children go with their parent";
  EXPECT_EQ(Journal().back(), "c:OnDestroy");
  // The one object left is the killer's own; the parent and its child are gone from the engine's
  // list.
  EXPECT_EQ(engine.objects().size(), 1u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
  Ref<GameObject> go(GameObject::Create("a"));
  Object::Destroy(go.get(), 0.5f);
  engine.StepFrames(20, 0.02f);  // 0.4 s
  EXPECT_TRUE(go);
  // These six frames bring the total to 26 * 0.02 = 0.52 s, just past the delay of 0.5 s.
  engine.StepFrames(6, 0.02f);
  EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, ComponentDestroyLeavesObject) {
  GameObject* go = GameObject::Create("a");
  Ref<HookRecorder> rec(go->AddComponent<HookRecorder>("a"));
  Object::Destroy(rec.get());
  // The destroy was requested before the first frame, but that frame still runs Start and Update.
  // OnDisable and OnDestroy follow when it ends.
  engine.Step(0.02f);
  EXPECT_FALSE(rec);
  EXPECT_EQ(go->GetComponent<HookRecorder>(), nullptr);
  EXPECT_EQ(Journal(), (Lines{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  auto* rec = GameObject::Create("a")->AddComponent<HookRecorder>();
  engine.StepFrames(50, 0.02f);  // 1 s at scale 1: 50 fixed steps
  EXPECT_EQ(rec->fixedUpdates, 50);
  Time::set_timeScale(0.0f);
  engine.StepFrames(50, 0.02f);
  EXPECT_EQ(rec->fixedUpdates, 50);
  EXPECT_EQ(rec->updates, 100) << "frames still run while paused";
  Time::set_timeScale(2.0f);
  // At scale 2 these 50 frames cover 2 s of scaled time, which is 100 fixed steps on top of the 50
  // so far.
  engine.StepFrames(50, 0.02f);
  EXPECT_EQ(rec->fixedUpdates, 150);
  // Scaled time is 1 + 0 + 2 s and unscaled time 1 + 1 + 1 s, so both clocks read 3 although they
  // ran differently.
  EXPECT_NEAR(Time::time(), 3.0f, 1e-4f);
  EXPECT_NEAR(Time::unscaledTime(), 3.0f, 1e-4f);
}

TEST_F(LifecycleTest, TemplateRunsAwakeAfterBuilderAndNamesClone) {
  struct Wired : Behaviour {
    int value = 0;
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  auto tmpl = MakeTemplate("Weapon", [](GameObject& root) {
    auto* w = root.AddComponent<Wired>();
    GameObject::Create("Blade", root.transform());
    // The value is set after AddComponent on purpose. If Awake ran as soon as the component was
    // added, it would see 0 instead of 7.
    w->value = 7;
  });
  GameObject* parent = GameObject::Create("Weapons");
  GameObject* copy = Instantiate(tmpl, parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Weapon(Clone)");
  EXPECT_EQ(copy->GetComponent<Wired>()->seenInAwake, 7);
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_NE(copy->transform()->Find("Blade"), nullptr);
  // A leading slash anchors the path at a root object. Without it the path may start lower down,
  // as "Weapon(Clone)" does under "Weapons". "/Blade" finds nothing because no root has that name.
  EXPECT_EQ(GameObject::Find("/Weapons/Weapon(Clone)/Blade"), copy->transform()->Find("Blade")->gameObject());
  EXPECT_EQ(GameObject::Find("Weapon(Clone)/Blade"), copy->transform()->Find("Blade")->gameObject());
  EXPECT_EQ(GameObject::Find("/Blade"), nullptr);
  // Cloning a live object instead of the template must also have the value in place before the
  // clone's Awake.
  GameObject* again = Instantiate(copy);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetComponent<Wired>()->seenInAwake, 7);
}

TEST_F(LifecycleTest, SceneChangeKeepsOnlySurvivors) {
  int built = 0;
  SceneManager::Register("Menu", [&] {
    ++built;
    GameObject::Create("MenuRoot");
  });
  GameObject* keep = GameObject::Create("AutoSingletons");
  GameObject::DontDestroyOnLoad(keep);
  Ref<GameObject> drop(GameObject::Create("Old"));
  SceneManager::LoadScene("Menu");
  // No frame was stepped, so LoadScene has replaced the objects by the time it returns.
  EXPECT_FALSE(drop);
  EXPECT_NE(GameObject::Find("AutoSingletons"), nullptr);
  EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);

  auto op = SceneManager::LoadSceneAsync("Menu");
  // While activation is held back the load stops at 0.9 and never counts as done, however many
  // frames pass.
  op->allowSceneActivation = false;
  engine.StepFrames(5);
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  bool completed = false;
  auto sub = op->completed.Add([&](AsyncOperation&) { completed = true; });
  op->allowSceneActivation = true;
  engine.Step(0.02f);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  // One build came from LoadScene and one from the asynchronous load.
  EXPECT_EQ(built, 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
}

TEST_F(LifecycleTest, MessagesAndInvokesByOperationName) {
  struct Named : Behaviour {
    int fired = 0;
    void Fire() { ++fired; }
    const Operations& operations() const override {
      // The table is static, so it is built on the first call and shared by all Named objects. It
      // starts from the operations of Behaviour and adds its own.
      static const Operations ops = Operations(&Behaviour::operations()).Add("Fire", &Named::Fire);
      return ops;
    }
  };
  GameObject* go = GameObject::Create("a");
  auto* n = go->AddComponent<Named>();
  // A name that isn't in the table makes SendMessage return false.
  EXPECT_TRUE(go->SendMessage("AwakeSingleton") == false);
  EXPECT_TRUE(go->SendMessage("Fire"));
  EXPECT_EQ(n->fired, 1);

  n->Invoke("Fire", 0.1f);
  EXPECT_TRUE(n->IsInvoking("Fire"));
  // Four frames make 0.08 s, short of the 0.1 s delay; the two after them reach 0.12 s.
  engine.StepFrames(4, 0.02f);
  EXPECT_EQ(n->fired, 1);
  engine.StepFrames(2, 0.02f);
  EXPECT_EQ(n->fired, 2);

  n->InvokeRepeating("Fire", 0.0f, 0.1f);
  engine.StepFrames(25, 0.02f);  // 0.5 s: calls at 0, 0.1, ..., 0.4 (and maybe 0.5)
  // The count stood at 2 and the five calls from 0 to 0.4 s make 7. A call at 0.5 s hangs on float
  // rounding, hence the lower bound.
  EXPECT_GE(n->fired, 7);
  n->CancelInvoke("Fire");
  int before = n->fired;
  engine.StepFrames(25, 0.02f);
  EXPECT_EQ(n->fired, before);
}

TEST_F(LifecycleTest, TransformKeepsWorldPoseWhenReparented) {
  GameObject* a = GameObject::Create("a");
  a->transform()->set_position({100, 50, 0});
  a->transform()->set_eulerAngles({0, 0, 90});
  a->transform()->set_localScale({2, 2, 2});
  GameObject* b = GameObject::Create("b");
  b->transform()->set_position({110, 50, 0});
  b->transform()->SetParent(a->transform(), true);
  Vector3 p = b->transform()->position();
  EXPECT_NEAR(p.x, 110, 1e-3);
  EXPECT_NEAR(p.y, 50, 1e-3);
  Vector3 local = b->transform()->localPosition();
  EXPECT_NEAR(local.x, 0, 1e-3);
  EXPECT_NEAR(local.y, -5, 1e-3);  // 10 units right of a, turned back by 90 degrees, halved
  // Keeping the world pose means that b's local scale became 0.5, which cancels the parent's scale
  // of 2.
  EXPECT_NEAR(b->transform()->lossyScale().x, 1, 1e-5);
  Vector3 round = a->transform()->InverseTransformPoint(a->transform()->TransformPoint({3, 4, 0}));
  EXPECT_NEAR(round.x, 3, 1e-4);
  EXPECT_NEAR(round.y, 4, 1e-4);
  // The local offset (0, -5) is doubled to (0, -10) and turned by 90 degrees, which puts b at (10,
  // 0).
  a->transform()->set_position({0, 0, 0});
  EXPECT_NEAR(b->transform()->position().x, 10, 1e-3) << "children follow their parent";
}

TEST_F(LifecycleTest, ApplicationPauseAndQuitReachBehaviours) {
  GameObject::Create("a")->AddComponent<HookRecorder>("a");
  engine.SetApplicationPaused(true);
  engine.Quit();
  // No frame was stepped, so pause and quit arrive even though Start hasn't run.
  EXPECT_EQ(Journal(), (Lines{"a:Awake", "a:OnEnable", "a:Pause", "a:Quit"}));
}

}  // namespace

namespace {
// At shutdown, frees another root from its destroy hook and leaves a new object behind.
class TakesOthersAlong : public Behaviour {
 public:
  explicit TakesOthersAlong(GameObject* victim) : victim_(victim) {}
  void OnDestroy() override {
    // The victim is held by Ref because it may be gone before this hook runs, when a raw pointer
    // would dangle.
    Object::DestroyImmediate(victim_.get());
    GameObject::Create("late")->AddComponent<HookRecorder>("late");
  }

 private:
  Ref<GameObject> victim_;
};
}  // namespace

TEST(EngineShutdownTest, DestroyHooksMayFreeOtherRootsAndMakeNewObjects) {
  testing_support::TestWorld world;
  Journal().clear();
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  second->AddComponent<HookRecorder>("second");
  first->AddComponent<TakesOthersAlong>(second);
  world.engine().Step(0.02f);
  // Drops the lines from creation and the first frame, so that the counts below cover the restart
  // alone.
  Journal().clear();
  world.RestartEngine();
  // The second root went once, by the hook; the object made during shutdown was destroyed too.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "second:OnDestroy"), 1);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "late:OnDestroy"), 1);
}
