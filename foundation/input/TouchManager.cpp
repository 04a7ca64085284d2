#include "foundation/input/TouchManager.h"

#include "engine/render/ImmediateGui.h"

using engine::Input;
using engine::TouchPhase;

void TouchManager::Start() { TouchInfo::StationaryDelta = touchStationaryDelta; }

void TouchManager::UpdateTouches() {
  if (engine::ImmediateGui::hotControl() != 0) return;
  if (readDeviceTouches) {
    ProcessTouches();
  } else {
    ProcessMouse();
    ProcessKeyboard();
  }
}

// Ends and drops the main touch, if any, where it last was.
void TouchManager::EndMainTouch() {
  if (!mainTouchInfo) return;
  mainTouchInfo->phase = TouchPhase::Ended;
  TouchEndedEvent.Invoke(*mainTouchInfo);
  mainTouchInfo.reset();
}

void TouchManager::ProcessTouches() {
  touchInfoPrimary.reset();
  touchInfoSecondary.reset();
  touchInfoResult.reset();

  const auto& touches = Input::touches();
  if (!touches.empty()) {
    // A frame without touches keeps the flag: only a frame with fewer fingers re-arms it.
    if (touches.size() == 4) {
      if (!quadraTouchFired && !QuadraTouchEvent.empty()) {
        quadraTouchFired = true;
        QuadraTouchEvent.Invoke();
      }
    } else {
      quadraTouchFired = false;
    }
    for (const engine::Touch& touch : touches) {
      if (touch.phase == TouchPhase::Began) {
        touchInfoPrimary.emplace(touch);
      } else if (mainTouchInfo && touch.fingerId == mainTouchInfo->id) {
        touchInfoSecondary.emplace(touch);
      }
    }
  }
  touchInfoResult = touchInfoSecondary ? touchInfoSecondary : touchInfoPrimary;

  if (!touchInfoResult) {
    EndMainTouch();
    return;
  }
  const TouchInfo& result = *touchInfoResult;
  switch (result.phase) {
    case TouchPhase::Began:
      EndMainTouch();
      mainTouchInfo = std::make_unique<TouchInfo>(result);
      TouchBeganEvent.Invoke(*mainTouchInfo);
      break;
    case TouchPhase::Moved:
      if (mainTouchInfo) {
        mainTouchInfo->phase = TouchPhase::Moved;
        mainTouchInfo->UpdatePosition(result.position);
        TouchMoveEvent.Invoke(*mainTouchInfo);
      }
      break;
    case TouchPhase::Ended:
      if (mainTouchInfo) {
        mainTouchInfo->UpdatePosition(result.position);
        EndMainTouch();
      }
      // A finger that landed as the main one lifted takes over now; waiting for it to lift
      // would lose the player's touch.
      if (touchInfoPrimary) {
        mainTouchInfo = std::make_unique<TouchInfo>(*touchInfoPrimary);
        TouchBeganEvent.Invoke(*mainTouchInfo);
      }
      break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
      if (mainTouchInfo) {
        mainTouchInfo->phase = TouchPhase::Stationary;
        mainTouchInfo->UpdatePosition(result.position);
        TouchHoldEvent.Invoke(*mainTouchInfo);
      }
      break;
  }
}

void TouchManager::ProcessMouse() {
  const engine::Vector2 mouse = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    // A press whose release was never seen (it fell in a paused frame) still ends first.
    EndMainTouch();
    mainTouchInfo = std::make_unique<TouchInfo>();
    mouseButtonIsDown = true;
    mainTouchInfo->id = 0;
    mainTouchInfo->startPosition = mouse;
    mainTouchInfo->position = mouse;
    mainTouchInfo->phase = TouchPhase::Began;
    TouchBeganEvent.Invoke(*mainTouchInfo);
  }
  // A release missed while polling was off ends the touch at the first poll after it.
  if (mouseButtonIsDown && (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0))) {
    mouseButtonIsDown = false;
    if (mainTouchInfo) {
      mainTouchInfo->UpdatePosition(mouse);
      EndMainTouch();
    }
  }
  if (mouseButtonIsDown && mainTouchInfo) {
    mainTouchInfo->UpdatePosition(mouse);
    if (mainTouchInfo->IsStationary()) {
      mainTouchInfo->phase = TouchPhase::Stationary;
      TouchHoldEvent.Invoke(*mainTouchInfo);
    } else {
      mainTouchInfo->phase = TouchPhase::Moved;
      TouchMoveEvent.Invoke(*mainTouchInfo);
    }
  }
}

void TouchManager::ProcessKeyboard() {
  using engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::UpArrow)) {
    MoveUpEvent.Invoke();
  } else if (Input::GetKeyDown(KeyCode::DownArrow)) {
    MoveDownEvent.Invoke();
  } else if (Input::GetKeyDown(KeyCode::LeftArrow)) {
    MoveLeftEvent.Invoke();
  } else if (Input::GetKeyDown(KeyCode::RightArrow)) {
    MoveRightEvent.Invoke();
  }
}
