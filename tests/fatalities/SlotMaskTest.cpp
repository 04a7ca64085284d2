/*
 * Checks the mask that draws sprites inside, or cuts them out of, one slot of a fighter's
 * skeleton. Init swaps the slot's attachment for a copy with the mask's material, and adding or
 * removing sprites fills or frees that material's texture places. The tests look at this from two
 * sides: the attachment and material values, and the pixels of a rendered frame. The fixture keeps
 * the slot's first attachment, so each test can tell whether the mask is in place or has given the
 * slot back.
 */
#include "fatalities/SlotMask.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

const char* kBrawler = THROWDOWN_CONTENT_DIR "/resources/characters/brawler/brawler.json";

// A fighter's skeleton at x = 50 whose torso region covers x 33..67, y 91..159 (the only slot
// drawn), and sprites for the mask to place.
class SlotMaskTest : public testing_support::WorldTest {
 protected:
  // One skeleton is loaded and stripped to its torso, so a pixel that is not empty comes from the
  // torso or a mask sprite. The default region is remembered here, before a mask can replace it.
  void SetUp() override {
    view = testing_support::MakePixelView(engine, 100, 200);
    ASSERT_TRUE(view.render->backend().ok());
    auto* go = GameObject::Create("fighter");
    go->transform()->set_position({50, 0, 0});
    fighter = go->AddComponent<SkeletonAnimation>();
    fighter->set_skeletonDataAsset(SkeletonData::LoadFile(kBrawler));
    ASSERT_TRUE(fighter->valid());
    for (const auto& slot : fighter->skeleton()->slots())
      if (slot->name() != "body") slot->set_attachment(nullptr);
    body = fighter->skeleton()->FindSlot("body");
    defaultRegion = body->attachment();
  }

  // The mask is created but not initialised; the test calls Init itself. It sits on its own
  // object, so destroying that object removes the mask and leaves the fighter alive.
  SlotMask* MakeMask(const char* slot = "body") {
    auto* go = GameObject::Create("mask");
    return SlotMask::CreateMask(*go, Shader::Find("Sprites/SlotMask"), fighter, slot);
  }

  // A plain square sprite of one colour, centred on `at`; its own renderer stays off, so it shows
  // only through a mask.
  SlotMaskedSprite* MakeSprite(Color32 colour, int size, Vector2 at) {
    auto texture = std::make_shared<Texture>(size, size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) texture->SetPixel(x, y, colour);
    texture->Apply();
    auto* go = GameObject::Create("sprite");
    go->transform()->set_position({at.x, at.y, 0});
    auto* sprite = go->AddComponent<vorlSprite>();
    // At a scale of 1 the sprite's size in pixels is also its size in the world: a size of 10
    // centred on x = 50 covers 45..55.
    sprite->SetSprite(vorlSpriteCollectionData::CreateFromTexture(texture, 1.0f), 0);
    sprite->renderer()->set_enabled(false);
    return go->AddComponent<SlotMaskedSprite>();
  }

  Color32 Pixel(int x, int y) { return view.Pixel(x, y); }
  // The colour tests use wide limits, so small rounding differences in drawing do not matter.
  // IsEmpty expects near black where nothing was drawn.
  static bool IsTorso(Color32 c) { return c.b > 150 && c.r < 120; }
  static bool IsRed(Color32 c) { return c.r > 200 && c.g < 60 && c.b < 60; }
  static bool IsEmpty(Color32 c) { return c.r < 10 && c.g < 10 && c.b < 10; }

  testing_support::PixelView view;
  SkeletonAnimation* fighter = nullptr;
  Slot* body = nullptr;
  Attachment* defaultRegion = nullptr;
};

TEST_F(SlotMaskTest, ShowsACopyOfTheRegionThroughTheMaskAndPutsTheDefaultBack) {
  SlotMask* mask = MakeMask();
  mask->Init();
  ASSERT_TRUE(mask->IsReady());
  EXPECT_TRUE(mask->IsValid());
  // The slot now holds the mask's copy, which keeps the name of the region it replaces.
  EXPECT_NE(body->attachment(), defaultRegion);
  EXPECT_EQ(body->attachment(), mask->CachedRegion().get());
  EXPECT_EQ(body->attachment()->name(), "body");
  EXPECT_EQ(mask->CachedRegion()->material, mask->CachedMaterial());
  EXPECT_EQ(mask->CachedBone(), &body->bone());

  const Material& material = *mask->CachedMaterial();
  EXPECT_EQ(material.shader()->name, "Sprites/SlotMask");
  EXPECT_EQ(material.mainTexture(), fighter->atlasTexture());
  // The torso is the atlas's right half.
  const Vector4 rect = material.GetVector("_MainTex_Rect");
  // Offset first, then size: the rectangle starts at u = 0.5 and is 0.5 wide over the full height.
  EXPECT_FLOAT_EQ(rect.x, 0.5f);
  EXPECT_FLOAT_EQ(rect.y, 0.0f);
  EXPECT_FLOAT_EQ(rect.z, 0.5f);
  EXPECT_FLOAT_EQ(rect.w, 1.0f);
  // Bottom left, bottom right, top left of the upright torso, in the skeleton's space.
  const Vector4 v1 = material.GetVector("_MainTex_Vert1"), v2 = material.GetVector("_MainTex_Vert2"),
                v3 = material.GetVector("_MainTex_Vert3");
  // The fighter's own position is not included: -17 and 17 here are x = 33 and 67 in the world,
  // with the fighter at 50.
  EXPECT_NEAR(v1.x, -17, 1e-3);
  EXPECT_NEAR(v1.y, 91, 1e-3);
  EXPECT_NEAR(v2.x, 17, 1e-3);
  EXPECT_NEAR(v2.y, 91, 1e-3);
  EXPECT_NEAR(v3.x, -17, 1e-3);
  EXPECT_NEAR(v3.y, 159, 1e-3);
  // A black texture marks a place without a sprite.
  for (const char* place : {"_MaskedFill0", "_MaskedFill2", "_MaskedCut1"})
    EXPECT_EQ(material.GetTexture(place), Texture::blackTexture()) << place;

  // Destroying the mask must hand the slot its original attachment, or the fighter would keep a
  // region whose mask is gone.
  Object::DestroyImmediate(mask->gameObject());
  EXPECT_EQ(body->attachment(), defaultRegion);
}

TEST_F(SlotMaskTest, WithoutItsPartsTheMaskStaysUnreadyAndPlacesNothing) {
  const struct {
    const char* what;
    bool shader;
    bool animation;
    const char* slot;
  } cases[] = {{"no shader", false, true, "body"},
               {"no animation", true, false, "body"},
               {"unknown slot", true, true, "tail"}};
  // Each case lacks one part. Init and AddMaskedFill must then do nothing, leaving the first place
  // empty and the slot's attachment untouched.
  for (const auto& c : cases) {
    auto* go = GameObject::Create("mask");
    SlotMask* mask = SlotMask::CreateMask(*go, c.shader ? Shader::Find("Sprites/SlotMask") : nullptr,
                                          c.animation ? fighter : nullptr, c.slot);
    mask->Init();
    SlotMaskedSprite* sprite = MakeSprite(Color32(255, 0, 0, 255), 4, {50, 120});
    mask->AddMaskedFill(sprite);
    EXPECT_FALSE(mask->IsReady()) << c.what;
    EXPECT_FALSE(mask->CurrentMaskedFill()[0]) << c.what;
    EXPECT_EQ(body->attachment(), defaultRegion) << c.what;
    Object::DestroyImmediate(go);
  }
}

TEST_F(SlotMaskTest, PlacesEachSpriteOnceAndAtMostThreeOfAKind) {
  SlotMask* mask = MakeMask();
  mask->Init();
  SlotMaskedSprite* sprites[4];
  for (auto& s : sprites) s = MakeSprite(Color32(255, 0, 0, 255), 4, {50, 120});
  mask->AddMaskedFill(sprites[0]);
  // The second add of the same sprite must not take another place.
  mask->AddMaskedFill(sprites[0]);
  EXPECT_EQ(mask->CurrentMaskedFill()[0].get(), sprites[0]);
  EXPECT_FALSE(mask->CurrentMaskedFill()[1]);
  mask->AddMaskedFill(sprites[1]);
  mask->AddMaskedFill(sprites[2]);
  // All three fill places are taken, so this add is ignored and the first three stay in order.
  mask->AddMaskedFill(sprites[3]);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mask->CurrentMaskedFill()[static_cast<size_t>(i)].get(), sprites[i]);
  EXPECT_NE(mask->CachedMaterial()->GetTexture("_MaskedFill2"), Texture::blackTexture());
  // The fourth still fits among the cut places.
  mask->AddMaskedCut(sprites[3]);
  EXPECT_EQ(mask->CurrentMaskedCut()[0].get(), sprites[3]);

  mask->RemoveMaskedCut(sprites[0]);  // not a cut: nothing changes
  EXPECT_EQ(mask->CurrentMaskedCut()[0].get(), sprites[3]);
  mask->RemoveMaskedFill(sprites[1]);
  // The freed place stays empty; the third sprite does not move down into it.
  EXPECT_FALSE(mask->CurrentMaskedFill()[1]);
  EXPECT_EQ(mask->CachedMaterial()->GetTexture("_MaskedFill1"), Texture::blackTexture());
  mask->AddMaskedFill(sprites[3]);  // takes the freed place
  EXPECT_EQ(mask->CurrentMaskedFill()[1].get(), sprites[3]);
}

TEST_F(SlotMaskTest, AfterTheSlotShowedSomethingElseTheNextAddRestoresTheMaskWithEmptyPlaces) {
  SlotMask* mask = MakeMask();
  mask->Init();
  SlotMaskedSprite* first = MakeSprite(Color32(255, 0, 0, 255), 4, {50, 120});
  SlotMaskedSprite* second = MakeSprite(Color32(255, 0, 0, 255), 4, {50, 130});
  mask->AddMaskedFill(first);
  ASSERT_NE(mask->CachedMaterial()->GetTexture("_MaskedFill0"), Texture::blackTexture());
  body->set_attachment(defaultRegion);  // as an attachment key of an animation would
  EXPECT_FALSE(mask->IsValid());
  // This add finds the mask pushed out of its slot and puts the copy back first. The earlier fill
  // is dropped on the way, so only the new cut has a texture afterwards.
  mask->AddMaskedCut(second);
  EXPECT_TRUE(mask->IsValid());
  EXPECT_EQ(body->attachment(), mask->CachedRegion().get());
  EXPECT_EQ(mask->CachedMaterial()->GetTexture("_MaskedFill0"), Texture::blackTexture());
  EXPECT_NE(mask->CachedMaterial()->GetTexture("_MaskedCut0"), Texture::blackTexture());
}

TEST_F(SlotMaskTest, TheFrameShowsFillsInsideTheBodyPartAndCutsHolesInIt) {
  // A frame without the mask proves that the torso covers (50, 125) and that (75, 140) lies
  // outside it, so the later differences come from the mask.
  engine.Step(1.0f / 60);
  ASSERT_TRUE(IsTorso(Pixel(50, 125)));
  ASSERT_TRUE(IsEmpty(Pixel(75, 140)));

  SlotMask* mask = MakeMask();
  mask->Init();
  mask->AddMaskedCut(MakeSprite(Color32(0, 255, 0, 255), 10, {50, 125}));
  mask->AddMaskedFill(MakeSprite(Color32(255, 0, 0, 255), 8, {45, 105}));
  // Covers x 57..77 while the torso ends at 67, so (62, 140) must turn red and (72, 140) must stay
  // empty.
  mask->AddMaskedFill(MakeSprite(Color32(255, 0, 0, 255), 20, {67, 140}));  // half outside the torso
  engine.Step(1.0f / 60);

  EXPECT_TRUE(IsEmpty(Pixel(50, 125))) << "the cut shows what lies behind";
  EXPECT_TRUE(IsEmpty(Pixel(53, 128)));
  EXPECT_TRUE(IsTorso(Pixel(40, 125))) << "beside the cut the torso stays";
  EXPECT_TRUE(IsTorso(Pixel(50, 150)));
  EXPECT_TRUE(IsRed(Pixel(45, 105))) << "a fill shows inside";
  EXPECT_TRUE(IsRed(Pixel(62, 140)));
  EXPECT_TRUE(IsEmpty(Pixel(72, 140))) << "and nowhere outside the body part";

  // A moved cut moves the hole once the mask refreshes: after each animation update when asked to.
  mask->CurrentMaskedCut()[0]->transform()->set_position({50, 145, 0});
  // Without isAnimationUpdateMask the hole stays at the old spot although the sprite has moved.
  engine.Step(1.0f / 60);
  EXPECT_TRUE(IsEmpty(Pixel(50, 125)));
  EXPECT_TRUE(IsTorso(Pixel(50, 145)));
  mask->isAnimationUpdateMask = true;
  engine.Step(1.0f / 60);
  EXPECT_TRUE(IsTorso(Pixel(50, 125)));
  EXPECT_TRUE(IsEmpty(Pixel(50, 145)));

  // A hidden slot hides its fills too.
  body->color = Color::clear();
  engine.Step(1.0f / 60);
  EXPECT_TRUE(IsEmpty(Pixel(45, 105)));
  EXPECT_TRUE(IsEmpty(Pixel(40, 125)));
  body->color = Color::white();

  // With the mask gone the torso is whole again, both at the last hole and where the first fill
  // was.
  Object::DestroyImmediate(mask->gameObject());
  engine.Step(1.0f / 60);
  EXPECT_TRUE(IsTorso(Pixel(50, 145)));
  EXPECT_TRUE(IsTorso(Pixel(45, 105)));
}

}  // namespace
