/*
 * Checks how a scene-wide manager is found, created, replaced and lost. Instance looks for a
 * usable object first and creates one under a shared root if there is none; InstanceIfExist only
 * looks. Components placed by hand register themselves, and the first one is the instance until it
 * is destroyed or disabled. Registries outlive the tests' worlds, so each test takes its own type
 * or clears what an earlier run recorded. Log captures are opened before the call whose message is
 * being checked.
 */
#include "foundation/core/SceneSingleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/TestWorld.h"

namespace {

// Each test uses its own manager types: registries are per type and live for the whole run.
template <int N>
class Manager : public SceneSingleton<Manager<N>> {
 public:
  // The objects that received AwakeSingleton, by name: an instance may be gone when it is read.
  static inline std::vector<std::string> awakened;
  // Stores the name, not the pointer, which keeps the record readable after the object is
  // destroyed.
  void AwakeSingleton() { awakened.push_back(this->gameObject()->name()); }
  const engine::Operations& operations() const override {
    // Extends the table of Behaviour with AwakeSingleton under its name. As a local static it is
    // built once for each N and refers to that type's own method.
    static const engine::Operations ops =
        engine::Operations(&engine::Behaviour::operations()).Add("AwakeSingleton", &Manager::AwakeSingleton);
    return ops;
  }
};

class NotASingleton : public SceneSingleton<NotASingleton> {
 public:
  // Keeps instances of this class out of the registry, so a placed one is not counted.
  bool isSingletonObject() const override { return false; }
};

// Not derived from Misconfigured, so it can stand as a wrong choice of component for that
// singleton.
class Unrelated : public engine::Behaviour {};
class Misconfigured : public SceneSingleton<Misconfigured> {};

class Derived : public SceneSingleton<Derived> {};
class MoreDerived : public Derived {};

TEST(SceneSingletonTest, InstanceCreatesUnderAutoSingletonsOnceWithOneWarning) {
  testing_support::TestWorld world;
  engine::LogCapture log;
  using M = Manager<1>;
  M::awakened.clear();  // left over from an earlier run of this test

  M* first = M::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "Manager<1>");
  // The created object hangs under a common root, which itself has no parent.
  engine::Transform* root = first->transform()->parent();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->gameObject()->name(), "AutoSingletons");
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Create singleton : "));

  EXPECT_EQ(M::Instance(), first);
  // The count is still 1: the second call returned the existing object without creating or warning
  // again.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(M::awakened, std::vector<std::string>{"Manager<1>"});

  // The root is shared by every type.
  EXPECT_EQ(Manager<2>::Instance()->transform()->parent(), root);
}

TEST(SceneSingletonTest, InstanceIfExistCreatesNothing) {
  testing_support::TestWorld world;
  engine::Engine& engine = world.engine();
  EXPECT_EQ(Manager<3>::InstanceIfExist(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("AutoSingletons"), nullptr);
  // A stronger check than the missing root: the look-up left no object of any kind behind.
  EXPECT_TRUE(engine.objects().empty());
}

TEST(SceneSingletonTest, AnObjectInTheSceneIsFoundBeforeCreating) {
  testing_support::TestWorld world;
  using M = Manager<4>;
  auto* placed = engine::GameObject::Create("Placed")->AddComponent<M>();
  engine::LogCapture log;
  EXPECT_EQ(M::InstanceIfExist(), placed);
  EXPECT_EQ(M::Instance(), placed);
  // No root exists, so the placed object was used as it stands, without being moved or joined by a
  // created one.
  EXPECT_EQ(engine::GameObject::Find("AutoSingletons"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST(SceneSingletonTest, ASecondInstanceIsRefusedAndTakesOverOnlyWhenTheFirstIsGone) {
  testing_support::TestWorld world;
  using M = Manager<5>;
  M::awakened.clear();
  auto* first = engine::GameObject::Create("First")->AddComponent<M>();
  engine::LogCapture log;
  // The second component is reported but not destroyed, and AwakeSingleton is not run for it.
  auto* second = engine::GameObject::Create("Second")->AddComponent<M>();

  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "More than one instance of SceneSingleton Manager<5>"));
  EXPECT_EQ(M::Instance(), first);
  EXPECT_EQ(M::awakened, std::vector<std::string>{"First"});

  // Destroyed at once, not at the end of the frame, so the very next call must already pick the
  // other one.
  engine::Object::DestroyImmediate(first->gameObject());
  EXPECT_EQ(M::Instance(), second);
  EXPECT_EQ(M::awakened, std::vector<std::string>{"First"});  // no second AwakeSingleton

  engine::Object::DestroyImmediate(second->gameObject());
  // With both gone the registry is empty again, which is why the third object counts as a first
  // one and does get AwakeSingleton.
  EXPECT_EQ(SingletonRegistry<M>::GlobalInstanceCount(), 0);
  auto* third = engine::GameObject::Create("Third")->AddComponent<M>();
  EXPECT_EQ(M::Instance(), third);
  EXPECT_EQ(M::awakened, (std::vector<std::string>{"First", "Third"}));
}

TEST(SceneSingletonTest, AFailedSearchIsRepeatedOnceSomethingCouldBeFound) {
  testing_support::TestWorld world;
  using M = Manager<9>;
  auto* first = engine::GameObject::Create("First")->AddComponent<M>();
  engine::LogCapture log;  // the second instance's refusal
  auto* second = engine::GameObject::Create("Second")->AddComponent<M>();
  // Disabling leaves it registered but makes it unusable as the instance.
  second->set_enabled(false);
  engine::GameObject* switchedOff = engine::GameObject::Create("Switched off");
  // Switched off before the component is added, so the component starts out on an inactive object.
  switchedOff->SetActive(false);
  auto* third = switchedOff->AddComponent<M>();
  engine::Object::DestroyImmediate(first->gameObject());

  // The one left registered is disabled, and the other is inactive: nothing is found, twice.
  EXPECT_EQ(M::InstanceIfExist(), nullptr);
  // The repeat shows that an earlier failure changes nothing while the scene stays the same.
  EXPECT_EQ(M::InstanceIfExist(), nullptr);
  // Switched on, each is found again (the scene is searched anew).
  second->set_enabled(true);
  EXPECT_EQ(M::InstanceIfExist(), second);
  engine::Object::DestroyImmediate(second->gameObject());
  // The third object is still inactive at this point, so losing the second leaves nothing to find.
  EXPECT_EQ(M::InstanceIfExist(), nullptr);
  switchedOff->SetActive(true);
  EXPECT_EQ(M::InstanceIfExist(), third);
}

TEST(SceneSingletonTest, AnObjectPendingDestroyIsNotReturned) {
  testing_support::TestWorld world;
  using M = Manager<6>;
  auto* placed = engine::GameObject::Create("Placed")->AddComponent<M>();
  // Destroy is deferred, unlike DestroyImmediate: the object still exists during the next call and
  // has to be passed over on purpose.
  engine::Object::Destroy(placed->gameObject());
  engine::LogCapture log;
  M* found = M::Instance();
  EXPECT_NE(found, placed);
  EXPECT_NE(found, nullptr);
}

TEST(SceneSingletonTest, AClassThatIsNoSingletonObjectIsNeverFound) {
  testing_support::TestWorld world;
  engine::GameObject* plain = engine::GameObject::Create("Plain");
  plain->AddComponent<NotASingleton>();
  EXPECT_EQ(SingletonRegistry<NotASingleton>::GlobalInstanceCount(), 0);
  EXPECT_EQ(NotASingleton::InstanceIfExist(), nullptr);
  engine::LogCapture log;
  // Instance still works for such a class, but the placed component is ignored and a new object is
  // made.
  NotASingleton* found = NotASingleton::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found->gameObject(), plain);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Create singleton : "));
}

TEST(SceneSingletonTest, SingletonTypeChoosesTheAddedComponent) {
  testing_support::TestWorld world;
  // Derived and Misconfigured are used by this test alone, so the choice of type cannot affect
  // another one.
  Derived::SetSingletonType<MoreDerived>();
  Derived* made = Derived::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(dynamic_cast<MoreDerived*>(made), nullptr);
  // The object is named after the component that was added, not after the type that was asked for.
  EXPECT_EQ(made->gameObject()->name(), "MoreDerived");

  Misconfigured::SetSingletonType<Unrelated>();
  engine::LogCapture log;
  // The added component cannot be returned as a Misconfigured, so the caller gets null and must be
  // ready for it.
  EXPECT_EQ(Misconfigured::Instance(), nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "Auto created object does not have component Misconfigured"));
  EXPECT_NE(engine::GameObject::Find("Unrelated"), nullptr);  // the object stays
}

TEST(SceneSingletonTest, AutoCreatedManagersSurviveSceneChanges) {
  testing_support::TestWorld world;
  engine::SceneManager::Register("Next", [] { engine::GameObject::Create("SceneObject"); });
  using M = Manager<7>;
  M* made = M::Instance();
  auto* placed = engine::GameObject::Create("Placed")->AddComponent<Manager<8>>();
  // After the load the raw pointer may no longer be used; the reference turns empty instead.
  engine::Ref<Manager<8>> placedRef(placed);
  // The checks follow without a frame in between, so the change of scene takes effect within this
  // call. The manager made by Instance survives it, while the one placed by hand goes with its
  // scene.
  engine::SceneManager::LoadScene("Next");
  EXPECT_EQ(M::InstanceIfExist(), made);
  EXPECT_FALSE(placedRef);
  EXPECT_NE(engine::GameObject::Find("AutoSingletons"), nullptr);
}

}  // namespace
