/*
 * Follows the answer of Camera::main() while tags, enabled flags, active states and object
 * lifetimes change in one world. The steps form a single sequence over the same few cameras, so
 * each expectation rests on the state left by the steps above it. Among the cameras that qualify,
 * the one made first wins, however late it got its tag.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

Camera* MakeCamera(const char* name, const char* tag) {
  GameObject* go = GameObject::Create(name);
  go->set_tag(tag);
  return go->AddComponent<Camera>();
}

// The main camera is remembered between questions, and every change that could change the answer
// is seen.
TEST(CameraMainTest, TheAnswerFollowsEveryChangeThatConcernsIt) {
  testing_support::TestWorld world;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* gui = MakeCamera("GUI", "Untagged");
  EXPECT_EQ(Camera::main(), nullptr) << "untagged";
  Camera* first = MakeCamera("first", "MainCamera");
  EXPECT_EQ(Camera::main(), first);
  Camera* second = MakeCamera("second", "MainCamera");
  EXPECT_EQ(Camera::main(), first) << "the first one made";

  first->set_enabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->set_enabled(true);
  EXPECT_EQ(Camera::main(), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  first->gameObject()->SetActive(true);
  // The first camera is active again by now, so only its lost tag keeps it from being the answer.
  first->gameObject()->set_tag("Untagged");
  EXPECT_EQ(Camera::main(), second) << "retagged";
  gui->gameObject()->set_tag("MainCamera");
  EXPECT_EQ(Camera::main(), gui) << "tagged, and made before the others";

  // Destroy takes effect at the next Step, yet the answer must skip the camera from this call on.
  Object::Destroy(gui->gameObject());
  EXPECT_EQ(Camera::main(), second) << "pending destroy";
  world.engine().Step(0.02f);
  EXPECT_EQ(Camera::main(), second);
  Object::DestroyImmediate(second->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);

  MakeCamera("again", "MainCamera");
  world.RestartEngine();
  EXPECT_EQ(Camera::main(), nullptr) << "a new engine has none";
}

}  // namespace
}  // namespace engine
