// A catalogue character's menu look: its carousel icons (owned, greyed and locked), their placement
// as the carousel scrolls, the crown's grey, the choice marks, the snapping list and the avatars.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ProfileFixture.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/core/Scheduler.h"
#include "foundation/gui/GUILayoutCell.h"
#include "profile/GUICharacter.h"
#include "profile/ShopScrollView.h"

namespace {

using engine::Color;
using engine::Vector3;

// Parsed once and shared by all avatars. The clip lengths matter to the tests below: "default"
// lasts 0.2 s, while "anger", "lose", "stand_up" and "spawn" last 0.5 s each. Changing them shifts
// the frame counts there.
std::shared_ptr<const engine::SkeletonData> AvatarData() {
  static const auto data = engine::SkeletonData::FromJson(R"({
    "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
    "animations": {
      "idle": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 5}]}}},
      "anger": {"bones": {"body": {"translate": [{"time": 0, "y": 0}, {"time": 0.5, "y": 8}]}}},
      "win": {"bones": {"body": {"translate": [{"time": 0, "y": 0}, {"time": 0.5, "y": 20}]}}},
      "lose": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": -30}]}}},
      "scare": {"bones": {"body": {"translate": [{"time": 0, "x": 0}, {"time": 0.5, "x": -10}]}}},
      "stand_up": {"bones": {"body": {"rotate": [{"time": 0, "angle": 90}, {"time": 0.5, "angle": 0}]}}},
      "spawn": {"bones": {"body": {"scale": [{"time": 0, "x": 0.5, "y": 0.5}, {"time": 0.5, "x": 1, "y": 1}]}}},
      "default": {"duration": 0.2},
      "hidden": {"duration": 0.5},
      "pick": {"duration": 0.4}
    }
  })",
                                                          "avatar");
  return data;
}

// The offset is part of the template, so a test can tell whether a part was left where its
// template put it or moved by the code that made it.
engine::TemplateRef SpriteAt(const char* name, Vector3 local) {
  return engine::MakeTemplate(name, [local](engine::GameObject& go) {
    go.AddComponent<engine::vorlSprite>();
    go.transform()->set_localPosition(local);
  });
}

engine::TemplateRef SkeletonTemplate(const char* name) {
  return engine::MakeTemplate(name, [](engine::GameObject& go) {
    go.AddComponent<engine::SkeletonAnimation>()->set_skeletonDataAsset(AvatarData());
  });
}

class GUICharacterTest : public ProfileTest {
 protected:
  // The base fixture goes first, as it prepares the shop and the engine that the carousel relies
  // on. Icons are parented to contentContainer, so it has to exist before one is added.
  void SetUp() override {
    ProfileTest::SetUp();
    list = engine::GameObject::Create("carousel")->AddComponent<ShopScrollView>();
    list->contentContainer = engine::GameObject::Create("content", list->transform())->transform();
  }

  // Attaches a complete look to the catalogue character's own object. Every part has its template,
  // so a part missing later was left out by GUICharacter's own rules.
  GUICharacter* Look(const char* id) {
    ShopItemCharacter* c = shop->CharacterByID(id);
    auto* look = c->gameObject()->AddComponent<GUICharacter>();
    look->shopItem = c;
    look->iconShop = SpriteAt("icon", {0, 0, 0});
    look->checkSprite = SpriteAt("check", {30, -30, -1});
    look->crownSpriteTemplate = SpriteAt("crown", {0, 40, -1});
    look->circleSprite = SpriteAt("circle", {0, 0, 1});
    look->choiceFirstSprite = SpriteAt("first", {-30, 30, -1});
    look->choiceSecondSprite = SpriteAt("second", {-30, 30, -1});
    look->choiceFirstAndSecondSprite = SpriteAt("both", {-30, 30, -1});
    look->animationIconChoose = SkeletonTemplate("choose");
    look->animationSkeleton = SkeletonTemplate("avatar");
    look->skeletonAsset = AvatarData();
    // The curve falls from 2 at scale 0 to 1 at scale 1, so its value is 2 minus the icon's scale.
    look->scaleCircle = engine::AnimationCurve::Linear(0, 2, 1, 1);  // small icons get larger circles
    // The scale of an icon away from the centre. The crown is fully grey here and has its full
    // colour at 1.
    look->inactiveIconScale = 0.6f;
    return look;
  }

  // Marks are switched by scale, 0 for hidden and 1 for shown, and x stands for the whole scale.
  static float Scale(const engine::Ref<engine::vorlBaseSprite>& sprite) {
    return sprite->transform()->localScale().x;
  }
  // Gives an empty name when nothing plays on track 0, so a comparison fails cleanly instead of
  // reading a null entry.
  static std::string Track(engine::SkeletonAnimation* skeleton) {
    auto entry = skeleton->state()->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }

  ShopScrollView* list = nullptr;
};

TEST_F(GUICharacterTest, OneIconPerListWithItsPartsWhereTheirTemplatesPutThem) {
  GUICharacter* zeus = Look("zeus");  // premium
  zeus->AddedIconShop(list, {300, 0, 0});
  // The list already has its icon, so this call adds nothing and does not move the first one
  // either: the position checked below is still 300, not 500.
  zeus->AddedIconShop(list, {500, 0, 0});
  ASSERT_EQ(zeus->ShopIcons().size(), 1u);
  const GUICharacter::ShopIcon& icon = zeus->ShopIcons()[0];
  EXPECT_EQ(icon.icon->transform()->parent(), list->contentContainer.get());
  EXPECT_EQ(icon.icon->transform()->localPosition(), Vector3(300, 0, 0));
  EXPECT_EQ(icon.check->transform()->localPosition(), Vector3(30, -30, -1));
  ASSERT_TRUE(icon.crown);
  EXPECT_EQ(icon.crown->renderer()->sharedMaterial()->shader()->name, GUICharacter::DISABLE_SHADER);
  EXPECT_EQ(icon.icon->renderer()->sharedMaterial()->shader()->name, GUICharacter::DISABLE_SHADER);
  // The choose animation is there from the start but rests in its hidden clip until the character
  // is chosen.
  EXPECT_EQ(Track(icon.choose.get()), GUICharacter::ANIMATION_CHOOSE_HIDDEN);
  EXPECT_EQ(zeus->ShopIconTransform().size(), 1u);

  GUICharacter* viking = Look("viking");  // not premium: no crown
  viking->AddedIconShop(list, {0, 0, 0});
  EXPECT_FALSE(viking->ShopIcons()[0].crown);

  // Copied out now, because icon refers to an entry of the look's own collection, which the next
  // calls extend and then empty. The Ref also tells later whether the object still lives.
  const engine::Ref<engine::vorlBaseSprite> landscapeIcon = icon.icon;
  auto* portrait = engine::GameObject::Create("portrait carousel")->AddComponent<ShopScrollView>();
  zeus->AddedIconShop(portrait, {0, 0, 0});
  EXPECT_EQ(zeus->ShopIcons().size(), 2u) << "one icon per list";
  zeus->ClearAll();
  EXPECT_TRUE(zeus->ShopIcons().empty());
  // Destroyed objects go away with the frame, so only after a step does a live Ref prove that
  // ClearAll left the object alone.
  engine.StepFrames(1, 0.02f);
  EXPECT_NE(landscapeIcon.get(), nullptr) << "forgotten, not destroyed";
}

TEST_F(GUICharacterTest, OwnedDefaultAndLockedCharactersLookTheirPart) {
  struct Case {
    const char* id;
    bool own;
    bool available;
  };
  // Robin Hood is a default character: available without being bought.
  for (const Case& c :
       {Case{"thor", true, true}, Case{"robinhood", false, true}, Case{"alien", false, false}}) {
    // Opened before the look is made, so CheckBought finds the ownership already in place.
    if (c.own) shop->CharacterByID(c.id)->OpenCharacter();
    GUICharacter* look = Look(c.id);
    look->AddedIconShop(list, {0, 0, 0});
    look->CheckBought();
    const GUICharacter::ShopIcon& icon = look->ShopIcons()[0];
    EXPECT_EQ(Scale(icon.check), c.available ? 1 : 0) << c.id;
    const engine::Material& material = *icon.iconMaterial;
    EXPECT_EQ(material.GetFloat(GUICharacter::DISABLE_GRAYSCALE_PROPERTY), c.available ? 0 : 1) << c.id;
    // Compared as bytes, which avoids float rounding: available characters get a black tint,
    // locked ones the purple.
    EXPECT_EQ(engine::Color32(material.GetColor(GUICharacter::kColorizeProperty)),
              c.available ? engine::Color32(0, 0, 0, 255) : engine::Color32(90, 0, 100, 255))
        << c.id;
  }
}

// Scale drives the crown: its grey is the distance from full size divided by the distance to
// inactiveIconScale. At 0.8 that is 0.2 / 0.4, or 0.5.
TEST_F(GUICharacterTest, TheCarouselPlacesScalesAndFadesIconsAndGreysTheCrownAwayFromTheCentre) {
  GUICharacter* zeus = Look("zeus");
  zeus->AddedIconShop(list, {0, 0, 0});
  const GUICharacter::ShopIcon& icon = zeus->ShopIcons()[0];
  struct Case {
    float scale, grey;
  };
  for (const Case& c : {Case{1, 0}, Case{0.6f, 1}, Case{0.8f, 0.5f}}) {
    zeus->SetParameters({120, 5, 0}, {c.scale, c.scale, 1}, Color(0.5f, 0.5f, 0.5f, 0.4f), false);
    EXPECT_EQ(icon.icon->transform()->localPosition(), Vector3(120, 5, 0));
    EXPECT_FLOAT_EQ(Scale(icon.icon), c.scale);
    // The curve's value multiplies the icon's scale: at 0.6 the circle is 0.6 * 1.4 = 0.84, so it
    // shrinks less than the icon does.
    const float circle = c.scale * (2 - c.scale);
    EXPECT_NEAR(Scale(icon.circle), circle, 1e-5f);
    EXPECT_NEAR(icon.crownMaterial->GetFloat(GUICharacter::DISABLE_GRAYSCALE_PROPERTY), c.grey, 1e-5f)
        << c.scale;
    // The tint is the locked purple weighted by the grey, so the crown in the centre has none. Its
    // alpha comes from the colour passed in, whatever the scale.
    const Color tint = icon.crownMaterial->GetColor(GUICharacter::kColorizeProperty);
    EXPECT_NEAR(tint.r, c.grey * 90 / 255, 1e-5f);
    EXPECT_NEAR(tint.b, c.grey * 100 / 255, 1e-5f);
    EXPECT_FLOAT_EQ(tint.a, 0.4f);
  }
  EXPECT_FLOAT_EQ(icon.icon->color().r, 1) << "the icon keeps its colour and takes the alpha";
  EXPECT_FLOAT_EQ(icon.icon->color().a, 0.4f);
  // The alpha must not go through a replaced material, or the icon would lose the one that carries
  // its grey.
  EXPECT_EQ(icon.icon->renderer()->sharedMaterial(), icon.iconMaterial)
      << "and keeps its grey-fading material";
  EXPECT_FLOAT_EQ(icon.check->color().r, 0.5f) << "the check mark takes the colour whole";
}

TEST_F(GUICharacterTest, ChoiceMarksFollowWhoseTurnItIsToChoose) {
  GUICharacter* thor = Look("thor");
  shop->CharacterByID("thor")->OpenCharacter();
  thor->AddedIconShop(list, {0, 0, 0});
  const GUICharacter::ShopIcon& icon = thor->ShopIcons()[0];
  const Vector3 full{1, 1, 1};
  // In the order first, second, both. Comparing all three at once also shows that never more than
  // one mark is visible.
  const auto marks = [&] {
    return std::vector<float>{Scale(icon.choiceFirst), Scale(icon.choiceSecond), Scale(icon.choiceBoth)};
  };
  thor->SetParameters({0, 0, 0}, full, Color::white(), false);
  EXPECT_EQ(marks(), (std::vector<float>{1, 0, 0}));

  // The last argument of SetParameters says that the second player is choosing. Outside versus
  // human it is ignored and the first player's mark stays.
  thor->isVersusHumanChoice = false;
  thor->SetParameters({0, 0, 0}, full, Color::white(), true);
  EXPECT_EQ(marks(), (std::vector<float>{1, 0, 0})) << "only versus human has a second chooser";

  thor->isVersusHumanChoice = true;
  thor->SetParameters({0, 0, 0}, full, Color::white(), true);
  EXPECT_EQ(marks(), (std::vector<float>{0, 1, 0}));
  // The first player has already taken this character, so when the second stands on it too, the
  // combined mark replaces both single ones.
  thor->set_IsChoicedFirstPlayer(true);
  thor->SetParameters({0, 0, 0}, full, Color::white(), true);
  EXPECT_EQ(marks(), (std::vector<float>{0, 0, 1}));

  GUICharacter* alien = Look("alien");  // not available: no mark for anyone
  alien->AddedIconShop(list, {0, 0, 0});
  alien->SetParameters({0, 0, 0}, full, Color::white(), false);
  EXPECT_EQ(Scale(alien->ShopIcons()[0].choiceFirst), 0);
}

// The destination is rounded to the nearest multiple of CellsOffset: 130 goes to 100, the halfway
// 150 up to 200, and -149 and -151 part to -100 and -200.
TEST_F(GUICharacterTest, TheListSnapsToTheNearestGridLineOfItsCellSpacing) {
  list->snapTransform = engine::GameObject::Create("snap", list->transform())->transform();
  list->CellsOffset = 100;
  list->snapTransform->set_localPosition({7, 9, 3});
  struct Case {
    ScrollDirection direction;
    float destination;
    Vector3 snapped;
  };
  // The cases share one transform and build on each other. Vertical sets y and keeps x at 7, the
  // horizontal ones then keep y at 200, and z drops to 0 from the first call on. ByZ moves neither
  // axis.
  for (const Case& c :
       {Case{ScrollDirection::Vertical, 130, {7, 100, 0}}, Case{ScrollDirection::Vertical, 150, {7, 200, 0}},
        Case{ScrollDirection::Horizontal, -149, {-100, 200, 0}},
        Case{ScrollDirection::Horizontal, -151, {-200, 200, 0}},
        Case{ScrollDirection::ByZ, 420, {-200, 200, 0}}}) {
    list->scrollDirection = c.direction;
    // The same transform is returned each time, moved to the grid line, so the scroll view has a
    // single snap target.
    EXPECT_EQ(list->GetChildForSnap(c.destination), list->snapTransform.get());
    EXPECT_EQ(list->snapTransform->localPosition(), c.snapped) << c.destination;
  }
  list->swipeThresholdDistance = 0.3f;
  EXPECT_FLOAT_EQ(list->SwipeThreshold(), 0.3f);
}

TEST_F(GUICharacterTest, AvatarsPlayTheResultScreenSequenceAgainEveryFourSeconds) {
  GUICharacter* thor = Look("thor");
  auto* cell = engine::GameObject::Create("cell")->AddComponent<GUILayoutCell>();
  thor->AddedAvatar(cell);
  // A cell holds one avatar, so the second call for the same cell adds none.
  thor->AddedAvatar(cell);
  ASSERT_EQ(thor->AvatarCount(), 1);
  engine::SkeletonAnimation* avatar = thor->Avatar(cell);
  EXPECT_FALSE(avatar->gameObject()->activeSelf()) << "made hidden";
  EXPECT_EQ(avatar->transform()->parent(), cell->transform());

  thor->StartAnimationOnResultScreen(false);
  EXPECT_TRUE(avatar->gameObject()->activeSelf());
  EXPECT_EQ(Track(avatar), "anger");
  // One second in, the 0.5 s of "anger" are over and the queued "lose" has taken its place.
  engine.StepFrames(50, 0.02f);  // "anger" is over
  EXPECT_EQ(Track(avatar), "lose");
  // Now 4.2 s from the start. The sequence began again at 4 s and "anger" runs until 4.5 s, so the
  // check falls inside it.
  engine.StepFrames(160, 0.02f);  // four seconds from the start: again
  EXPECT_EQ(Track(avatar), "anger");

  // Taken before the removal so that it can show the object's end. Afterwards the plain avatar
  // pointer must not be used.
  const engine::Ref<engine::SkeletonAnimation> removed(avatar);
  thor->RemoveAvatar(cell);
  EXPECT_EQ(thor->AvatarCount(), 0);
  engine.StepFrames(1, 0.02f);
  EXPECT_EQ(removed.get(), nullptr);
}

TEST_F(GUICharacterTest, StoppingHidesTheAvatarsAndResetsThePoseOnlyWhenAsked) {
  GUICharacter* thor = Look("thor");
  auto* cell = engine::GameObject::Create("cell")->AddComponent<GUILayoutCell>();
  thor->AddedAvatar(cell);
  engine::SkeletonAnimation* avatar = thor->Avatar(cell);
  const auto bodyY = [&] { return avatar->skeleton()->FindBone("body")->y; };
  // Both passes play the same clip, so the stop flag is the only difference between the kept pose
  // and the reset one.
  for (const bool reset : {false, true}) {
    thor->StartAnimation(thor->AnimationWin());
    // 0.4 s into a 0.5 s rise to 20, the body stands near 16, well away from the 0 of the setup
    // pose. Without this a reset could not be told from a kept pose.
    engine.StepFrames(20, 0.02f);
    ASSERT_GT(bodyY(), 5);
    const float posed = bodyY();
    thor->StopAnimation(reset);
    EXPECT_FALSE(avatar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bodyY(), reset ? 0 : posed) << reset;
  }
  EXPECT_EQ(thor->AnimationAnger()->name(), "anger");
  thor->skeletonAsset.reset();
  GUICharacter* other = Look("viking");
  // Cleared before any animation of this character is asked for, so the lookup has no skeleton
  // data and answers null.
  other->skeletonAsset.reset();
  EXPECT_EQ(other->AnimationIdle(), nullptr) << "no skeleton, no animation";
}

TEST_F(GUICharacterTest, TheUnlockCelebrationPlaysTheSpawnSequenceAndItsEffectsGoWithTheStop) {
  GUICharacter* thor = Look("thor");
  thor->AddedIconShop(list, {0, 0, 0});
  auto* cell = engine::GameObject::Create("cell")->AddComponent<GUILayoutCell>();
  thor->AddedAvatar(cell);
  // A null animation is accepted.
  thor->StartAnimation(nullptr);
  const engine::TemplateRef effect = engine::MakeTemplate("sparkles", [](engine::GameObject& go) {
    go.AddComponent<engine::ParticleSystem>();
    go.AddComponent<engine::ParticleSystemRenderer>();
  });
  // One effect goes with the icon and one with the avatar, in that order in CurrentEffects, and
  // each gets its own sorting layer.
  thor->PlayItemPurchasedEffect(effect, effect);
  ASSERT_EQ(thor->CurrentEffects().size(), 2u);
  const auto* iconEffect = thor->CurrentEffects()[0]->GetComponent<engine::ParticleSystemRenderer>();
  EXPECT_EQ(iconEffect->sortingLayerName(), "GUI_elements");
  EXPECT_EQ(iconEffect->sortingOrder(), -1);
  EXPECT_EQ(thor->CurrentEffects()[1]->GetComponent<engine::ParticleSystemRenderer>()->sortingLayerName(),
            "GUI_FX_back");
  engine::SkeletonAnimation* avatar = thor->Avatar(cell);
  EXPECT_EQ(Track(avatar), "default");
  // 0.24 s, just past the 0.2 s of "default". The next two steps add 0.52 s each and reach 0.76 s
  // and 1.28 s, just past the clip ends at 0.7 s and 1.2 s.
  engine.StepFrames(12, 0.02f);
  EXPECT_EQ(Track(avatar), "stand_up");
  engine.StepFrames(26, 0.02f);
  EXPECT_EQ(Track(avatar), "spawn");
  engine.StepFrames(26, 0.02f);
  EXPECT_EQ(Track(avatar), "idle");

  // StopAnimation empties CurrentEffects at once, so the Ref has to be taken first. The object
  // itself is gone only after the next frame.
  const engine::Ref<engine::GameObject> spawned = thor->CurrentEffects()[0];
  thor->StopAnimation(false);
  EXPECT_TRUE(thor->CurrentEffects().empty());
  engine.StepFrames(1, 0.02f);
  EXPECT_EQ(spawned.get(), nullptr);
}

}  // namespace
