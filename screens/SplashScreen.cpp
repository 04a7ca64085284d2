/*
 * Picks a reference size for the device, stretches the splash picture to it and then starts
 * loading the main scene. Awake does the picture work at once, while Start launches a routine that
 * waits for the delay and begins the load. The texture stays loaded until the object is destroyed,
 * because the sprite is built from it.
 */
#include "screens/SplashScreen.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "foundation/render/TextureHelper.h"

namespace {
// The first row that fits (long side, short side at most) gives the size; a screen up to
// 2208 x 1242 takes the 1080 x 1920 size.
struct Row {
  int longAtMost, shortAtMost;
  SplashScreen::Size size;
};
// Order matters, as the first fitting row wins. A 1136 x 640 screen is too long for the first two
// rows and takes the third; with the largest row on top, the smaller screens would all get 1080 x
// 1920.
constexpr std::array<Row, 6> kRows{{
    {960, 640, {SplashScreenDimensions::iPhone4S::width, SplashScreenDimensions::iPhone4S::height}},
    {1024, 768, {SplashScreenDimensions::iPad::width, SplashScreenDimensions::iPad::height}},
    {1136, 640, {SplashScreenDimensions::iPhone5S::width, SplashScreenDimensions::iPhone5S::height}},
    {1334, 750, {SplashScreenDimensions::iPhone6S::width, SplashScreenDimensions::iPhone6S::height}},
    {1920, 1080, {SplashScreenDimensions::iPhone6SPlus::width, SplashScreenDimensions::iPhone6SPlus::height}},
    {SplashScreenDimensions::iPhone6SPlusAlt::height, SplashScreenDimensions::iPhone6SPlusAlt::width,
     {SplashScreenDimensions::iPhone6SPlus::width, SplashScreenDimensions::iPhone6SPlus::height}},
}};
}  // namespace

SplashScreen::Size SplashScreen::ReferenceSize(int width, int height) {
  // Sorting the sides makes the result independent of orientation: 1920 x 1080 and 1080 x 1920
  // give the same size.
  const int longSide = std::max(width, height), shortSide = std::min(width, height);
  for (const Row& row : kRows)
    if (longSide <= row.longAtMost && shortSide <= row.shortAtMost) return row.size;
  // Taken when either side exceeds the table: 2048 x 1536 fits in length, but its short side is
  // above 1242.
  return {SplashScreenDimensions::iPadRetina::width, SplashScreenDimensions::iPadRetina::height};
}

void SplashScreen::Awake() {
  applied = ReferenceSize(engine::Screen::width(), engine::Screen::height());
  engine::vorlBaseSprite* image = (useLandscapeOrientation ? imageRotate : imageNormal).get();
  if (!loadedTexture) loadedTexture = TextureHelper::LoadImageToTexture((engine::Resources::ResourcesPath() / kPicturePath).string(), false, engine::TextureFormat::RGB24);
  if (!image) return;
  image->gameObject()->SetActive(true);
  image->set_enabled(true);
  if (!loadedTexture || loadedTexture->width() <= 0 || loadedTexture->height() <= 0) return;
  // The scale set below is target size over picture size, for each axis on its own: a picture 540
  // wide shown 1080 wide gets 2. A picture of other proportions is stretched, not cropped.
  image->SetSprite(engine::vorlSpriteCollectionData::CreateFromTexture(loadedTexture, 1.0f, {0.5f, 0.5f}), 0);
  // (short side, long side) in that order, also for the turned landscape image.
  image->set_scale({static_cast<float>(applied.shortSide) / static_cast<float>(loadedTexture->width()),
                    static_cast<float>(applied.longSide) / static_cast<float>(loadedTexture->height()), 1});
}

void SplashScreen::Start() { StartRoutine(ChangeScene()); }

engine::Routine SplashScreen::ChangeScene() {
  if (delayFade > 0) co_await engine::WaitForSeconds(delayFade);
  if (nameMainScene.empty()) co_return;  // the splash stays
  // Keeping the operation lets Loading() report it; until this point Loading() returns null.
  loading = engine::SceneManager::LoadSceneAsync(nameMainScene);
}

void SplashScreen::OnDestroy() {
  if (loadedTexture) TextureHelper::UnloadTexture(loadedTexture);
  loadedTexture = nullptr;
}
