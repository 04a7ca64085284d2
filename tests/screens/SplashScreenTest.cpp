// The splash: the reference size of each device class (the first row that fits wins), the picture
// given to the image of the orientation at (short, long), and the scene change after the delay.
#include "screens/SplashScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

namespace {

// The order of the sides does not matter: 960 by 640 gives the same row as 640 by 960. The row
// need not contain the screen either: 1080 by 2160 gives 1080 by 1920.
TEST(SplashScreenSizeTest, TheFirstRowThatFitsGivesTheSize) {
  struct Case {
    int width, height;
    SplashScreen::Size size;
  };
  for (const Case& c : {Case{640, 960, {640, 960}}, Case{960, 640, {640, 960}}, Case{768, 1024, {768, 1024}},
                        Case{640, 1024, {768, 1024}}, Case{640, 1136, {640, 1136}}, Case{720, 1280, {750, 1334}},
                        Case{1080, 1920, {1080, 1920}}, Case{1080, 2160, {1080, 1920}}, Case{2208, 1242, {1080, 1920}},
                        Case{1440, 2560, {1536, 2048}}, Case{1300, 1300, {1536, 2048}}}) {
    // All cases run in one test, so the trace names the size that failed.
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(SplashScreen::ReferenceSize(c.width, c.height), c.size);
  }
}

class SplashScreenTest : public testing_support::WorldTest {
 protected:
  // Builds the splash while inactive, so that both images and the orientation are set before it
  // becomes active and chooses.
  SplashScreen* Make(bool landscape) {
    engine::GameObject* go = engine::GameObject::Create("Splash");
    go->SetActive(false);
    auto* splash = go->AddComponent<SplashScreen>();
    for (const bool turned : {false, true}) {
      engine::GameObject* image = engine::GameObject::Create(turned ? "rotate" : "normal", go->transform());
      // Both images start hidden, so the one found active afterwards was switched on by the splash
      // itself.
      image->SetActive(false);
      (turned ? splash->imageRotate : splash->imageNormal) = image->AddComponent<engine::vorlSprite>();
    }
    splash->useLandscapeOrientation = landscape;
    go->SetActive(true);
    return splash;
  }
};

TEST_F(SplashScreenTest, TheImageOfTheOrientationShowsTheRealPictureAtShortByLong) {
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape);
    // The same screen upright and turned, 1080 by 2160, whose reference size is 1080 by 1920.
    engine::Screen::SetSize(landscape ? 2160 : 1080, landscape ? 1080 : 2160);
    SplashScreen* splash = Make(landscape);
    ASSERT_TRUE(splash->LoadedTexture()) << "the splash names a real file";
    engine::vorlBaseSprite* shown = (landscape ? splash->imageRotate : splash->imageNormal).get();
    engine::vorlBaseSprite* other = (landscape ? splash->imageNormal : splash->imageRotate).get();
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    EXPECT_FALSE(other->gameObject()->activeSelf());
    // Scale times picture size is the drawn size. It is 1080 by 1920 in both orientations, not
    // swapped for landscape; a 540 by 960 picture would need a scale of 2 each way.
    const float w = static_cast<float>(splash->LoadedTexture()->width());
    const float h = static_cast<float>(splash->LoadedTexture()->height());
    EXPECT_FLOAT_EQ(shown->scale().x * w, 1080);
    EXPECT_FLOAT_EQ(shown->scale().y * h, 1920);
  }
}

// Make sets no scene name, so nothing may start loading even after the delay.
TEST_F(SplashScreenTest, WithoutASceneNameTheSplashStays) {
  SplashScreen* splash = Make(false);
  splash->delayFade = 0.5f;
  // 60 frames are 1.2 s, well past the delay of 0.5 s.
  engine.StepFrames(60, 0.02f);
  EXPECT_EQ(splash->Loading(), nullptr);
}

}  // namespace
