/*
 * Builds the GUI's root object and camera, then hands the camera to ScreenDimentions and the UI
 * manager. The camera must exist before ScreenDimentions is reset and updated.
 */
#include "foundation/gui/GUIRoot.h"

#include "engine/render/vorl/vorlCamera.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "foundation/gui/ScreenDimentions.h"

namespace GUIRoot {

Parts Build() {
  Parts parts;
  parts.root = engine::GameObject::Create("GUI");
  parts.root->transform()->set_position({kRootX, 0, 0});
  engine::GameObject* cameraObject = engine::GameObject::Create("GUICamera", parts.root->transform());
  cameraObject->transform()->set_localPosition({0, 0, -kCameraDistance});
  parts.camera = cameraObject->AddComponent<engine::Camera>();
  parts.camera->depth = kCameraDepth;
  // Clearing depth alone keeps the picture already drawn by cameras of lower depth, while the GUI
  // is not hidden behind their geometry.
  parts.camera->clearFlags = engine::CameraClearFlags::Depth;
  cameraObject->AddComponent<engine::vorlCamera>()->pixelsPerMeter = 1;
  // The camera may have been found (or missed) in an earlier scene.
  ScreenDimentions::Reset();
  ScreenDimentions::UpdateUICamera();
  engine::vorlUIManager* ui = engine::vorlUIManager::Instance();
  ui->RegisterCamera(parts.camera);
  ui->uiCamera = parts.camera;
  return parts;
}

}  // namespace GUIRoot
