/*
 * Registers the game's templates and checks that the fighters built from them carry what the
 * combat code looks up, then feeds broken content to the same registration and checks its answer.
 * The template registry is static, so the fixture empties it before a test registers anything. The
 * faulty-content tests work on a private copy under the test world's folder. There the order
 * matters: copy, edit on disk, start capturing the log, register, then compare the result, the
 * messages and the fighter names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "combat/fighter/BodyPartsHelper.h"
#include "combat/fighter/Character.h"
#include "combat/fighter/SkeletonRagdoll.h"
#include "combat/weapon/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonData.h"
#include "profile/ShopManager.h"
#include "support/TestWorld.h"
#include "templates/CharacterContent.h"
#include "templates/GameTemplates.h"
#include "templates/WeaponNames.h"

namespace {

namespace fs = std::filesystem;

// Clearing keeps templates registered by an earlier test from answering a Find. The physics system
// is added before anything is instantiated, as fighters carry colliders and ragdoll bodies.
class CharacterTemplatesTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::PhysicsWorld>();
    engine::Templates::Clear();
  }
};

TEST_F(CharacterTemplatesTest, EveryFighterBuildsWithWhatTheFighterCodeLooksUp) {
  ASSERT_TRUE(RegisterGameTemplates());
  const std::vector<std::string>& names = CharacterTemplateNames();
  ASSERT_GE(names.size(), 4u);
  std::set<CharacterType> builds;
  std::set<CharacterVoiceType> voices;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    engine::GameObject* go = engine::Instantiate(engine::Templates::Find(name));
    ASSERT_NE(go, nullptr);
    auto* fighter = go->GetComponent<Character>();
    ASSERT_NE(fighter, nullptr);
    builds.insert(fighter->characterType);
    voices.insert(fighter->characterVoiceType);
    EXPECT_NE(fighter->characterVoiceType, CharacterVoiceType::None);
    // An ASSERT, because front() below is undefined on an empty list.
    ASSERT_FALSE(fighter->AvailableWeapons().empty());
    for (WeaponType weapon : fighter->AvailableWeapons()) EXPECT_NE(WeaponTemplates().Find(weapon), nullptr);
    // An optional is compared with a weapon: a fighter without an entry gives nullopt, which
    // equals no weapon, so the check fails cleanly.
    EXPECT_EQ(FirstWeaponOfCharacter(name), fighter->AvailableWeapons().front());
    const auto shopCopy = ShopManager::firstWeapons.find(name);  // the profile's copy, for the shop
    ASSERT_NE(shopCopy, ShopManager::firstWeapons.end());
    EXPECT_EQ(shopCopy->second, fighter->AvailableWeapons().front());
    ASSERT_NE(fighter->WeaponAnchorTransform(), nullptr);
    EXPECT_GT(fighter->WeaponAnchorTransform()->localPosition().y, 100);  // about shoulder height
    ASSERT_NE(fighter->HeadCollider(), nullptr);

    const engine::SkeletonData& data = *fighter->SkeletonAnimation()->skeletonDataAsset();
    for (std::string_view animation : CharacterContent::kAnimations)
      EXPECT_NE(data.FindAnimation(animation), nullptr) << animation;
    for (std::string_view event : CharacterContent::kEvents)
      EXPECT_NE(data.FindEvent(event), nullptr) << event;
    // The throws raise their events in order: the weapon shows before it leaves the hand.
    for (const char* shot : {"grenade_shot", "bow_shot"}) {
      const engine::Animation& throw_ = *data.FindAnimation(shot);
      std::vector<const engine::SkeletonEvent*> keys;
      // Starting below zero collects an event keyed at time 0 whether or not the lower bound is
      // inclusive.
      throw_.CollectEvents(-1, throw_.duration(), keys);
      ASSERT_EQ(keys.size(), 2u) << shot;
      EXPECT_EQ(keys[0]->data->name, Character::WEAPON_VISIBLE_EVENT);
      EXPECT_EQ(keys[1]->data->name, Character::SHOT_END_EVENT);
      // Strictly less, so two events both keyed at 0.4 fail as well.
      EXPECT_LT(keys[0]->time, keys[1]->time);
    }
    // Standing, every part a weapon can hit is a trigger on a follower of its bone; the head, body
    // and legs are the parts that count for damage.
    std::set<BodyPartsHelper::BodyPartsType> parts;
    for (auto* follower : go->GetComponentsInChildren<engine::BoneFollower>()) {
      const auto colliders = follower->gameObject()->GetComponentsInChildren<engine::Collider>();
      ASSERT_EQ(colliders.size(), 1u) << follower->boneName;
      EXPECT_TRUE(colliders.front()->isTrigger());
      // The set keeps one entry per kind: two followers that both map to the legs add one, so the
      // size checked below counts kinds and not followers.
      parts.insert(BodyPartsHelper::TypeByName(follower->boneName));
    }
    EXPECT_EQ(parts.size(), 4u);  // head, body, legs and the arms that count as none

    // Fallen, every bone of the skeleton is a body in the ragdoll.
    fighter->ragdoll->Apply();
    // One bone goes without a body: a skeleton of 20 bones must give 19.
    EXPECT_EQ(fighter->ragdoll->GetRigidbodyArray().size(), data.bones().size() - 1);
    EXPECT_NE(fighter->ragdoll->GetRigidbody("head"), nullptr);
    fighter->ragdoll->Remove();
  }
  // Exact equality: a missing build fails, and so does an extra one. The voices need only include
  // Woman.
  EXPECT_EQ(builds,
            (std::set<CharacterType>{CharacterType::Normal, CharacterType::Beefy, CharacterType::Plumpy}));
  EXPECT_TRUE(voices.contains(CharacterVoiceType::Woman));
  EXPECT_EQ(FirstWeaponOfCharacter("Character_nobody"), std::nullopt);  // not built
}

// Joins the fighters' weapon lists and compares the union with the weapon types, so a kind that no
// fighter throws is found even when each list is right by itself.
TEST_F(CharacterTemplatesTest, EveryWeaponKindIsThrownBySomeFighterAndHeartsOnlyByTheLoveArrow) {
  ASSERT_TRUE(RegisterGameTemplates());
  std::set<WeaponType> thrown;
  for (const std::string& name : CharacterTemplateNames()) {
    engine::GameObject* go = engine::Instantiate(engine::Templates::Find(name));
    ASSERT_NE(go, nullptr);
    const std::vector<WeaponType>& list = go->GetComponent<Character>()->AvailableWeapons();
    EXPECT_LE(list.size(), 12u) << name;
    // Lists may share kinds; a kind twice in one list would only be drawn more often.
    EXPECT_EQ(std::set<WeaponType>(list.begin(), list.end()).size(), list.size()) << name << " repeats a weapon";
    thrown.insert(list.begin(), list.end());
  }
  for (int value = 1; value < kWeaponTypeCount; ++value) {
    const auto type = static_cast<WeaponType>(value);
    // Comparing two booleans checks both directions: an absent thrown kind fails, and so does
    // EmittedHeart if some list holds it.
    EXPECT_EQ(thrown.contains(type), type != WeaponType::EmittedHeart) << value;
  }
  // The loop covers kWeaponTypeCount - 1 values because it skips 0, and one of them, EmittedHeart,
  // is not thrown. With 10 types that leaves 8 names.
  EXPECT_EQ(std::size(kThrownWeaponNames), static_cast<size_t>(kWeaponTypeCount - 2));
}

// Faulty content in a copy of the content folder: each is refused with a message naming the file.
class FaultyContentTest : public CharacterTemplatesTest {
 protected:
  // The content root is redirected before the test body runs, so registration reads the copy and
  // the edits leave the real content as it was.
  void SetUp() override {
    CharacterTemplatesTest::SetUp();
    root_ = world.folder() / "content";
    engine::Resources::SetContentRoot(root_);
    CopyContent();
  }
  // A fresh copy of the fighters, the weapons and the catalogue.
  void CopyContent() {
    // Removes the edits of an earlier round; on the first call there is nothing to delete, which
    // remove_all accepts. The parent folder is created because fs::copy does not make missing
    // parents.
    fs::remove_all(root_ / "resources");
    fs::create_directories(root_ / "resources");
    fs::copy(fs::path(THROWDOWN_CONTENT_DIR) / "resources" / "weapons", root_ / "resources" / "weapons",
             fs::copy_options::recursive);
    fs::copy(fs::path(THROWDOWN_CONTENT_DIR) / "resources" / "characters", root_ / "resources" / "characters",
             fs::copy_options::recursive);
    // The catalogue: the menu presentations of the fighters are registered with them.
    fs::copy(fs::path(THROWDOWN_CONTENT_DIR) / "resources" / "profile", root_ / "resources" / "profile",
             fs::copy_options::recursive);
  }
  // Replaces the first `from` in the file by `to`.
  void Edit(const std::string& file, const std::string& from, const std::string& to) {
    const fs::path path = root_ / "resources" / file;
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find(from);
    // A pattern that is absent would leave the file intact and test nothing. ASSERT returns from
    // Edit only; the calling test goes on, already marked as failed.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    // The temporary stream closes at the end of this statement, so the whole text is written
    // before the caller registers.
    std::ofstream(path) << text;
  }
  fs::path root_;
};

TEST_F(FaultyContentTest, AFaultyFileIsRefusedWithItsNameAndTheValue) {
  struct Case {
    const char* file;
    const char* from;
    const char* to;
    const char* message;
  };
  // One fault per row, put in place of the first match only. Turning "[" into "{" hits the bracket
  // that opens the list, leaving a brace closed by a bracket, which is not JSON. The damage row
  // keeps a valid number and breaks its range instead of its type.
  const Case cases[] = {
      {"characters/characters.json", "\"rootMass\": 20000", "\"rootMass\": \"heavy\"",
       "characters/characters.json: field '[0].rootMass' is not a number: \"heavy\""},
      {"characters/characters.json", "\"voice\": \"ManBeefy\"", "\"voice\": \"Baritone\"",
       "characters/characters.json: voice \"Baritone\" is unknown"},
      {"characters/characters.json", "\"Hatchet\"", "\"Chainsword\"",
       "characters/characters.json: weapon \"Chainsword\" is unknown"},
      // The love arrow's hearts are emitted, never thrown from a list.
      {"characters/characters.json", "\"Hatchet\"", "\"EmittedHeart\"",
       "characters/characters.json: weapon \"EmittedHeart\" is unknown"},
      {"characters/characters.json", "[", "{", "characters/characters.json is not valid JSON"},
      {"characters/characters.json", "Character_viking", "Character_robinhood",
       "characters/characters.json: the fighter \"Character_robinhood\" is listed twice"},
      {"characters/viking/viking.json", "\"taunt\"", "\"taunts\"",
       "characters/viking/viking.json: the fighter's skeleton has no animation \"taunt\""},
      {"characters/viking/viking.json", "\"Shot_End\": {}", "\"Shot_Ended\": {}", "viking"},
      {"weapons/weapons.json", "\"reaction\": \"Bounce\"", "\"reaction\": \"Bouncy\"",
       "weapons/weapons.json: reaction \"Bouncy\" is unknown"},
      {"weapons/weapons.json", "\"damage\": 1.0", "\"damage\": -3",
       "weapons/weapons.json: field '[0].damage'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    // Restores the content so that faults do not add up. The log capture is also made anew for
    // each row, so a message from an earlier row cannot satisfy a later check.
    CopyContent();
    Edit(c.file, c.from, c.to);
    engine::LogCapture log;
    EXPECT_FALSE(RegisterGameTemplates());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message));
  }
}

// A ragdoll box without area: nothing could hit the fighter. The fighter is left out of the draw
// with one error naming the file and bone; with no fighter left the registration fails.
TEST_F(FaultyContentTest, AFighterWithADegenerateRagdollBoxIsLeftOut) {
  // Goes from the quoted box name to the next "vertices" key and then to the first pair of
  // brackets, which relies on the vertices being a flat list of numbers.
  const auto flatten = [&](const std::string& fighter, const std::string& part) {
    const fs::path path = root_ / "resources" / "characters" / fighter / (fighter + ".json");
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t box = text.find("\"" + part + "_ragdoll\"");
    ASSERT_NE(box, std::string::npos) << fighter << " " << part;
    const size_t open = text.find('[', text.find("\"vertices\"", box));
    const size_t close = text.find(']', open);
    // One check covers three searches: if "vertices" or the opening bracket is missing, find gives
    // npos, and a search started at npos gives npos again.
    ASSERT_NE(close, std::string::npos) << fighter << " " << part;
    // Both brackets stay: with open at 10 and close at 30, the 19 characters from 11 to 29 are
    // replaced.
    text.replace(open + 1, close - open - 1, "5, 5, 5, 5, 5, 5, 5, 5");  // every point on one spot
    std::ofstream(path) << text;
  };
  {
    flatten("viking", "thigh_l");
    engine::LogCapture log;
    // Unlike the faults in the table above, a bad box costs only its own fighter, so the
    // registration succeeds although it logs an error.
    EXPECT_TRUE(RegisterGameTemplates());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "characters/viking/viking.json: the ragdoll box on the bone \"thigh_l\" is degenerate"));
    const std::vector<std::string>& names = CharacterTemplateNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Character_viking"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Character_robinhood"), 1) << "the others still play";
  }
  for (const fs::directory_entry& folder : fs::directory_iterator(root_ / "resources" / "characters")) {
    const std::string fighter = folder.path().filename().string();
    // The roster characters.json lies in this directory too. The path built from it cannot be
    // opened, so its text stays empty and the entry is passed over below.
    const fs::path skeleton = folder.path() / (fighter + ".json");
    std::ifstream in(skeleton);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The viking needs no second edit, since its thigh box is still flat on disk and one bad box
    // is enough to drop a fighter.
    if (fighter != "viking" && text.find("\"head_ragdoll\"") != std::string::npos) flatten(fighter, "head");
  }
  engine::LogCapture log;
  // The first registration left Character_robinhood in the list; it must now come out empty, so
  // names may not carry over from one run to the next.
  EXPECT_FALSE(RegisterGameTemplates());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no fighter is left to play"));
  EXPECT_TRUE(CharacterTemplateNames().empty());
}

TEST_F(FaultyContentTest, AMissingRosterFailsTheRegistrationAndBuildsNoFighter) {
  fs::remove(root_ / "resources" / "characters" / "characters.json");
  engine::LogCapture log;
  EXPECT_FALSE(RegisterGameTemplates());
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "characters/characters.json: the content file is missing"));
  EXPECT_TRUE(CharacterTemplateNames().empty());
  // The fixture emptied the registry, so a template found here could come only from the failed
  // registration.
  EXPECT_EQ(engine::Templates::Find("Character_viking"), nullptr);
}

}  // namespace
