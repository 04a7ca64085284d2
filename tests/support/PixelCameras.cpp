/*
 * Builds the cameras that let tests use pixel positions as world positions. Each is centred on its
 * screen with an orthographic size of half the height, which puts the origin at the bottom-left.
 * MakePixelView also adds the software renderer that Frame reads back.
 */
#include "support/PixelCameras.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIManager.h"

namespace testing_support {

engine::Texture PixelView::Frame() const {
  // Only a placeholder size; ReadFrame supplies the picture.
  engine::Texture frame(1, 1);
  EXPECT_TRUE(render->ReadFrame(frame));
  return frame;
}

PixelView MakePixelView(engine::Engine& engine, int width, int height) {
  PixelView view;
  view.render = &engine.AddSystem<engine::RenderSystem>(engine::RenderBackend::CreateSoftware(width, height));
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  go->set_tag("MainCamera");
  view.camera = go->AddComponent<engine::Camera>();
  // Half the height in units: 1000 pixels give 500.
  view.camera->orthographicSize = static_cast<float>(height) / 2;
  view.camera->backgroundColor = engine::Color::black();
  go->transform()->set_position({static_cast<float>(width) / 2, static_cast<float>(height) / 2, -10});
  return view;
}

engine::Camera* MakePixelGuiCamera() {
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
