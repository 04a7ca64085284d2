// The GUI set-up the toolkit input tests share: an 800x600 screen seen by a GUI camera at one
// pixel per unit on layer 8, registered with the toolkit's UI manager.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIManager.h"

namespace testing_support {

inline constexpr int kGuiLayer = 8;

inline engine::Camera* MakePixelGuiCamera() {
  engine::Screen::SetSize(800, 600);
  auto* camGo = engine::GameObject::Create("GUICamera");
  camGo->set_layer(kGuiLayer);
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->orthographicSize = 300;
  cam->cullingMask = 1 << kGuiLayer;
  camGo->transform()->set_position({400, 300, -10});
  engine::vorlUIManager::Instance()->RegisterCamera(cam);
  return cam;
}

}  // namespace testing_support
