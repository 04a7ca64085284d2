// Every character of the catalogue, from the content as shipped: it fights (a fighter with its
// picture, colliders, weapons, a fatality for each weapon and the sounds of what happens to it) and
// it shows in the menu (its presentation with icons, marks, choose effect and avatar). A contact
// sheet of all of them is written as a PNG (into $THROWDOWN_SNAPSHOT_DIR, else the working
// directory, which for ctest is the build's tests folder) for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/SoundsManager.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/WeaponTemplates.h"
#include "combat/weapon/WeaponType.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "fatalities/FatalityBase.h"
#include "fatalities/FatalityEffect.h"
#include "fatalities/FatalityManager.h"
#include "foundation/gui/GUILayoutCell.h"
#include "match/ObjectsSpawner.h"
#include "profile/GUICharacter.h"
#include "profile/ShopManager.h"
#include "profile/ShopScrollView.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"
#include "templates/CharacterContent.h"
#include "templates/GameTemplates.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// What a fighter's voice says, besides what every fighter's body plays when hit, dragged or
// finished (a voice without a pain cry has none: no entry, no sound).
const std::map<CharacterVoiceType, std::vector<std::string>> kVoiceSounds = {
    {CharacterVoiceType::Woman, {"character_woman_pain", "finish_her"}},
    {CharacterVoiceType::ManNormal, {"finish_him"}},
    {CharacterVoiceType::ManBeefy, {"character_man_beefy_pain", "finish_him"}},
    {CharacterVoiceType::ManPlumpy, {"finish_him"}}};
const char* const kBodySounds[] = {"character_hit_body",
                                   "character_hit_bones",
                                   "character_ground_drag",
                                   "fatality_start",
                                   "fatality",
                                   "knockout"};

class CatalogueCharactersTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::PhysicsWorld>();
    engine::AudioDevice::OpenSilent();
    engine.AddSystem<engine::AudioSystem>();
    engine::Templates::Clear();
    ASSERT_TRUE(RegisterGameTemplates());
    sounds = GameObject::Create("SoundsManager")->AddComponent<SoundsManager>();
    shop = GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    ASSERT_GE(shop->AvailableCharacters().size(), 25u);
  }

  SoundsManager* sounds = nullptr;
  ShopManager* shop = nullptr;
};

bool HasEntryFor(const FatalityEffect::Effects& effects, CharacterType build) {
  for (const FatalityParticleSystemInfo& info : effects)
    if (info.characterType == build && info.systemTemplate) return true;
  return false;
}

TEST_F(CatalogueCharactersTest, EveryCharacterFightsWithItsPictureCollidersWeaponsFatalitiesAndSounds) {
  std::set<WeaponType> weaponsOfAll;
  int appleBoys = 0;
  for (ShopItemCharacter* character : shop->AvailableCharacters()) {
    SCOPED_TRACE(character->ShopItemID());
    const engine::TemplateRef tmpl = engine::Templates::Find(character->CharacterTemplate());
    ASSERT_NE(tmpl, nullptr) << character->CharacterTemplate();
    GameObject* go = engine::Instantiate(tmpl);
    auto* fighter = go->GetComponent<Character>();
    ASSERT_NE(fighter, nullptr);
    engine.Step(0.02f);  // the fatality manager sets itself up when it starts
    appleBoys += fighter->IsAvailableAsAppleBoy() ? 1 : 0;

    // The picture: a page of the atlas's size, every drawn part a region on it.
    const engine::SkeletonData& data = *fighter->SkeletonAnimation()->skeletonDataAsset();
    const std::shared_ptr<engine::Texture> page =
        engine::Texture::LoadFromFile(data.folder() / data.atlas().image);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->width(), data.atlas().width);
    EXPECT_EQ(page->height(), data.atlas().height);
    EXPECT_LE(page->width() * page->height(), 512 * 512);  // small pictures
    int drawn = 0;
    for (const auto& slot : data.slots()) {
      if (slot->attachmentName.empty()) continue;
      const auto* region = dynamic_cast<const engine::RegionAttachment*>(
          data.defaultSkin()->GetAttachment(slot->index, slot->attachmentName));
      ASSERT_NE(region, nullptr) << slot->name;
      ASSERT_NE(region->region, nullptr) << slot->name;
      EXPECT_GT(region->region->width * region->region->height, 0) << slot->name;
      ++drawn;
    }
    EXPECT_GE(drawn, static_cast<int>(CharacterContent::kBodyParts.size()));

    // The colliders: one trigger on every part a weapon can hit, the head's known to the fighter.
    std::set<std::string> parts;
    for (auto* follower : go->GetComponentsInChildren<engine::BoneFollower>()) {
      const auto colliders = follower->gameObject()->GetComponentsInChildren<engine::Collider>();
      ASSERT_EQ(colliders.size(), 1u) << follower->boneName;
      EXPECT_TRUE(colliders.front()->isTrigger());
      parts.insert(follower->boneName);
    }
    EXPECT_EQ(parts.size(), CharacterContent::kBodyParts.size());
    EXPECT_NE(fighter->HeadCollider(), nullptr);

    // The weapons: a varied list of kinds, each with a template, the first the shop's.
    const std::vector<WeaponType>& weapons = fighter->AvailableWeapons();
    EXPECT_GE(weapons.size(), 4u);
    EXPECT_LE(weapons.size(), 7u);
    EXPECT_EQ(std::set<WeaponType>(weapons.begin(), weapons.end()).size(), weapons.size());
    for (WeaponType weapon : weapons) {
      SCOPED_TRACE(static_cast<int>(weapon));
      EXPECT_NE(WeaponTemplates().Find(weapon), nullptr);
      weaponsOfAll.insert(weapon);
      // A fatality for every weapon, with an effect for this body build wherever it has effects.
      const std::vector<FatalityBase*> fatalities = fighter->fatalityManager->FatalitiesOf(weapon);
      ASSERT_FALSE(fatalities.empty());
      for (FatalityBase* fatality : fatalities) {
        EXPECT_EQ(fatality->TypeWeapon(), weapon);
        const FatalityEffect* effect = fatality->CachedEffect();
        if (effect == nullptr) continue;
        for (const FatalityEffect::Effects* list :
             {&effect->bloodEffects, &effect->explodeEffects, &effect->fireEffects, &effect->acidEffects,
              &effect->shockEffects, &effect->freezeEffects, &effect->brainEffects, &effect->gutsEffects})
          if (!list->empty()) {
            EXPECT_TRUE(HasEntryFor(*list, fighter->characterType));
          }
      }
    }

    // The sounds of what happens to it: every one has an item to play.
    ASSERT_TRUE(kVoiceSounds.contains(fighter->characterVoiceType));
    std::vector<std::string> keys(std::begin(kBodySounds), std::end(kBodySounds));
    for (const std::string& key : kVoiceSounds.at(fighter->characterVoiceType)) keys.push_back(key);
    for (const std::string& key : keys) EXPECT_NE(sounds->GetAudioItem(key), nullptr) << key;
    engine::Object::Destroy(go);
  }
  EXPECT_GE(appleBoys, 1);
  // Together the catalogue's fighters throw every kind; hearts are only emitted by the love arrow.
  for (int value = 1; value < kWeaponTypeCount; ++value) {
    const auto type = static_cast<WeaponType>(value);
    EXPECT_EQ(weaponsOfAll.contains(type), type != WeaponType::EmittedHeart) << value;
  }
}

TEST_F(CatalogueCharactersTest, EveryCharacterShowsInTheMenuWithItsIconsMarksAndAvatar) {
  auto* list = GameObject::Create("carousel")->AddComponent<ShopScrollView>();
  list->contentContainer = GameObject::Create("content", list->transform())->transform();
  const std::shared_ptr<engine::vorlSpriteCollectionData> atlas = CharacterMenuAtlas();
  ASSERT_NE(atlas, nullptr);
  std::set<int> icons;
  int index = 0;
  for (ShopItemCharacter* character : shop->AvailableCharacters()) {
    SCOPED_TRACE(character->ShopItemID());
    GUICharacter* look = GUICharacter::Of(*character);
    ASSERT_NE(look, nullptr) << character->GUICharacter();
    EXPECT_EQ(look->shopItem.get(), character);
    EXPECT_EQ(look->gameObject()->name().rfind(character->GUICharacter(), 0), 0u);

    // Its own icons on the menu's page, one for the shop and one for the avatar.
    EXPECT_EQ(look->IconSpriteID(), atlas->GetSpriteIdByName("icon_" + character->ShopItemID(), -1));
    EXPECT_EQ(look->IconAvatarSpriteID(), atlas->GetSpriteIdByName("avatar_" + character->ShopItemID(), -1));
    EXPECT_TRUE(icons.insert(look->IconSpriteID()).second);
    EXPECT_TRUE(icons.insert(look->IconAvatarSpriteID()).second);

    // The shop icon with its marks; the crown for a premium character only.
    look->ClearAll();
    look->AddedIconShop(list, {100.0f * static_cast<float>(index++), 0, 0});
    ASSERT_EQ(look->ShopIcons().size(), 1u);
    const GUICharacter::ShopIcon& icon = look->ShopIcons().front();
    ASSERT_NE(icon.icon.get(), nullptr);
    EXPECT_EQ(icon.icon->CurrentSprite(), atlas->GetSpriteDefinition(look->IconSpriteID()));
    for (const auto* mark : {icon.check.get(), icon.circle.get(), icon.choiceFirst.get(),
                             icon.choiceSecond.get(), icon.choiceBoth.get()}) {
      ASSERT_NE(mark, nullptr);
      EXPECT_NE(mark->CurrentSprite(), nullptr);
    }
    EXPECT_EQ(icon.crown.get() != nullptr, character->IsPremium());
    ASSERT_NE(icon.choose.get(), nullptr);
    ASSERT_NE(icon.choose->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(icon.choose->state()->GetCurrent(0)->animationName(), GUICharacter::ANIMATION_CHOOSE_HIDDEN);
    look->PlayChooseEffect();
    EXPECT_EQ(icon.choose->state()->GetCurrent(0)->animationName(), GUICharacter::ANIMATION_CHOOSE_PICK);

    // The lock: a character not in hand has no check mark; its price is the catalogue's.
    look->CheckBought();
    EXPECT_EQ(icon.check->transform()->localScale().x, character->Availible() ? 1.0f : 0.0f);
    EXPECT_EQ(character->PriceCoinsString(), std::to_string(character->PriceCoins()));

    // The avatar: the fighter's skeleton, with every animation the menu plays by name.
    GameObject* cellObject = GameObject::Create("cell");
    auto* cell = cellObject->AddComponent<GUILayoutCell>();
    look->AddedAvatar(cell);
    ASSERT_NE(look->Avatar(cell), nullptr);
    EXPECT_EQ(look->Avatar(cell)->skeletonDataAsset(), look->SkeletoneAsset());
    EXPECT_EQ(look->SkeletoneAsset(), CharacterContent::SkeletonOfFighter(character->CharacterTemplate()));
    for (engine::Animation* animation :
         {look->AnimationIdle(), look->AnimationAnger(), look->AnimationWin(), look->AnimationLose(),
          look->AnimationScare(), look->AnimationStandUp(), look->AnimationSpawn(), look->AnimationDefault()})
      EXPECT_NE(animation, nullptr);
    look->StartAnimation(look->AnimationWin());
    EXPECT_EQ(&look->Avatar(cell)->state()->GetCurrent(0)->animation(), look->AnimationWin());
    look->RemoveAvatar(cell);
  }
}

TEST_F(CatalogueCharactersTest, TheCatalogueHoldsTheCharactersTheModesAndChestsName) {
  // The first chest's premium character, which the roulette may award.
  const ShopItemCharacter* magician = nullptr;
  for (ShopItemCharacter* c : shop->AvailableCharacters())
    if (c->gameObject()->name() == "Magician") magician = c;
  ASSERT_NE(magician, nullptr);
  EXPECT_TRUE(magician->IsPremium());
  EXPECT_FALSE(magician->IsWithoutRoulette());
  // The tutorial's characters before and after the first chest, and an easy opponent for each.
  for (const char* id : {"robinhood", "mossbarrow"}) {
    SCOPED_TRACE(id);
    ASSERT_NE(shop->CharacterByID(id), nullptr);
    bool opponent = false;
    for (const engine::Ref<ShopItemCharacter>& easy : shop->EasyCharacters())
      opponent = opponent || (easy.get() != nullptr && easy->ShopItemID() != id);
    EXPECT_TRUE(opponent);
  }
  // Premium, gift and roulette flags all in use.
  int premium = 0, withoutRoulette = 0, gifts = 0;
  for (ShopItemCharacter* c : shop->AvailableCharacters()) {
    premium += c->IsPremium() ? 1 : 0;
    withoutRoulette += c->IsWithoutRoulette() ? 1 : 0;
    gifts += c->IsDailySpecialGift() || c->IsVideoSpecialGift() || c->IsMultiplayerWinsGift() ? 1 : 0;
  }
  EXPECT_GE(premium, 2);
  EXPECT_GE(withoutRoulette, 1);
  EXPECT_GE(gifts, 1);
  EXPECT_EQ(CharacterTemplateNames().size(), shop->AvailableCharacters().size());
}

// The spawner filled as the game fills it (every registered fighter) selects every catalogue
// character and finds an apple boy.
TEST_F(CatalogueCharactersTest, TheSpawnerSelectsEveryCharacterAndFindsAnAppleBoy) {
  auto* spawner = GameObject::Create("ObjectsSpawner")->AddComponent<ObjectsSpawner>();
  for (const std::string& name : CharacterTemplateNames())
    spawner->charactersTemplates.push_back(engine::Templates::Find(name));
  std::set<int> indices;
  for (ShopItemCharacter* character : shop->AvailableCharacters()) {
    SCOPED_TRACE(character->ShopItemID());
    spawner->FirstSelectedCharacter = -1;
    spawner->SetFirstSelectedCharacter(character);
    ASSERT_GE(spawner->FirstSelectedCharacter, 0);
    EXPECT_EQ(spawner->charactersTemplates[static_cast<size_t>(spawner->FirstSelectedCharacter)]->name,
              character->CharacterTemplate());
    EXPECT_EQ(spawner->FirstSelectedCharacterID(), character->ProductID());
    indices.insert(spawner->FirstSelectedCharacter);
  }
  EXPECT_EQ(indices.size(), shop->AvailableCharacters().size());
  for (int draw = 0; draw < 5; ++draw) {
    CharacterBase* appleBoy = spawner->RandomAppleBoyCharacter();
    ASSERT_NE(appleBoy, nullptr);
    EXPECT_TRUE(appleBoy->IsAvailableAsAppleBoy());
    engine::Object::Destroy(appleBoy->gameObject());
  }
}

// All of them side by side, each standing over its shop icon and its avatar icon.
TEST_F(CatalogueCharactersTest, AContactSheetOfEveryCharacter) {
  constexpr int kColumns = 9, kCellWidth = 150, kCellHeight = 330;
  const auto& characters = shop->AvailableCharacters();
  const int rows = static_cast<int>((characters.size() + kColumns - 1) / kColumns);
  const int width = kColumns * kCellWidth, height = rows * kCellHeight;
  testing_support::PixelView view = testing_support::MakePixelView(engine, width, height);
  ASSERT_TRUE(view.render->backend().ok());
  view.camera->transform()->set_position({width / 2.0f, height / 2.0f, -400});
  view.camera->backgroundColor = engine::Color(0.55f, 0.75f, 0.95f, 1);
  for (size_t i = 0; i < characters.size(); ++i) {
    const ShopItemCharacter& c = *characters[i];
    const float x = kCellWidth * (static_cast<float>(i % kColumns) + 0.5f);
    const float y = static_cast<float>(height - kCellHeight * static_cast<int>(i / kColumns + 1));
    GUICharacter* look = GUICharacter::Of(c);
    ASSERT_NE(look, nullptr);
    auto* fighter = GameObject::Create(c.ShopItemID())->AddComponent<engine::SkeletonAnimation>();
    fighter->set_skeletonDataAsset(look->SkeletoneAsset());
    fighter->transform()->set_position({x, y + 84, 10});
    fighter->state()->SetAnimation(0, "idle", true);
    for (const auto& [sprite, dx] :
         {std::pair{look->IconSpriteID(), -36.0f}, {look->IconAvatarSpriteID(), 36.0f}}) {
      auto* icon = GameObject::Create("icon")->AddComponent<engine::vorlSprite>();
      icon->SetSprite(CharacterMenuAtlas(), sprite);
      icon->transform()->set_position({x + dx, y + 42, 0});
    }
  }
  engine.StepFrames(2, 0.02f);
  const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
  const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / "characters.png";
  EXPECT_TRUE(view.render->SaveFramePNG(file));
  std::printf("Snapshot: %s\n", file.string().c_str());
  // Every cell shows something other than the background where its fighter stands.
  const engine::Texture frame = view.Frame();
  for (size_t i = 0; i < characters.size(); ++i) {
    SCOPED_TRACE(characters[i]->ShopItemID());
    const int x = kCellWidth * static_cast<int>(i % kColumns) + kCellWidth / 2;
    const int yBottom = height - kCellHeight * static_cast<int>(i / kColumns + 1);
    int painted = 0;
    for (int dy = 100; dy < 280; dy += 6)
      for (int dx = -30; dx <= 30; dx += 6) {
        const engine::Color32 p = frame.GetPixel32(x + dx, yBottom + dy);
        painted += (p.r != 140 || p.g != 191 || p.b != 242) ? 1 : 0;
      }
    EXPECT_GT(painted, 40);
  }
}

}  // namespace
