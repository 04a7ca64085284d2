/*
 * Shows the splash picture scaled over the virtual screen, then fades it out and destroys its own
 * object. Awake centres the object and finds the sprite component, which OnEnable needs for the
 * picture; OnEnable then starts the timed fade. The texture is held from OnEnable to OnDisable.
 */
#include "screens/SplashLoader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "foundation/gui/ScreenDimentions.h"
#include "foundation/render/TextureHelper.h"
#include "foundation/render/vorlMySpriteFromTexture.h"
#include "screens/SplashScreen.h"

void SplashLoader::Awake() {
  engine::Transform* t = transform();
  // Halved in whole pixels.
  const int halfWidth = ScreenDimentions::Width() / 2;
  // Integer division drops the half: a height of 1081 gives 540.
  const int halfHeight = ScreenDimentions::Height() / 2;
  t->set_localPosition({static_cast<float>(halfWidth), static_cast<float>(halfHeight), t->localPosition().z});
  splashSprite = GetComponent<vorlMySpriteFromTexture>();
}

void SplashLoader::OnEnable() {
  if (!loadedTexture) {
    loadedTexture = TextureHelper::LoadImageToTexture(
        (engine::Resources::ResourcesPath() / SplashScreen::kPicturePath).string(), false,
        engine::TextureFormat::RGB24);
    vorlMySpriteFromTexture* sprite = splashSprite.get();
    if (sprite && loadedTexture && loadedTexture->width() > 0 && loadedTexture->height() > 0) {
      sprite->spriteCollectionSize = 1;
      sprite->anchor = engine::vorlBaseSprite::Anchor::MiddleCenter;
      sprite->set_Texture(loadedTexture);
      sprite->ForceBuild();
      // Covers the screen: the larger of the two fits.
      const float scale =
          std::max(static_cast<float>(ScreenDimentions::Width()) / static_cast<float>(loadedTexture->width()),
                   static_cast<float>(ScreenDimentions::Height()) / static_cast<float>(loadedTexture->height()));
      // For a 1080 x 1920 screen and a 1000 x 1000 picture the fits are 1.08 and 1.92. Taking 1.92
      // fills the height and lets the sides run over the edge.
      transform()->set_localScale({scale, scale, 1});
    }
  }
  // A picture that could not be read shows nothing; the fade and the event still come.
  StartRoutine(FadeOut());
}

void SplashLoader::OnDisable() {
  if (loadedTexture) TextureHelper::UnloadTexture(loadedTexture);
  // Reset so that the next OnEnable loads the picture again.
  loadedTexture = nullptr;
}

engine::Routine SplashLoader::FadeOut() {
  co_await engine::WaitForSeconds(kShowSeconds);
  vorlMySpriteFromTexture* holder = splashSprite.get();
  engine::vorlBaseSprite* sprite = holder ? holder->Sprite() : nullptr;
  const engine::Color from = sprite ? sprite->color() : engine::Color(1, 1, 1, 1);
  const engine::Color to(1, 1, 1, 0);
  // With a fadeTime of 0.5 and frames of 0.125, k takes the values 0, 0.25, 0.5 and 0.75 and never
  // reaches 1, which is why the end colour is set after the loop. A fadeTime of 0 skips the loop,
  // and with it the division.
  for (float t = 0; t < fadeTime; t += engine::Time::deltaTime()) {
    const float k = std::clamp(t / fadeTime, 0.0f, 1.0f);
    if (sprite)
      sprite->set_color(engine::Color(from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                                      from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k));
    co_await engine::NextFrame{};
  }
  if (sprite) sprite->set_color(to);
  // Raised before the object is destroyed, so listeners run while it still exists.
  OnSplashRemoved.Invoke();
  engine::Object::Destroy(gameObject());
}
