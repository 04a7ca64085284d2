// The start-up splash: one picture at the reference size of the screen's device class, in the
// current orientation, standing while the main scene is loaded behind it after `delayFade`
// seconds. SplashScreenDimensions holds the device classes' portrait sizes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlBaseSprite.h"

struct SplashScreenDimensions {
  struct iPhone4S {
    static constexpr int width = 640, height = 960;
  };
  struct iPhone5S {
    static constexpr int width = 640, height = 1136;
  };
  struct iPhone6S {
    static constexpr int width = 750, height = 1334;
  };
  struct iPhone6SPlus {
    static constexpr int width = 1080, height = 1920;
  };
  struct iPhone6SPlusAlt {
    static constexpr int width = 1242, height = 2208;
  };
  struct iPad {
    static constexpr int width = 768, height = 1024;
  };
  struct iPadRetina {
    static constexpr int width = 1536, height = 2048;
  };
};

class SplashScreen : public engine::Behaviour {
 public:
  static constexpr const char* formatNameLoader = "loader_{0}x{1}";
  // The splash picture inside the packaged resources: one portrait picture for every size.
  static constexpr const char* kPicturePath = "loader/Loader.png";

  struct Size {
    int shortSide = 0, longSide = 0;
    bool operator==(const Size&) const = default;
  };
  // The reference size (short x long) of a screen of width x height device pixels.
  static Size ReferenceSize(int width, int height);

  // --- authored ---
  engine::Ref<engine::vorlBaseSprite> imageNormal, imageRotate;
  float delayFade = 0;
  std::string nameMainScene;
  bool useLandscapeOrientation = false;

  const std::shared_ptr<engine::Texture>& LoadedTexture() const { return loadedTexture; }
  Size AppliedSize() const { return applied; }
  const engine::AsyncOperation* Loading() const { return loading.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine ChangeScene();
  std::shared_ptr<engine::Texture> loadedTexture;
  std::shared_ptr<engine::AsyncOperation> loading;
  Size applied;
};
