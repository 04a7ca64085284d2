// Worked examples of the small helpers used all over the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "foundation/core/AnimationCurveExtention.h"
#include "foundation/core/ArrayExtention.h"
#include "foundation/core/AsyncOperationExtension.h"
#include "foundation/core/CallbackCache.h"
#include "foundation/core/FloatExtension.h"
#include "foundation/core/IntExtension.h"
#include "foundation/core/SceneObjectExtension.h"
#include "foundation/core/StringExtension.h"
#include "foundation/core/TimeSpanExtension.h"
#include "foundation/core/TransformExtension.h"
#include "foundation/data/SerializableDictionary.h"
#include "support/TestWorld.h"

namespace {

struct TextCase {
  std::string input, expected;
};

TEST(StringExtensionTest, ShortNumberForm) {
  // Digits are cut, not rounded: 12345 gives 12.3k. One decimal is kept for one or two leading
  // digits and none for three, as in 123k. There is no step above M, so 1234567890 stays 1234M.
  // Only runs of four or more digits change, and a comma ends a run, which leaves 1,234 alone.
  const TextCase cases[] = {
      {"1000", "1k"},
      {"1500", "1.5k"},
      {"12345", "12.3k"},
      {"123456", "123k"},
      {"1234567", "1.2M"},
      {"12000000", "12M"},
      {"1234567890", "1234M"},
      {"Coins: 25000", "Coins: 25k"},
      {"999", "999"},
      {"1,234", "1,234"},
      {"1050", "1k"},  // the first dropped digit is 0: no decimal
      {"x1500y12345", "x1.5ky12.3k"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StringExtension::GetShortNumberForm(c.input), c.expected) << c.input;
}

struct FloatCase {
  float value;
  std::string expected;
};

TEST(FloatExtensionTest, ShortNumberValue) {
  // Unlike the text version above, this one rounds, uses capital letters, has a B step and keeps a
  // zero decimal ("1.0K"). 999999 must move up to M after rounding. Below 1000 the fraction is
  // cut: 12.7 gives 12.
  const FloatCase cases[] = {
      {1500, "1.5K"}, {250000, "250K"},  {2500000, "2.5M"}, {999, "999"},     {12.7f, "12"},
      {1000, "1.0K"}, {1000000, "1.0M"}, {2.5e9f, "2.5B"},  {999999, "1.0M"},  // not "1000K"
  };
  for (const auto& c : cases) EXPECT_EQ(FloatExtension::GetShortNumberValue(c.value), c.expected) << c.value;
}

TEST(IntExtensionTest, RoundInt) {
  // Rounds to the nearest ten, with 15 going up to 20; 3 and -7 come back unchanged. The largest
  // int goes down to 2147483640, because the next ten up, 2147483650, does not fit in an int.
  const std::pair<int, int> cases[] = {{10, 10}, {11, 10}, {14, 10},  {15, 20},
                                       {3, 3},   {-7, -7}, {96, 100}, {2147483647, 2147483640}};
  for (auto [in, out] : cases) EXPECT_EQ(IntExtension::RoundInt(in), out) << in;
}

TEST(AnimationCurveExtentionTest, RoundToGoesToEvenOnHalves) {
  struct Case {
    float x, step, expected;
  };
  // The value is divided by the step, rounded, then multiplied back: 0.75 / 0.5 = 1.5 goes to the
  // even 2, which gives 1, while 0.25 / 0.5 = 0.5 goes to 0. A step of 0 returns the value as it
  // is instead of dividing by it.
  const Case cases[] = {{2.5f, 1, 2},    {3.5f, 1, 4},   {0.25f, 0.5f, 0}, {0.75f, 0.5f, 1},
                        {1.2f, 0.5f, 1}, {-2.5f, 1, -2}, {7, 0, 7}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(AnimationCurveExtention::RoundTo(c.x, c.step), c.expected) << c.x;
}

TEST(AnimationCurveExtentionTest, RoundEdgesMovesAndRoundsTheEndKeys) {
  engine::AnimationCurve curve({{0.1f, 0.26f}, {0.5f, 0.4f}, {0.9f, 1.1f}});
  // The end keys move to times 0 and 1, and their values snap to steps of 0.5: 0.26 becomes 0.5
  // and 1.1 becomes 1.0. The middle key keeps its 0.4, which is no multiple of the step.
  AnimationCurveExtention::RoundEdges(curve, 0, 1, 0.5f);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_FLOAT_EQ(curve[0].time, 0);
  EXPECT_FLOAT_EQ(curve[0].value, 0.5f);
  EXPECT_FLOAT_EQ(curve[1].value, 0.4f);
  EXPECT_FLOAT_EQ(curve[2].time, 1);
  EXPECT_FLOAT_EQ(curve[2].value, 1.0f);

  // With one key, the same key would be both the first and the last, so its time is left alone.
  engine::AnimationCurve single({{0.3f, 0.3f}});
  AnimationCurveExtention::RoundEdges(single, 0, 1, 1);
  EXPECT_FLOAT_EQ(single[0].time, 0.3f);
}

TEST(TimeSpanExtensionTest, CountDownTexts) {
  using engine::TimeSpan;
  struct Case {
    TimeSpan span;
    const char *hhmmss, *hhmm, *mmss;
  };
  // Three arguments are hours, minutes and seconds; four put days in front; a single one is a
  // count of ticks, so TimeSpan(-1) is the smallest negative span. Days fold into the hours: 3
  // days and 4 hours give 3 * 24 + 4 = 76. Parts are cut, not rounded, so one tick short of a day
  // still reads 23:59:59.
  const Case cases[] = {
      {TimeSpan(1, 2, 3), "01:02:03", "01:02", "02:03"},
      {TimeSpan(0, 0, 59), "00:00:59", "00:00", "00:59"},
      {TimeSpan::FromMilliseconds(999), "00:00:00", "00:00", "00:00"},  // under a second: whole seconds
      // The hours count whole days too; minutes:seconds shows the minutes within the hour.
      {TimeSpan(1, 1, 3, 4), "25:03:04", "25:03", "03:04"},
      {TimeSpan(TimeSpan::TicksPerDay - 1), "23:59:59", "23:59", "59:59"},
      {TimeSpan(1, 0, 0, 0), "24:00:00", "24:00", "00:00"},
      {TimeSpan(3, 4, 5, 6), "76:05:06", "76:05", "05:06"},
      {TimeSpan(5, 0, 0, 0), "120:00:00", "120:00", "00:00"},  // more digits past 99 hours
      // Not positive: an elapsed countdown shows zeros, never a minus sign.
      {TimeSpan::Zero(), "00:00:00", "00:00", "00:00"},
      {TimeSpan(-1, -2, -3), "00:00:00", "00:00", "00:00"},
      {TimeSpan(-2, 0, 0, 0), "00:00:00", "00:00", "00:00"},
      {TimeSpan(-1), "00:00:00", "00:00", "00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(c.span), c.hhmmss) << c.span.Ticks();
    EXPECT_EQ(TimeSpanExtension::ToHHMM(c.span), c.hhmm) << c.span.Ticks();
    EXPECT_EQ(TimeSpanExtension::ToMMSS(c.span), c.mmss) << c.span.Ticks();
  }
}

TEST(ArrayExtentionTest, RandomObjectOfAnEmptyListDrawsNothing) {
  // Both generators start from the same seed, so their next numbers agree only if the calls
  // between drew nothing. An empty list yields the element type's default value.
  engine::Random::InitState(42);
  engine::RandomGenerator reference(42);
  EXPECT_EQ(ArrayExtention::RandomObject(std::vector<int>{}), 0);
  EXPECT_EQ(ArrayExtention::RandomObject(std::vector<std::string>{}), "");
  // The shared generator was not advanced.
  EXPECT_EQ(engine::Random::Shared().NextUInt(), reference.NextUInt());
}

TEST(ArrayExtentionTest, RandomObjectDrawsEveryElement) {
  engine::Random::InitState(7);
  const std::vector<int> list = {4, 5, 6};
  std::vector<int> seen(3);
  // Subtracting 4 turns the values 4, 5 and 6 into the indices 0, 1 and 2.
  for (int i = 0; i < 300; ++i) ++seen[static_cast<size_t>(ArrayExtention::RandomObject(list) - 4)];
  // An even spread would be about 100 each; 50 leaves wide room, and the fixed seed makes the
  // result repeatable.
  for (int n : seen) EXPECT_GT(n, 50);
}

TEST(ArrayExtentionTest, DiffKeepsOrderAndDuplicates) {
  // The difference goes both ways: what only the first list has, then what only the second has. 3
  // is in both and drops out, while the repeated 2 and 4 stay repeated.
  EXPECT_EQ(ArrayExtention::Diff<int>({1, 2, 2, 3}, {3, 4, 4}), (std::vector<int>{1, 2, 2, 4, 4}));
  EXPECT_EQ(ArrayExtention::Diff<int>({1, 2}, {1, 2}), std::vector<int>{});
}

TEST(ArrayExtentionTest, ArrayEqualSkipsAbsentElementsOfTheFirstList) {
  testing_support::TestWorld world;
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  using L = std::vector<engine::GameObject*>;
  EXPECT_TRUE(ArrayExtention::ArrayEqual(L{a, b}, L{a, b}));
  EXPECT_FALSE(ArrayExtention::ArrayEqual(L{a, b}, L{b, a}));
  // A null in the first list matches whatever stands at that position in the second.
  EXPECT_TRUE(ArrayExtention::ArrayEqual(L{nullptr, b}, L{a, b}));
  // The lengths must still agree; skipping nulls does not make up for the extra element.
  EXPECT_FALSE(ArrayExtention::ArrayEqual(L{a, nullptr}, L{a, b, b}));
  // The rule is one-sided: a null in the second list does not match a live object in the first, so
  // swapping the arguments can change the answer.
  EXPECT_FALSE(ArrayExtention::ArrayEqual(L{a, b}, L{a, nullptr}));
}

TEST(ArrayExtentionTest, EnsureLength) {
  std::vector<int> five = {1, 2, 3, 4, 5};
  // Remembered to show that a list that is already long enough keeps its buffer, not just equal
  // contents.
  const int* data = five.data();
  EXPECT_EQ(ArrayExtention::EnsureLength(five, 3, true).data(), data);
  EXPECT_EQ(five.size(), 5u);
  // With false the length must match exactly, so five elements become three, and the old values
  // are lost: the result is zeros, not 1, 2, 3.
  ArrayExtention::EnsureLength(five, 3, false);
  EXPECT_EQ(five, (std::vector<int>{0, 0, 0}));
  std::vector<int> empty;
  // Allowing a longer list does not excuse a shorter one: it is still brought up to two default
  // elements.
  ArrayExtention::EnsureLength(empty, 2, true);
  EXPECT_EQ(empty, (std::vector<int>{0, 0}));
}

TEST(ListQueueExtensionTest, QueueOrder) {
  std::vector<int> q;
  ListQueueExtension::Enqueue(q, 1);
  ListQueueExtension::Enqueue(q, 2);
  // Peek leaves the head in place, so the first Dequeue returns the same 1.
  EXPECT_EQ(ListQueueExtension::Peek(q), 1);
  EXPECT_EQ(ListQueueExtension::Dequeue(q), 1);
  EXPECT_EQ(ListQueueExtension::Dequeue(q), 2);
  EXPECT_EQ(ListQueueExtension::Dequeue(q), 0);  // empty: the default, not a crash
}

TEST(TransformExtensionTest, FullNameAndCoordinates) {
  testing_support::TestWorld world;
  auto* root = engine::GameObject::Create("Root");
  auto* panel = engine::GameObject::Create("Panel", root->transform());
  auto* button = engine::GameObject::Create("Button", panel->transform());
  EXPECT_EQ(TransformExtension::FullTransformName(button->transform()), "/Root/Panel/Button");
  // A null transform gives an empty path.
  EXPECT_EQ(TransformExtension::FullTransformName(nullptr), "");

  // Lifts the whole chain by 10, so that local and global heights differ for the button.
  root->transform()->set_position({0, 10, 0});
  button->transform()->set_localPosition({1, 2, 3});
  TransformExtension::SetLocalPositionY(button->transform(), 5);
  EXPECT_EQ(button->transform()->localPosition(), engine::Vector3(1, 5, 3));
  // A global height of 0 under a root at 10 needs a local height of 0 - 10 = -10; x stays at 1.
  TransformExtension::SetGlobalPositionY(button->transform(), 0);
  EXPECT_FLOAT_EQ(button->transform()->localPosition().y, -10);
  EXPECT_FLOAT_EQ(button->transform()->localPosition().x, 1);
}

TEST(ObjectExtensionTest, IsNull) {
  testing_support::TestWorld world;
  auto* go = engine::GameObject::Create("x");
  // The check after the destroy goes through this reference, since the raw pointer must not be
  // used once its object is gone.
  engine::Ref<engine::GameObject> ref(go);
  EXPECT_TRUE(ObjectExtension::IsNull(static_cast<engine::Object*>(nullptr)));
  EXPECT_FALSE(ObjectExtension::IsNull(ref));
  engine::Object::DestroyImmediate(go);
  EXPECT_TRUE(ObjectExtension::IsNull(ref));
}

// Carries no behaviour; it only gives the look-ups a component type to search for.
class Marker : public engine::Behaviour {};

TEST(SceneObjectExtensionTest, LookUpsInTrees) {
  testing_support::TestWorld world;
  auto* root = engine::GameObject::Create("Root");
  auto* a = engine::GameObject::Create("A", root->transform());
  auto* a1 = engine::GameObject::Create("A1", a->transform());
  auto* b = engine::GameObject::Create("B", root->transform());
  Marker* m1 = a1->AddComponent<Marker>();
  Marker* m2 = b->AddComponent<Marker>();
  // This switches off A1 along with A, yet m1 is still expected below: the downward searches
  // include inactive objects.
  a->SetActive(false);

  EXPECT_EQ(SceneObjectExtension::FindComponentInChildren<Marker>(root), m1);  // pre-order
  std::vector<Marker*> all;
  SceneObjectExtension::FindComponentsInChildren(root, all);
  EXPECT_EQ(all, (std::vector<Marker*>{m1, m2}));

  // Added only after the downward searches, whose expected results hold just m1 and m2.
  Marker* top = root->AddComponent<Marker>();
  // This search starts at the object itself, so b's own marker wins over the root's.
  // GetComponentOnlyInParent skips the starting object, which leaves the root, having no parent,
  // with nothing.
  EXPECT_EQ(SceneObjectExtension::FindComponentInParent<Marker>(b), m2);
  EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<Marker>(b), top);
  EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<Marker>(root), nullptr);

  engine::Ref<Marker> slot;
  // The slot is empty, so the component already on b is looked up and stored there for later
  // calls.
  EXPECT_EQ(SceneObjectExtension::GetRequiredComponent(b, slot), m2);
  auto* bare = engine::GameObject::Create("Bare");
  // A filled slot wins even when another object is passed in.
  EXPECT_EQ(SceneObjectExtension::GetRequiredComponent(bare, slot), m2);  // slot alive: kept
  engine::Ref<Marker> empty;
  // With an empty slot and no Marker on the object, the call adds one rather than returning null.
  Marker* added = SceneObjectExtension::GetRequiredComponent(bare, empty);
  EXPECT_EQ(bare->GetComponent<Marker>(), added);
}

class Receiver {
 public:
  // A bound object and method can be compared with another such pair, which is how the second
  // registration below is recognised as a repeat.
  void OnValue(int v) { got.push_back(v); }
  std::vector<int> got;
};

TEST(CallbackCacheTest, CallRunsEachCallbackOnceAndDropsTheKey) {
  CallbackCache<int> cache;
  Receiver r;
  cache.AddCallback("tex", {&r, &Receiver::OnValue});
  cache.AddCallback("tex", {&r, &Receiver::OnValue});  // equal: not added twice
  std::vector<int> order;
  cache.AddCallback("tex", [&](int v) { order.push_back(v * 10); });
  EXPECT_TRUE(cache.DoesCallersExist("tex"));
  EXPECT_TRUE(cache.Call("tex", 3));
  // A single 3 proves that the repeated registration was ignored; the lambda under the same key
  // ran too, giving 3 * 10.
  EXPECT_EQ(r.got, std::vector<int>{3});
  EXPECT_EQ(order, std::vector<int>{30});
  EXPECT_FALSE(cache.DoesCallersExist("tex"));
  // With the key gone the call reports false and runs nothing, so the 4 reaches no one.
  EXPECT_FALSE(cache.Call("tex", 4));

  cache.AddCallback("x", {&r, &Receiver::OnValue});
  cache.RemoveAll("x");
  EXPECT_FALSE(cache.Call("x", 1));
}

TEST(CallbackCacheTest, ACallbackAddedDuringTheCallWaitsForTheNextOne) {
  CallbackCache<int> cache;
  std::vector<int> seen;
  // The first call passes 1 and records only that; the callback it adds waits. The second call
  // passes 2 to that one alone, giving 102. Calling must therefore drop just the callbacks it
  // took, not those added under the same key meanwhile.
  cache.AddCallback("k", [&](int v) {
    seen.push_back(v);
    cache.AddCallback("k", [&](int w) { seen.push_back(w + 100); });
  });
  EXPECT_TRUE(cache.Call("k", 1));
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_TRUE(cache.Call("k", 2));
  EXPECT_EQ(seen, (std::vector<int>{1, 102}));
}

TEST(CallbackCacheTest, AThrowingCallbackKeepsTheKey) {
  CallbackCache<int> cache;
  cache.AddCallback("k", [](int) { throw std::runtime_error("boom"); });
  // The exception reaches the caller, and the key is dropped only after the callbacks have
  // returned, so the callback stays registered.
  EXPECT_THROW(cache.Call("k", 1), std::runtime_error);
  EXPECT_TRUE(cache.DoesCallersExist("k"));
}

TEST(SerializableDictionaryTest, LaterPairWinsAndIndexIsTheLast) {
  using Pair = SerializablePair<std::string, int>;
  SerializableDictionary<Pair, std::string, int> dict;
  dict.pairData = {Pair("a", 1), Pair("b", 2), Pair("a", 3)};
  // Counts the stored pairs, repeated keys included, whereas Keys below lists each key once.
  EXPECT_EQ(dict.Count(), 3);
  int value = 0;
  EXPECT_TRUE(dict.TryGetValue("a", value));
  EXPECT_EQ(value, 3);
  EXPECT_FALSE(dict.TryGetValue("z", value));
  EXPECT_EQ(dict.Keys(), (std::vector<std::string>{"a", "b"}));
  int index = 0;
  EXPECT_TRUE(dict.TryGetIndexOfKey("a", index));
  // Positions refer to pairData, where the later "a" is the third entry.
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(dict.TryGetIndexOfKey("z", index));
  // A failed search overwrites the earlier 2 with -1.
  EXPECT_EQ(index, -1);
  // Built once: later changes are not seen.
  dict.pairData.push_back(Pair("c", 4));
  EXPECT_FALSE(dict.TryGetValue("c", value));
}

}  // namespace

namespace {

TEST(AsyncOperationExtensionTest, FinishedRunsOnceTheOperationIsDoneAndTheHostSurvivesTheLoad) {
  testing_support::TestWorld world;
  engine::Engine& engine = world.engine();
  engine::SceneManager::Register("Next", [] {});
  auto op = engine::SceneManager::LoadSceneAsync("Next");
  bool finished = false;
  // The callback captures op and finished by reference, so both locals must live until it has run.
  AsyncOperationExtension::StartSequence(op, [&] {
    EXPECT_TRUE(op->isDone());
    finished = true;
  });
  engine::Behaviour* host = AsyncOperationExtension::host();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->gameObject()->hideFlags, engine::HideFlags::HideAndDontSave);
  // The limit makes a load that never finishes fail the test instead of hanging it.
  EXPECT_TRUE(engine.StepUntil([&] { return finished; }, 60));
  // Still the same object after the scene change, so sequences running on it are not cut off by a
  // load.
  EXPECT_EQ(AsyncOperationExtension::host(), host);

  // A stopped sequence never resumes.
  int steps = 0;
  // Kept in a named local: a coroutine made from a lambda reads its captures through the lambda
  // object, which must therefore outlive the coroutine.
  auto counting = [&]() -> engine::Routine {
    for (;;) {
      ++steps;
      co_await engine::NextFrame{};
    }
  };
  engine::RoutineHandle handle = AsyncOperationExtension::StartSequence(counting());
  engine.Step(1.0f / 60);
  AsyncOperationExtension::StopSequence(handle);
  // Read after the stop, so the test does not depend on how many steps ran before it.
  const int before = steps;
  engine.StepFrames(3);
  EXPECT_EQ(steps, before);
}

}  // namespace
