// The HUD as its template builds it: an icon for every weapon bird hunt and apple shoot may hand
// over, each its own picture, and the weapon widget that shows the one in hand.
#include <gtest/gtest.h>

#include <set>

#include "combat/weapon/WeaponTemplates.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "profile/ProfileFixture.h"
#include "screens/GameScreen.h"
#include "screens/GameScreenWeapons.h"

namespace {

// Here the weapon list and the widget's template stay as the GameScreen template fills them, so a
// change to that template is what these tests notice.
class HudWeaponsTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    engine::Screen::SetSize(1104, 736);
    screens->screensTemplates.push_back({GUIScreenType::Game, engine::Templates::Find("GameScreen")});
    gameManager->set_CurrentGameType(GameType::BirdsHunt);
    screens->ShowScreen(GUIScreenType::Game);
    engine.StepFrames(5, 0.02f);
    hud = GameScreen::Find();
    ASSERT_NE(hud, nullptr);
  }

  GameScreen* hud = nullptr;
};

TEST_F(HudWeaponsTest, EveryModeWeaponHasAnIconOfItsOwn) {
  std::set<WeaponType> listed;
  std::set<int> sprites;
  for (const GameScreen::GUIWeapon& weapon : hud->gameWeapons) {
    ASSERT_NE(weapon.icon.get(), nullptr);
    // insert gives false in `second` when the type is already in the set, so a weapon listed twice
    // fails here by name.
    EXPECT_TRUE(listed.insert(weapon.type).second) << "listed once: " << WeaponTypeName(weapon.type);
    sprites.insert(weapon.icon->spriteId());
    const engine::vorlSpriteCollectionData* atlas = weapon.icon->Collection().get();
    ASSERT_NE(atlas, nullptr);
    const engine::vorlSpriteDefinition* picture = atlas->GetSpriteDefinition(weapon.icon->spriteId());
    ASSERT_NE(picture, nullptr);
    // Distinct sprite ids alone would not notice two swapped icons; the picture's name ties it to
    // its weapon.
    EXPECT_EQ(picture->name, WeaponTypeName(weapon.type));
  }
  // With no type listed twice, a smaller sprite count means a shared picture: six weapons with two
  // on one sprite give 5 against 6. An empty list would pass here, and is caught by the loop
  // below.
  EXPECT_EQ(sprites.size(), listed.size());
  // The weapons the two modes hand over (content/resources/modes/modes.json).
  for (WeaponType type : {WeaponType::Spear, WeaponType::Hatchet, WeaponType::Kunai, WeaponType::Sword,
                          WeaponType::OlympicSpear, WeaponType::Molotov})
    EXPECT_TRUE(listed.contains(type)) << WeaponTypeName(type);
}

TEST_F(HudWeaponsTest, TheWidgetShowsTheWeaponInHand) {
  int spear = -1, hatchet = -1;
  for (const GameScreen::GUIWeapon& weapon : hud->gameWeapons) {
    if (weapon.type == WeaponType::Spear) spear = weapon.icon->spriteId();
    if (weapon.type == WeaponType::Hatchet) hatchet = weapon.icon->spriteId();
  }
  // If neither weapon is listed both stay at -1 and the test stops here; if one is missing, its -1
  // fails the sprite check further down.
  ASSERT_NE(spear, hatchet);
  hud->SetFirstWeapon(WeaponType::Hatchet);
  GameScreenWeapons* widget = hud->GameScreenWeapon();
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(widget->iconWeapon.get(), nullptr);
  ASSERT_NE(widget->controlWeapon.get(), nullptr);
  EXPECT_EQ(widget->iconWeapon->spriteId(), hatchet);
  // A sprite id names a picture only within its collection, so equal ids prove the icon only when
  // the collections match.
  EXPECT_EQ(widget->iconWeapon->Collection(), hud->gameWeapons.front().icon->Collection()) << "one atlas";
  // The widget pointer from before is used again: a change of weapon updates its icon in place,
  // without a frame having to run.
  hud->SetFirstWeapon(WeaponType::Spear);
  EXPECT_EQ(widget->iconWeapon->spriteId(), spear);
}

}  // namespace
