// Pressing what a screen draws, as a player would: where the GUI camera draws an item, and a press
// and release there by mouse or by finger, with the frames between them stepped by the test.
//
//   void Press(Vector2 at) { testing_support::PressAt(at, [this](int n) { Frames(n); }); }
//   Press(testing_support::DrawnAtShown(*gui.camera, screen->keyButtons));
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace testing_support {

enum class Hand { Mouse, Finger };

// How a press goes: the hand (and the finger's id), the frames it is held, the frames after it.
struct PressWay {
  Hand hand = Hand::Mouse;
  int finger = 0;
  int held = 1;
  int after = 1;
};

// Where the camera draws the transform's origin, in screen pixels from the bottom-left.
inline engine::Vector2 DrawnAt(const engine::Camera& camera, const engine::Transform& at) {
  const engine::Vector3 p = camera.WorldToScreenPoint(at.position());
  return {p.x, p.y};
}
inline engine::Vector2 DrawnAt(const engine::Camera& camera, const engine::Component& item) {
  return DrawnAt(camera, *item.transform());
}

// Where the first item of the list that shows is drawn (one list per orientation's copies); a test
// failure when none shows.
template <class Item>
engine::Vector2 DrawnAtShown(const engine::Camera& camera, const std::vector<engine::Ref<Item>>& items) {
  for (const engine::Ref<Item>& item : items)
    if (item && item->gameObject()->activeInHierarchy()) return DrawnAt(camera, *item);
  ADD_FAILURE() << "no item of the list shows";
  return {};
}

// A press at `at` and its release, with `frames(n)` stepping n frames of the test's world.
inline void PressAt(engine::Vector2 at, const std::function<void(int)>& frames, PressWay way = {}) {
  if (way.hand == Hand::Mouse)
    engine::Input::InjectMouseButton(0, true, at);
  else
    engine::Input::InjectTouchDown(way.finger, at);
  frames(way.held);
  if (way.hand == Hand::Mouse)
    engine::Input::InjectMouseButton(0, false, at);
  else
    engine::Input::InjectTouchUp(way.finger, at);
  if (way.after > 0) frames(way.after);
}

}  // namespace testing_support
