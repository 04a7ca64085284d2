/*
 * Covers the game with a picture and pulsing labels until the player taps, then hands over to the
 * tutorial match or the main screen. OnEnable loads the picture, prepares the label tweens and
 * starts them a frame later; the end of the first pulse schedules the hand animations. The game
 * manager's overlay flag is up while this object is enabled, and OnDisable lowers it and lets go
 * of the picture, so a later OnEnable sets everything up again.
 */
#include "screens/TapToStartScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/resources/Resources.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/gui/ScreenDimentions.h"
#include "foundation/render/TextureHelper.h"
#include "match/GameManager.h"
#include "match/tutorial/TutorialManager.h"

std::string TapToStartScreen::PicturePath() {
  return std::string(kPictureFolder) + "/" + kPictureName + "." + kPictureExtension;
}

void TapToStartScreen::Awake() {
  isRotateNeeded = false;
  // Centred on the virtual screen in whole units, keeping its depth.
  const engine::Vector3 p = transform()->localPosition();
  const int halfWidth = ScreenDimentions::Width() / 2;
  const int halfHeight = ScreenDimentions::Height() / 2;
  transform()->set_localPosition({static_cast<float>(halfWidth), static_cast<float>(halfHeight), p.z});
}

void TapToStartScreen::OnEnable() {
  if (GameManager* game = GameManager::InstanceIfExist()) game->isTapToStartOverlayShown = true;
  // A turn of the device can change whether the picture must be rotated, so both steps run again;
  // ApplyPicture relies on the isRotateNeeded that LoadPicture works out.
  subscriptions += GUIOrientationManger::OnDeviceOrientationChanged.Add([this](GUILayouterRotationType) {
    LoadPicture();
    ApplyPicture();
  });
  for (const auto& button : loaderButton)
    if (button) subscriptions += button->OnClick.Add([this] { LoaderButton_OnClick(); });
  if (!loadedTexture) {
    LoadPicture();
    ApplyPicture();
    // Cleared with the hands hidden, so that after a new activation they wait for the first pulse
    // again.
    handsScheduled = false;
    for (const auto& hand : animationHand)
      if (hand) hand->SetActive(false);
    for (const auto& tween : labelTweener) {
      if (!tween) continue;
      tween->duration = labelTweenerDuration;
      tween->animationCurve = labelTweenerCurve;
      tween->useCurve = true;
      tween->SetOnFinishedDelegate([this](ITweener*) { OnLabelTweenFinished(); });
    }
    StartRoutine(EnableLabels());
  }
}

void TapToStartScreen::OnDisable() {
  if (GameManager* game = GameManager::InstanceIfExist()) game->isTapToStartOverlayShown = false;
  subscriptions.Clear();
  TextureHelper::UnloadTexture(loadedTexture);
  loadedTexture = nullptr;
}

void TapToStartScreen::LoadPicture() {
  float scale = 1;
  if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist()) scale = screens->GuiScale();
  // Guards the divisions below against a zero or negative scale.
  if (scale <= 0) scale = 1;
  const int w = static_cast<int>(static_cast<float>(ScreenDimentions::Width()) / scale);
  const int h = static_cast<int>(static_cast<float>(ScreenDimentions::Height()) / scale);
  // Upright screens need the turn: 1080 x 1920 at scale 0.5 gives 2160 < 3840, so true. A square
  // screen is not turned.
  isRotateNeeded = w < h;
  loadedTexture = TextureHelper::LoadImageToTexture((engine::Resources::ResourcesPath() / PicturePath()).string(), false, engine::TextureFormat::RGB24);
}

void TapToStartScreen::ApplyPicture() {
  for (const auto& sprite : loaderSprite) {
    if (!sprite) continue;
    // Set before the texture check, so the sprite has the right angle even when the picture could
    // not be read.
    sprite->transform()->set_localEulerAngles({0, 0, isRotateNeeded ? 90.0f : 0.0f});
    if (!loadedTexture || loadedTexture->width() <= 0 || loadedTexture->height() <= 0) continue;
    sprite->SetSprite(engine::vorlSpriteCollectionData::CreateFromTexture(loadedTexture, 1.0f, {0.5f, 0.5f}), 0);
    // The larger ratio leaves no uncovered strip: a 1280 x 800 picture on a 1920 x 1080 screen
    // compares 1.5 with 1.35 and becomes 1920 x 1200.
    const float k = std::max(static_cast<float>(ScreenDimentions::Width()) / static_cast<float>(loadedTexture->width()),
                             static_cast<float>(ScreenDimentions::Height()) / static_cast<float>(loadedTexture->height()));
    sprite->set_scale({k, k, 1});
  }
}

engine::Routine TapToStartScreen::EnableLabels() {
  co_await engine::NextFrame{};
  for (const auto& tween : labelTweener)
    if (tween) {
      tween->ResetTween();
      tween->set_enabled(true);
    }
}

void TapToStartScreen::OnLabelTweenFinished() {
  // The label keeps pulsing while the overlay is up.
  for (const auto& tween : labelTweener)
    if (tween && !tween->enabled()) {
      // Restarts just the tweens that have stopped; a label still in mid-pulse is not cut short.
      tween->ResetTween();
      tween->set_enabled(true);
    }
  // This handler runs at the end of each pulse, so without the guard a new ShowHands routine would
  // start every time.
  if (handsScheduled) return;
  handsScheduled = true;
  StartRoutine(ShowHands());
}

engine::Routine TapToStartScreen::ShowHands() {
  if (animationAppearDelay > 0) co_await engine::WaitForSeconds(animationAppearDelay);
  for (const auto& hand : animationHand)
    if (hand) hand->SetActive(true);
}

// Tweens on inactive objects are advanced by hand here. The activeInHierarchy test leaves out the
// visible ones, which would otherwise be stepped twice in a frame.
void TapToStartScreen::Update() {
  // Said every frame: the game manager may come after the overlay.
  if (GameManager* game = GameManager::InstanceIfExist()) game->isTapToStartOverlayShown = true;
  // The hidden orientation's label keeps pace with the shown one.
  for (const auto& tween : labelTweener)
    if (tween && tween->enabled() && !tween->gameObject()->activeInHierarchy()) tween->Update();
}

void TapToStartScreen::LoaderButton_OnClick() {
  engine::Log::Info("TapToStart: tapped");
  OnLoaderRemoved.Invoke();
  if (GameManager* game = GameManager::InstanceIfExist()) {
    const TutorialManager* tutorials = TutorialManager::Instance();
    // Read before OnLoaderRemoved, which may start a tutorial match, so the choice below rests on
    // the state at the tap. A missing tutorial manager counts as ended.
    const bool tutorialsEnded = !tutorials || tutorials->IsTutorialMatchesEnded();
    // While tutorial matches remain, this starts the tutorial match.
    game->OnLoaderRemoved();
    GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
    if (tutorialsEnded && screens && screens->ScreenWithType(GUIScreenType::Main))
      screens->ShowScreen(GUIScreenType::Main);
  }
  // Comes last and also runs without a game manager, so a tap removes the overlay in either case.
  gameObject()->SetActive(false);
}
