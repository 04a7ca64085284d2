#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Has every per-frame hook.
class Full : public Behaviour {
 public:
  explicit Full(std::string label) : label_(std::move(label)) {}
  void FixedUpdate() override { Calls().push_back(label_ + ":Fixed"); }
  void Update() override {
    Calls().push_back(label_ + ":Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Calls().push_back(label_ + ":Late"); }
  std::function<void()> onUpdate;

 private:
  std::string label_;
};

// Only a late hook: its class has neither Update nor FixedUpdate.
class LateOnly : public Behaviour {
 public:
  explicit LateOnly(std::string label) : label_(std::move(label)) {}
  void LateUpdate() override { Calls().push_back(label_ + ":Late"); }

 private:
  std::string label_;
};

class HookListTest : public testing_support::WorldTest {
 protected:
  void SetUp() override { Calls().clear(); }
  // One frame of exactly one fixed step.
  std::vector<std::string> Frame() {
    Calls().clear();
    engine.Step(Time::fixedDeltaTime());
    return Calls();
  }
};

using Lines = std::vector<std::string>;

TEST_F(HookListTest, EachHookRunsInAttachOrderFrameAfterFrame) {
  GameObject::Create("a")->AddComponent<Full>("a");
  GameObject::Create("b")->AddComponent<LateOnly>("b");
  GameObject::Create("c")->AddComponent<Full>("c");
  const Lines expected = {"a:Fixed", "c:Fixed", "a:Update", "c:Update", "a:Late", "b:Late", "c:Late"};
  EXPECT_EQ(Frame(), expected);
  // The class without Update and FixedUpdate left those lists at the first frame; nothing changes.
  EXPECT_EQ(Frame(), expected);
  EXPECT_EQ(Frame(), expected);
}

TEST_F(HookListTest, SwitchedOffDestroyedAndNewBehavioursKeepTheirPlaces) {
  auto* a = GameObject::Create("a")->AddComponent<Full>("a");
  auto* b = GameObject::Create("b")->AddComponent<Full>("b");
  auto* c = GameObject::Create("c")->AddComponent<Full>("c");
  Frame();

  b->set_enabled(false);
  EXPECT_EQ(Frame(), (Lines{"a:Fixed", "c:Fixed", "a:Update", "c:Update", "a:Late", "c:Late"}));
  b->set_enabled(true);
  EXPECT_EQ(Frame(), (Lines{"a:Fixed", "b:Fixed", "c:Fixed", "a:Update", "b:Update", "c:Update", "a:Late", "b:Late",
                            "c:Late"}));

  // One made during an Update starts next frame, after the others; one destroyed during an Update
  // still has that frame's hooks (destroys wait for the frame's end) and is gone after.
  a->onUpdate = [&] {
    a->onUpdate = nullptr;
    GameObject::Create("d")->AddComponent<Full>("d");
    Object::Destroy(b->gameObject());
  };
  EXPECT_EQ(Frame(), (Lines{"a:Fixed", "b:Fixed", "c:Fixed", "a:Update", "b:Update", "c:Update", "a:Late", "b:Late",
                            "c:Late"}));
  EXPECT_EQ(Frame(), (Lines{"a:Fixed", "c:Fixed", "d:Fixed", "a:Update", "c:Update", "d:Update", "a:Late", "c:Late",
                            "d:Late"}));

  // Freed at once in the middle of the pass: the ones after it still run.
  a->onUpdate = [&] {
    a->onUpdate = nullptr;
    Object::DestroyImmediate(c->gameObject());
  };
  EXPECT_EQ(Frame(), (Lines{"a:Fixed", "c:Fixed", "d:Fixed", "a:Update", "d:Update", "a:Late", "d:Late"}));
  c = nullptr;
}

}  // namespace
