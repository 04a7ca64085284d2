// A small GUI scene in the test world: a screen of a given size and the UI camera at
// "/GUI/GUICamera". The world forgets the size factors before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlCamera.h"
#include "foundation/gui/SizeHelper.h"
#include "support/TestWorld.h"

class GuiWorld : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(1920, 1080);
    auto* gui = engine::GameObject::Create("GUI");
    auto* camGo = engine::GameObject::Create("GUICamera", gui->transform());
    camGo->AddComponent<engine::Camera>();
    uiCamera = camGo->AddComponent<engine::vorlCamera>();
    uiCamera->pixelsPerMeter = 1;  // one unit per virtual pixel
  }

  // Builds an object tree with its components' creation hooks held back until it is complete,
  // as a template does, so they see the fields the builder set.
  static engine::GameObject* Build(const std::string& name,
                                   const std::function<void(engine::GameObject&)>& build,
                                   engine::Transform* parent = nullptr) {
    return engine::Instantiate(engine::ObjectTemplate{name, build}, parent);
  }

  void Frame() { engine.Step(1.0f / 60.0f); }

  engine::vorlCamera* uiCamera = nullptr;
};
