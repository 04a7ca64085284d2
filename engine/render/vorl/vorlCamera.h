// The toolkit's 2D camera: keeps its Camera's orthographic size so that content authored for the
// native resolution shows at the scale the matching resolution override asks for.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Camera.h"

namespace engine {

struct vorlCameraResolutionOverride {
  enum class MatchByType { Resolution, AspectRatio, Wildcard };
  enum class FitMode { Constant, FitWidth, FitHeight, FitVisible };
  std::string name = "Wildcard";
  MatchByType match = MatchByType::Wildcard;
  int width = 0, height = 0;
  float scale = 1.0f;
  bool autoScale = false;
  FitMode fitMode = FitMode::Constant;
  bool Match(int w, int h) const;
  static vorlCameraResolutionOverride DefaultOverride() { return {}; }
};

class vorlCamera : public Behaviour {
 public:
  int nativeResolutionWidth = 960;
  int nativeResolutionHeight = 640;
  float pixelsPerMeter = 100.0f;  // world units per native pixel are 1 / this
  std::vector<vorlCameraResolutionOverride> resolutionOverride{vorlCameraResolutionOverride::DefaultOverride()};
  bool forceResolution = false;
  Vector2 forceResolutionSize{960, 640};

  Camera* ScreenCamera() const;
  float ZoomFactor() const { return zoomFactor_; }
  void set_ZoomFactor(float z) { zoomFactor_ = z > 1e-4f ? z : 1e-4f; UpdateCameraMatrix(); }
  Vector2 TargetResolution() const;
  Vector2 NativeResolution() const { return {static_cast<float>(nativeResolutionWidth), static_cast<float>(nativeResolutionHeight)}; }
  const vorlCameraResolutionOverride* CurrentResolutionOverride() const;
  // The camera's visible height in world units at a distance (orthographic: always the same).
  float CameraSizeAtDepth(float distance) const;
  // The first active toolkit camera whose view shows objects of `layer`.
  static vorlCamera* CameraForLayer(int layer);

  void UpdateCameraMatrix();
  void Awake() override { UpdateCameraMatrix(); }
  void LateUpdate() override { UpdateCameraMatrix(); }

 private:
  float zoomFactor_ = 1.0f;
};

}  // namespace engine
