/*
 * Checks that the version number for searches of one type holds still while unrelated components
 * change, and moves when a matching component or its object does. The steps build on each other:
 * "same" compares with the last version seen, and "moved" also makes the new version the baseline
 * for the next step.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class Sought : public Behaviour {};
class SoughtChild : public Sought {};
class Other : public Behaviour {};

// A search for a type is asked again only after a change that concerns that type.
TEST(SearchVersionTest, OnlyChangesToComponentsOfTheTypeMoveItsVersion) {
  testing_support::TestWorld world;
  GameObject* holder = GameObject::Create("holder");
  auto* other = holder->AddComponent<Other>();
  uint64_t seen = Engine::searchVersionOf<Sought>();
  auto same = [&](const char* what) { EXPECT_EQ(Engine::searchVersionOf<Sought>(), seen) << what; };
  auto moved = [&](const char* what) {
    EXPECT_NE(Engine::searchVersionOf<Sought>(), seen) << what;
    seen = Engine::searchVersionOf<Sought>();
  };

  GameObject::Create("another")->AddComponent<Other>();
  same("another type added");
  other->set_enabled(false);
  same("another type switched off");
  // The holder carries only an Other so far, so no search for Sought is affected.
  holder->SetActive(false);
  same("an object without one switched off");
  const uint64_t anyType = Engine::searchVersion();

  // The holder is still inactive here, yet adding the component moves the version.
  auto* sought = holder->AddComponent<SoughtChild>();
  moved("a derived one added");
  EXPECT_NE(Engine::searchVersion(), anyType) << "the search of every type moves too";
  holder->SetActive(true);
  moved("its object switched on");
  sought->set_enabled(false);
  moved("switched off");
  sought->set_enabled(true);
  moved("switched on");
  holder->set_tag("Elsewhere");
  moved("a tag changed");
  world.RestartEngine();
  moved("a new engine");
}

}  // namespace
