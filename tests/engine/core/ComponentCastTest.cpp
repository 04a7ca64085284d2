#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// An interface beside the component base, so a cast to it moves the pointer.
struct Hittable {
  virtual ~Hittable() = default;
  int hits = 0;
};

struct Plain : Behaviour {};
struct Derived : Plain {};
struct Target : Behaviour, Hittable {};
struct DerivedTarget : Target {};

// Many classes, more than the remembered casts of one type have room for, so they meet in the
// same places.
template <int N>
struct Many : Behaviour {};
template <int N>
struct ManyTargets : Behaviour, Hittable {
  double pad[N % 3 + 1] = {};  // shifts the interface by a different amount per class
};

template <int... N>
void AddMany(GameObject* go, std::integer_sequence<int, N...>) {
  (go->AddComponent<Many<N>>(), ...);
  (go->AddComponent<ManyTargets<N>>(), ...);
}

using CastTest = testing_support::WorldTest;

// Look-ups by type answer as dynamic_cast does: the first component of the type or derived from
// it, through an interface beside the base too, and nothing for other classes; asking again, and
// asking after many other classes were asked, gives the same answers.
TEST_F(CastTest, LookUpsByTypeAnswerAsDynamicCastDoes) {
  GameObject* go = GameObject::Create("many");
  AddMany(go, std::make_integer_sequence<int, 40>{});
  go->AddComponent<Plain>();
  go->AddComponent<Derived>();
  go->AddComponent<Target>();
  go->AddComponent<DerivedTarget>();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::vector<Hittable*> expected;
    for (const auto& c : go->components())
      if (auto* h = dynamic_cast<Hittable*>(c.get())) expected.push_back(h);
    ASSERT_EQ(expected.size(), 42u);
    EXPECT_EQ(go->GetComponents<Hittable>(), expected);
    EXPECT_EQ(go->GetComponent<Hittable>(), expected.front());
    for (Hittable* h : go->GetComponents<Hittable>()) ++h->hits;  // a wrong offset writes elsewhere
    for (Hittable* h : expected) EXPECT_EQ(h->hits, round + 1);

    EXPECT_EQ(go->GetComponents<Plain>().size(), 2u);
    EXPECT_EQ(go->GetComponent<Derived>(), dynamic_cast<Derived*>(go->components()[82].get()));
    EXPECT_EQ(go->GetComponent<DerivedTarget>(), dynamic_cast<DerivedTarget*>(go->components().back().get()));
    EXPECT_EQ(go->GetComponent<Target>(), dynamic_cast<Target*>(go->components()[83].get()));
    EXPECT_EQ(go->GetComponent<Many<7>>(), dynamic_cast<Many<7>*>(go->components()[8].get()));
    EXPECT_EQ(go->GetComponent<ManyTargets<39>>(),
              dynamic_cast<ManyTargets<39>*>(go->components()[80].get()));
    EXPECT_EQ(go->GetComponents<Behaviour>().size(), 84u);
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
  }
  GameObject* other = GameObject::Create("plain");
  other->AddComponent<Plain>();
  EXPECT_EQ(other->GetComponent<Hittable>(), nullptr);
  EXPECT_EQ(other->GetComponent<Derived>(), nullptr);
}

}  // namespace
