// The sprite splash: centred on the virtual screen and covering it, it fades out after its
// moment, tells its listeners once and goes.
#include "screens/SplashLoader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "foundation/gui/ScreenDimentions.h"
#include "foundation/render/vorlMySpriteFromTexture.h"
#include "support/TestWorld.h"

namespace {

// Adds nothing to the world fixture; it only gives the test its own suite name.
class SplashLoaderTest : public testing_support::WorldTest {};

TEST_F(SplashLoaderTest, CoversTheScreenThenFadesOutTellsOnceAndGoes) {
  // Set before the loader exists, because its position and scale are checked against this screen.
  engine::Screen::SetSize(1280, 720);
  int removed = 0;
  // Held in a variable for the whole test, so that a second call would still be counted.
  const engine::Subscription s = SplashLoader::OnSplashRemoved.Add([&] { ++removed; });
  engine::GameObject* go = engine::GameObject::Create("SplashLoader");
  // Inactive until the sprite component is there and fadeTime is set, so the loader becomes active
  // with both in place.
  go->SetActive(false);
  go->AddComponent<vorlMySpriteFromTexture>();
  auto* loader = go->AddComponent<SplashLoader>();
  loader->fadeTime = 0.5f;
  go->SetActive(true);
  // The raw pointer says nothing once the object is destroyed; this reference turns null and can
  // be checked at the end.
  const engine::Ref<engine::GameObject> kept(go);
  const int w = ScreenDimentions::Width(), h = ScreenDimentions::Height();
  const int halfW = w / 2, halfH = h / 2;
  EXPECT_EQ(go->transform()->localPosition().x, static_cast<float>(halfW));
  EXPECT_EQ(go->transform()->localPosition().y, static_cast<float>(halfH));
  const auto& texture = loader->LoadedTexture();
  ASSERT_NE(texture, nullptr) << "the splash picture is packaged";
  // The larger ratio covers both sides. A 1024 by 1024 picture on a 1280 by 720 screen gives 1.25
  // and about 0.7; with 0.7 the sides would stay bare.
  const float cover = std::max(static_cast<float>(w) / static_cast<float>(texture->width()),
                               static_cast<float>(h) / static_cast<float>(texture->height()));
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, cover);
  EXPECT_FLOAT_EQ(go->transform()->localScale().y, cover);
  engine::vorlBaseSprite* sprite = loader->SplashSprite()->Sprite();
  ASSERT_NE(sprite, nullptr);

  engine.StepFrames(95, 0.02f);  // 1.9 s: still shown
  EXPECT_EQ(removed, 0);
  EXPECT_FLOAT_EQ(sprite->color().a, 1);
  // 2.3 s in all. The bounds are wide so that a frame more or less does not matter.
  engine.StepFrames(20, 0.02f);  // half-way through the fade
  EXPECT_GT(sprite->color().a, 0.2f);
  EXPECT_LT(sprite->color().a, 0.8f);
  // 2.9 s in all, past the end of the 0.5 s fade.
  engine.StepFrames(30, 0.02f);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(kept.get(), nullptr) << "gone";
  // Another 0.6 s, in which a repeated notice would show.
  engine.StepFrames(30, 0.02f);
  EXPECT_EQ(removed, 1);
}

}  // namespace
