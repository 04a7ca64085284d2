// The tap-to-start overlay in front of the main menu: a picture covering the screen, a pulsing
// "tap to start" label and a pointing hand that appears after the label's first pulse. A tap
// anywhere raises OnLoaderRemoved and switches the overlay off (it is not destroyed; switched on
// again it loads and animates anew). The game manager hears of the tap directly: while tutorial
// matches remain it starts the tutorial match; otherwise the menu shows. While the overlay is up
// the device back key does nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/tween/TweenScale.h"

class TapToStartScreen : public engine::Behaviour {
 public:
  // The picture: its folder inside the packaged resources and its name.
  static constexpr const char* kPictureFolder = "loader";
  static constexpr const char* kPictureName = "Loader_horizontal_4x";
  static constexpr const char* kPictureExtension = "png";

  // Raised by a tap, before the overlay switches off.
  static inline engine::Event<> OnLoaderRemoved;

  // --- authored: one entry per orientation layout ---
  std::vector<engine::Ref<engine::vorlUIItem>> loaderButton;
  std::vector<engine::Ref<engine::vorlBaseSprite>> loaderSprite;
  std::vector<engine::Ref<TweenScale>> labelTweener;
  float labelTweenerDuration = 0.8f;
  engine::AnimationCurve labelTweenerCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float animationAppearDelay = 0.5f;
  std::vector<engine::Ref<engine::GameObject>> animationHand;

  static std::string PicturePath();
  bool IsRotateNeeded() const { return isRotateNeeded; }
  const std::shared_ptr<engine::Texture>& LoadedTexture() const { return loadedTexture; }

  // Does nothing: the key is taken while the overlay is up.
  void BackButtonPressed() {}
  void LoaderButton_OnClick();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void LoadPicture();
  void ApplyPicture();
  void OnLabelTweenFinished();
  engine::Routine EnableLabels();
  engine::Routine ShowHands();

  std::shared_ptr<engine::Texture> loadedTexture;
  bool isRotateNeeded = false;
  bool handsScheduled = false;
  engine::Subscriptions subscriptions;
};
