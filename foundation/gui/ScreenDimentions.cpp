#include "foundation/gui/ScreenDimentions.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "foundation/gui/GUIOrientationManger.h"

int ScreenDimentions::Width() {
  UpdateUICamera();
  return uiWidth_;
}

int ScreenDimentions::Height() {
  UpdateUICamera();
  return uiHeight_;
}

void ScreenDimentions::Reset() {
  uiCamera_ = nullptr;
  uiWidth_ = uiHeight_ = nativeResolutionWidth_ = nativeResolutionHeight_ = 0;
}

bool ScreenDimentions::IsInLandscape() {
  // One answer for the whole GUI: the orientation manager's, which keeps a square screen in the
  // orientation it had (landscape when seen first). Before it exists, a square is landscape too.
  if (const GUIOrientationManger* orientation = GUIOrientationManger::InstanceIfExist()) {
    const GUILayouterRotationType type = orientation->CurrentRotationType();
    if (type != GUILayouterRotationType::Both) return type == GUILayouterRotationType::Landscape;
  }
  return engine::Screen::width() >= engine::Screen::height();
}

void ScreenDimentions::FindUICamera() {
  // Found once per scene: the handle reads null again when that camera is gone.
  if (uiCamera_) return;
  engine::GameObject* go = engine::GameObject::Find(kUICameraPath);
  engine::vorlCamera* camera = go ? go->GetComponent<engine::vorlCamera>() : nullptr;
  if (!camera) return;
  uiCamera_ = camera;
  nativeResolutionWidth_ = camera->nativeResolutionWidth;
  nativeResolutionHeight_ = camera->nativeResolutionHeight;
  engine::vorlCameraResolutionOverride any;
  any.match = engine::vorlCameraResolutionOverride::MatchByType::Wildcard;
  any.scale = 1.0f;
  any.autoScale = false;
  any.fitMode = engine::vorlCameraResolutionOverride::FitMode::Constant;
  camera->resolutionOverride = {any};
}

void ScreenDimentions::UpdateUICamera() {
  FindUICamera();
  // The screen keeps both sides at least 1 pixel, so the divisions are safe.
  const int sw = engine::Screen::width(), sh = engine::Screen::height();
  if (IsInLandscape()) {
    uiHeight_ = kLandscapeHeight;
    uiWidth_ = static_cast<int>(static_cast<long long>(kLandscapeHeight) * sw / sh);
  } else {
    uiHeight_ = kPortraitHeight;
    uiWidth_ = static_cast<int>(static_cast<float>(kPortraitHeight) * static_cast<float>(sw) /
                                static_cast<float>(sh));
    if (uiWidth_ > kPortraitMaxWidth) {
      uiWidth_ = kPortraitMaxWidth;
      uiHeight_ = static_cast<int>(static_cast<float>(kPortraitMaxWidth) * static_cast<float>(sh) /
                                   static_cast<float>(sw));
    }
  }
  if (engine::vorlCamera* camera = uiCamera_.get()) {
    camera->forceResolution = true;
    camera->forceResolutionSize = {static_cast<float>(uiWidth_), static_cast<float>(uiHeight_)};
    camera->UpdateCameraMatrix();
  }
}
