// The GUI's root in a scene: "GUI" with its camera "GUICamera" (one unit per virtual pixel, held
// to the virtual resolution by ScreenDimentions), drawn over the game's camera and registered with
// the toolkit's UI manager, so touches reach the screens' buttons. It stands far from the
// battlefield, so the game camera never sees the screens.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace GUIRoot {

constexpr float kRootX = 100000;
constexpr float kCameraDistance = 400;
constexpr float kCameraDepth = 10;

struct Parts {
  engine::GameObject* root = nullptr;
  engine::Camera* camera = nullptr;
};

// Makes the root and its camera in the current scene and brings the camera to the virtual size.
Parts Build();

}  // namespace GUIRoot
