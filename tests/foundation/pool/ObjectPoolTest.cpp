/*
 * Exercises two pooling families against an engine that the tests step by hand. ObjectPool is
 * reached through PoolManager and relies on a PoolableObjectInfo on each copy, while
 * ObjectPoolRoot is reached through ObjectPoolManager and hands out ObjectFromPool components. A
 * typical test makes a template, asks a manager for its pool, then pops, returns and steps frames,
 * checking state after each move. Callback order is seen through one file-wide list of strings,
 * which the recorder classes append to and the fixture empties before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/pool/AutoDestroyEffect.h"
#include "foundation/pool/AutoDestroyObject.h"
#include "foundation/pool/IPoolCallback.h"
#include "foundation/pool/ObjectFromPool.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/pool/ObjectPoolHelper.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/pool/ObjectPoolRoot.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/PoolableObjectInfo.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Tests also clear this list midway, so that an expected sequence holds just the calls made since
// the last clear.
std::vector<std::string> calls;

// Writes its tag and the event into the shared list, so with several recorders on one copy the
// list shows both who was called and in what order.
class CallbackRecorder : public engine::Behaviour, public IPoolCallback {
 public:
  std::string tagName;
  void OnCreateFromPool() override { calls.push_back(tagName + ":create"); }
  void OnReturnToPool() override { calls.push_back(tagName + ":return"); }
  void OnPop() override { calls.push_back(tagName + ":pop"); }
  void OnPush() override { calls.push_back(tagName + ":push"); }
};

// The builder puts one recorder on the root and one on a child. That lets a test tell callbacks
// sent to the whole hierarchy from those sent to the root alone.
engine::TemplateRef RecordedTemplate(const std::string& name) {
  return engine::MakeTemplate(name, [](GameObject& root) {
    root.AddComponent<CallbackRecorder>()->tagName = "root";
    GameObject* child = GameObject::Create("child", root.transform());
    child->AddComponent<CallbackRecorder>()->tagName = "child";
  });
}

engine::TemplateRef PlainTemplate(const std::string& name) {
  return engine::MakeTemplate(name, [](GameObject&) {});
}

class ObjectPoolTest : public testing_support::WorldTest {
 protected:
  // The list is a global and outlives the fixture object, so entries left by an earlier test would
  // break the exact comparisons below.
  void SetUp() override { calls.clear(); }
};

// Follows a single copy through a full trip: the first pop creates it, the push parks it, and the
// next pop must return the same pointer.
TEST_F(ObjectPoolTest, PushParksAndPopHandsTheSameCopyBackWithCallbacksInOrder) {
  ObjectPool* pool = PoolManager::Instance()->PoolForObject(RecordedTemplate("Crate"));
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->gameObject()->name(), "CratePool");
  // A second request with the same template must find the existing pool instead of making another.
  EXPECT_EQ(PoolManager::Instance()->PoolForObject(pool->poolTemplate), pool);
  engine.Step(1 / 60.f);  // the pool starts: it becomes the holder
  EXPECT_EQ(pool->Parent.get(), pool->transform());

  GameObject* go = pool->Pop([](GameObject* g) { g->transform()->set_position({1, 2, 3}); });
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->name(), "Crate");
  EXPECT_TRUE(go->activeSelf());
  auto* info = go->GetComponent<PoolableObjectInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->poolReference.get(), pool);
  EXPECT_FALSE(info->inPool);
  // Creation is announced to the root and then the child, whereas the pop reaches the root only.
  EXPECT_EQ(calls, (std::vector<std::string>{"root:create", "child:create", "root:pop"}));

  calls.clear();
  pool->Push(go);
  // Return and push keep the same split: the whole hierarchy hears the return first, then the root
  // alone hears the push.
  EXPECT_EQ(calls, (std::vector<std::string>{"root:return", "child:return", "root:push"}));
  EXPECT_TRUE(info->inPool);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(go->transform()->position(), ObjectPool::kParkingPosition);
  EXPECT_EQ(go->transform()->parent(), pool->transform());
  EXPECT_EQ(pool->GetObjectsCount(), 1);
  EXPECT_EQ(pool->currentCount, 1);

  // Parking it again changes nothing, by either way in.
  calls.clear();
  // The copy is already marked as in the pool, so both calls must do nothing. Stacking it twice
  // would let two later pops hand the same object to two users.
  pool->Push(go);
  info->ReturnToPool();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(pool->GetStackLenght(), 1);

  EXPECT_EQ(pool->Pop(), go);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FALSE(info->inPool);
  EXPECT_EQ(pool->GetObjectsCount(), 0);
}

// No frame is stepped here, so the pool has not started and has not yet become its own holder. A
// parked copy then needs another parent, which is the manager's shared root.
TEST_F(ObjectPoolTest, PoolWithoutHolderParksUnderPoolObjectsRoot) {
  ObjectPool* pool = PoolManager::Instance()->PoolForObject(PlainTemplate("Early"));
  GameObject* go = pool->Pop();  // before the pool started
  pool->Push(go);
  ASSERT_NE(go->transform()->parent(), nullptr);
  EXPECT_EQ(go->transform()->parent()->gameObject()->name(), "PoolObjectsRoot");
  EXPECT_EQ(go->transform()->parent(), PoolManager::Instance()->PoolObjectsRoot());
}

// A pool built by hand, with autoExtend left at its default. Start fills it with two parked
// copies, so two pops succeed and the third gives null; switching autoExtend on makes the next pop
// create a copy.
TEST_F(ObjectPoolTest, PreInstantiatesOnStartAndWithoutAutoExtendRunsDry) {
  GameObject* holder = GameObject::Create("Holder");
  auto* pool = holder->AddComponent<ObjectPool>();
  pool->poolTemplate = PlainTemplate("Coin");
  pool->preInstantiateCount = 2;
  // The template and the count must be set before this step, because Start reads them when it
  // fills the pool.
  engine.Step(1 / 60.f);
  EXPECT_EQ(pool->GetObjectsCount(), 2);
  EXPECT_EQ(holder->transform()->childCount(), 2);

  EXPECT_NE(pool->Pop(), nullptr);
  EXPECT_NE(pool->Pop(), nullptr);
  EXPECT_EQ(pool->Pop(), nullptr);
  pool->autoExtend = true;
  EXPECT_NE(pool->Pop(), nullptr);
}

// Copies are pushed in the order a, b, c, so c lies on top and a at the bottom. Destroying those
// two puts a dead entry on each side of b, which checks both the count and the search for a usable
// copy.
TEST_F(ObjectPoolTest, DestroyedCopiesAreNeverHandedOutAgain) {
  ObjectPool* pool = PoolManager::Instance()->PoolForObject(PlainTemplate("Shard"));
  GameObject* a = pool->Pop();
  GameObject* b = pool->Pop();
  GameObject* c = pool->Pop();
  pool->Push(a);
  pool->Push(b);
  pool->Push(c);
  engine::Object::Destroy(c);  // pending at the top
  engine::Object::Destroy(a);
  engine.Step(1 / 60.f);  // a is freed
  // Three were pushed and two destroyed, so the count must cover living copies only: 1, not 3.
  EXPECT_EQ(pool->GetObjectsCount(), 1);
  EXPECT_EQ(pool->Pop(), b);
  // With b out and only dead entries behind it, the pool has to create a new copy instead of
  // returning a stale pointer.
  GameObject* fresh = pool->Pop();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, b);
  EXPECT_TRUE(engine::IsAlive(fresh));
}

TEST_F(ObjectPoolTest, MissingTemplateIsLoggedNotThrown) {
  engine::LogCapture log;
  auto* pool = GameObject::Create("Empty")->AddComponent<ObjectPool>();
  // With extension allowed, an empty pool goes on to try creating a copy, so the null below comes
  // from the missing template and not from a pool that ran dry.
  pool->autoExtend = true;
  EXPECT_EQ(pool->CreateNewObject(), nullptr);
  EXPECT_EQ(pool->Pop(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing template in pool : Empty"));
  // Set before the first step, so that Start tries to create three copies without a template and
  // must end with none.
  pool->preInstantiateCount = 3;
  engine.Step(1 / 60.f);  // Start survives it too
  EXPECT_EQ(pool->GetObjectsCount(), 0);
}

// One limit to try: configure sets up the copy, which must stay out at the inside position and go
// back to its pool at the outside one.
struct LimitCase {
  const char* name;
  void (*configure)(PoolableObjectInfo&);
  Vector3 inside, outside;
};

TEST_F(ObjectPoolTest, CopiesReturnWhenTheyPassAPositionLimit) {
  // The default z limit lies between -29 and -31. In the other cases the inside position has z
  // -100, which would trip that limit at once if checkZ were still on. Their outside positions
  // have z 0, so only the axis under test can cause the return.
  const LimitCase cases[] = {
      {"z by default", [](PoolableObjectInfo&) {}, {0, 0, -29}, {0, 0, -31}},
      {"left x",
       [](PoolableObjectInfo& i) {
         i.checkZ = false;
         i.checkX = true;
         i.distanceToPutToPoolX = -5;
       },
       {-4, 0, -100},
       {-6, 0, 0}},
      {"right x",
       [](PoolableObjectInfo& i) {
         i.checkZ = false;
         i.checkRightX = true;
         i.distanceToPutToPoolRightX = 5;
       },
       {4, 0, -100},
       {6, 0, 0}},
      {"low y",
       [](PoolableObjectInfo& i) {
         i.checkZ = false;
         i.checkY = true;
         i.distanceToPutToPoolY = -2;
       },
       {0, -1, -100},
       {0, -3, 0}},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The case name makes each template name distinct, so no case receives a parked copy that
    // still carries the settings of an earlier one.
    ObjectPool* pool = PoolManager::Instance()->PoolForObject(PlainTemplate(std::string("Limit ") + c.name));
    // Limits and position are set inside the pop callback, before any frame runs, so the copy is
    // not checked against the wrong limits or from an old position.
    GameObject* go = pool->Pop([&](GameObject* g) {
      c.configure(*g->GetComponent<PoolableObjectInfo>());
      g->transform()->set_position(c.inside);
    });
    engine.Step(1 / 60.f);
    EXPECT_TRUE(go->activeSelf());
    go->transform()->set_position(c.outside);
    engine.Step(1 / 60.f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(go->GetComponent<PoolableObjectInfo>()->inPool);
    EXPECT_EQ(pool->GetObjectsCount(), 1);
  }
}

// Expiry is checked between frames: four steps of 0.1 give 0.4, below the lifetime of 0.5, and two
// more give 0.6. Stepping past the limit avoids relying on a float sum that lands exactly on 0.5.
TEST_F(ObjectPoolTest, CopiesReturnAfterTheirLifetime) {
  ObjectPool* pool = PoolManager::Instance()->PoolForObject(PlainTemplate("Spark"));
  GameObject* go = pool->Pop([](GameObject* g) {
    auto* info = g->GetComponent<PoolableObjectInfo>();
    info->checkLifeTime = true;
    info->lifeTime = 0.5f;
    // The z limit is on by default, so the copy is placed at the origin, well inside it. Only the
    // lifetime can then send it back.
    g->transform()->set_position({});
  });
  auto* info = go->GetComponent<PoolableObjectInfo>();
  engine.StepFrames(4, 0.1f);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_NEAR(info->lifeTimeCounter, 0.4f, 1e-4f);
  engine.StepFrames(2, 0.1f);
  EXPECT_FALSE(go->activeSelf());
  // The counter is cleared on the way back; a value kept from this trip would end the next one on
  // its first frame.
  EXPECT_EQ(info->lifeTimeCounter, 0.0f);
  // A second trip runs the full lifetime again.
  ASSERT_EQ(pool->Pop([](GameObject* g) { g->transform()->set_position({}); }), go);
  engine.StepFrames(4, 0.1f);
  EXPECT_TRUE(go->activeSelf());
}

// Of three pools under one root, the second repeats a template and the third has none. Only the
// first may be registered, so the list ends with one entry.
TEST_F(ObjectPoolTest, ManagerRegistersAuthoredPoolsSkippingBadOnes) {
  auto tmpl = PlainTemplate("Gem");
  GameObject* root = GameObject::Create("Pools");
  auto addPool = [&](const char* name, engine::TemplateRef t) {
    auto* p = GameObject::Create(name, root->transform())->AddComponent<ObjectPool>();
    p->poolTemplate = std::move(t);
    return p;
  };
  ObjectPool* first = addPool("GemPool", tmpl);
  addPool("GemPoolAgain", tmpl);
  addPool("NoTemplate", nullptr);
  // The manager is added last because it gathers the pools as it is added: the checks below run
  // without a step. A pool configured after this line would not be seen with its template.
  auto* manager = root->AddComponent<PoolManager>();
  ASSERT_EQ(PoolManager::Instance(), manager);
  EXPECT_EQ(manager->pools.size(), 1u);
  EXPECT_EQ(manager->FindPool(tmpl), first);

  // Removal must clear both the lookup by template and the list, since the two are checked
  // separately.
  manager->RemoveObjectPool(first);
  EXPECT_EQ(manager->FindPool(tmpl), nullptr);
  EXPECT_TRUE(manager->pools.empty());
}

// The second argument of Clone says whether a pool may be created. With false and no pool yet, the
// result is a plain instance without PoolableObjectInfo, and returning it destroys it instead.
TEST_F(ObjectPoolTest, HelperClonesThroughPoolsAndDestroysWhatIsNotPooled) {
  auto tmpl = PlainTemplate("Bolt");
  GameObject* plain = ObjectPoolHelper::Clone(tmpl, false);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->name(), "Bolt");
  EXPECT_EQ(plain->GetComponent<PoolableObjectInfo>(), nullptr);
  ObjectPoolHelper::ReturnToPool(plain);
  // Destruction is deferred, so the pointer can still be read here, before any frame has been
  // stepped.
  EXPECT_TRUE(plain->IsDestroying());

  GameObject* pooled = ObjectPoolHelper::Clone(tmpl, true);
  ASSERT_NE(pooled->GetComponent<PoolableObjectInfo>(), nullptr);
  ObjectPoolHelper::ReturnToPool(pooled);
  EXPECT_FALSE(pooled->activeSelf());
  EXPECT_FALSE(pooled->IsDestroying());
  // Once a pool exists for the name, it is used even without auto-creation.
  EXPECT_EQ(ObjectPoolHelper::Clone(tmpl, false), pooled);
}

// The info component is added by hand to an ordinary instance, with no pool reference set and no
// pool requested beforehand. GetPool must work from the template the object was made from, and the
// object can then be parked although no pool created it.
TEST_F(ObjectPoolTest, CheckPoolFindsThePoolByTheSourceTemplate) {
  auto tmpl = PlainTemplate("Orb");
  GameObject* go = engine::Instantiate(tmpl);
  auto* info = go->AddComponent<PoolableObjectInfo>();
  ObjectPool* pool = info->GetPool();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool, PoolManager::Instance()->FindPool(tmpl));
  info->ReturnToPool();
  EXPECT_EQ(pool->GetObjectsCount(), 1);
}

// --- Template-keyed family ------------------------------------------------------------------

class RecordedItem : public ObjectFromPool {
 public:
  // Here the pooled item is itself the component that receives the callbacks, so a fixed prefix is
  // enough and no tag is needed.
  void OnCreateFromPool() override { calls.push_back("item:create"); }
  void OnReturnToPool() override { calls.push_back("item:return"); }
  void OnPop() override { calls.push_back("item:pop"); }
  void OnPush() override { calls.push_back("item:push"); }
};

// Unlike ObjectPool, this pool has no extension switch to set: a pop with nothing parked creates
// another item.
TEST_F(ObjectPoolTest, PoolRootReusesParkedItemsAndAlwaysGrows) {
  auto tmpl = engine::MakeTemplate("Leaf", [](GameObject& g) { g.AddComponent<RecordedItem>(); });
  ObjectPoolRoot* root = ObjectPoolManager::Instance()->PoolForObject(tmpl);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->gameObject()->name(), "Leaf");
  EXPECT_EQ(ObjectPoolManager::Instance()->FindPool(tmpl), root);

  ObjectFromPool* item = root->Pop();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->gameObject()->name(), "Leaf");
  // A new item hears its creation before its first pop, so work done once per item can come before
  // work done on each trip.
  EXPECT_EQ(calls, (std::vector<std::string>{"item:create", "item:pop"}));
  EXPECT_EQ(item->PoolReference(), root);

  calls.clear();
  item->ReturnToPool();
  EXPECT_EQ(calls, (std::vector<std::string>{"item:return", "item:push"}));
  EXPECT_TRUE(item->inPool());
  EXPECT_FALSE(item->gameObject()->activeSelf());
  EXPECT_EQ(item->transform()->position(), ObjectPoolRoot::kParkingPosition);
  EXPECT_EQ(item->transform()->parent(), root->transform());
  calls.clear();
  // A second return is ignored, as the item already counts as parked; otherwise it would be
  // stacked twice.
  item->ReturnToPool();
  EXPECT_TRUE(calls.empty());

  EXPECT_EQ(root->Pop(), item);
  ObjectFromPool* second = root->Pop();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, item);

  // A destroyed parked item is skipped.
  second->ReturnToPool();
  // The step lets the destruction finish, so the next pop meets an entry whose object is gone and
  // must make a new item. The first item is still out and cannot be the answer either.
  engine::Object::Destroy(second->gameObject());
  engine.Step(1 / 60.f);
  ObjectFromPool* third = root->Pop();
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(engine::IsAlive(third));
  EXPECT_NE(third, item);
}

// Both trips are timed alike: still out after 0.4 seconds, back after 0.6, with a lifetime of 0.5.
// The second trip shows that popping starts the time again, since an old total would return the
// item on its first frame.
TEST_F(ObjectPoolTest, AutoDestroyObjectReturnsAfterItsLifeTimeEachTrip) {
  auto tmpl = engine::MakeTemplate(
      "Puff", [](GameObject& g) { g.AddComponent<AutoDestroyObject>()->lifeTime = 0.5f; });
  ObjectPoolRoot* root = ObjectPoolManager::Instance()->PoolForObject(tmpl);
  ObjectFromPool* item = root->Pop();
  engine.StepFrames(4, 0.1f);
  EXPECT_TRUE(item->gameObject()->activeSelf());
  engine.StepFrames(2, 0.1f);
  EXPECT_TRUE(item->inPool());
  EXPECT_FALSE(item->gameObject()->activeSelf());

  ASSERT_EQ(root->Pop(), item);
  engine.StepFrames(4, 0.1f);
  EXPECT_TRUE(item->gameObject()->activeSelf());
  engine.StepFrames(2, 0.1f);
  EXPECT_TRUE(item->inPool());
}

// The two systems last 0.3 and 0.6 seconds, and the effect takes the larger value as its lifetime.
// Neither plays on awake, so any emission seen after the pop was started by the effect.
TEST_F(ObjectPoolTest, AutoDestroyEffectLivesAsLongAsItsLongestSystem) {
  auto tmpl = engine::MakeTemplate("Blast", [](GameObject& g) {
    auto* main = g.AddComponent<engine::ParticleSystem>();
    main->duration = 0.3f;
    main->playOnAwake = false;
    auto* tail = GameObject::Create("tail", g.transform())->AddComponent<engine::ParticleSystem>();
    tail->duration = 0.6f;
    tail->playOnAwake = false;
    auto* effect = g.AddComponent<AutoDestroyEffect>();
    effect->systems = {main, tail};
  });
  ObjectPoolRoot* root = ObjectPoolManager::Instance()->PoolForObject(tmpl);
  // The pool hands out the base type, so the cast also checks that the effect is the component it
  // found on the template's object.
  auto* effect = dynamic_cast<AutoDestroyEffect*>(root->Pop());
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->MainSystem(), effect->systems[0].get());
  EXPECT_FLOAT_EQ(effect->lifetime, 0.6f);
  EXPECT_TRUE(effect->systems[1]->isEmitting());

  // Ten paused frames make a full second, well past 0.6, so the effect stays out only if pausing
  // stops its clock. After resuming, five frames give 0.5 and two more give 0.7, which ends it.
  effect->IsPaused = true;
  engine.StepFrames(10, 0.1f);
  EXPECT_FALSE(effect->inPool());
  effect->IsPaused = false;
  engine.StepFrames(5, 0.1f);
  EXPECT_FALSE(effect->inPool());
  engine.StepFrames(2, 0.1f);
  EXPECT_TRUE(effect->inPool());
  EXPECT_FALSE(effect->systems[1]->isEmitting());

  // A forced time takes the place of the longest duration. It is set while the effect is parked
  // and takes hold at the next pop, so three frames, 0.3 seconds, are enough.
  effect->forcedRemoveTime = 0.25f;
  ASSERT_EQ(root->Pop(), effect);
  EXPECT_FLOAT_EQ(effect->lifetime, 0.25f);
  engine.StepFrames(3, 0.1f);
  EXPECT_TRUE(effect->inPool());
}

}  // namespace
