// The chest-tap overlay's world: an 800x480 screen with the immediate GUI it draws in, input, the
// platform's message queue, and the desktop's rewarded video (watched after half a second).
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Screen.h"
#include "services/AdSettings.h"
#include "services/AndroidTool.h"
#include "services/CheckTouch.h"
#include "support/DrawnPress.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

class ChestOverlayWorld : public testing_support::WorldTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr int kW = 800, kH = 480;

  void SetUp() override {
    engine.AddSystem<engine::PlatformSystem>();
    engine.AddSystem<engine::InputSystem>(false);
    view = testing_support::MakePixelView(engine, kW, kH);
    engine.AddSystem<engine::ImmediateGui>();
    engine::Screen::SetSize(kW, kH);
    AdSettings::Instance()->desktopVideoAvailable = true;
    AdSettings::Instance()->desktopVideoSeconds = 0.5f;
    (void)AndroidTool::single();
  }
  // A tap at the chest where it is drawn (screen positions count from the bottom-left), held for
  // `frames` frames.
  void TapChest(int frames = 1) {
    const engine::Rect r = CheckTouch::Instance()->ChestRect();
    const engine::Vector2 at{r.x + r.width / 2, kH - (r.y + r.height / 2)};
    testing_support::PressAt(at, [this](int n) { engine.StepFrames(n, kFrame); },
                             {.hand = testing_support::Hand::Finger, .held = frames});
  }

  testing_support::PixelView view;
};
