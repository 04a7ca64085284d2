/*
 * Gathers the names that the packaged JSON tables use for pictures, clips, icons and text keys,
 * and checks that each one resolves to something readable. The collectors walk a parsed value and
 * put names into sets, so a name used twice is checked once. Minimum counts on those sets keep a
 * test from passing merely because nothing was found. The last test reads the settings table
 * instead and checks two switches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "foundation/data/Json.h"
#include "foundation/data/LocalisationManager.h"
#include "match/GameSettings.h"
#include "offers/RevievePopup.h"
#include "profile/NotifyManager.h"
#include "support/TestWorld.h"

namespace {

// Every string under a member whose name starts with one of the prefixes, anywhere in the value.
void CollectKeys(const JsonValue& value, const std::vector<std::string>& prefixes,
                 std::set<std::string>& out) {
  // A plain value matches neither branch and ends the recursion. List elements carry no member
  // name, so strings sitting directly in a list are not collected here; CollectNamed, by contrast,
  // does take the texts of a list.
  if (const auto* list = value.Get<JsonValue::List>()) {
    for (const JsonValue& v : *list) CollectKeys(v, prefixes, out);
  } else if (const auto* members = value.Get<JsonValue::Dictionary>()) {
    for (const auto& [name, v] : *members) {
      const std::string* text = v.Get<std::string>();
      bool named = false;
      // The match is on the start of the name and is case-sensitive: with the prefix "localized",
      // a member "localizedName" counts and "nameLocalized" does not.
      for (const std::string& p : prefixes) named = named || name.starts_with(p);
      // A blank text is left out; if kept, it would become a key that the text table has to hold.
      if (named && text && !text->empty()) out.insert(*text);
      CollectKeys(v, prefixes, out);
    }
  }
}

// Every string anywhere under a member called `name`: its own text or the texts of its list.
void CollectNamed(const JsonValue& value, const std::string& name, std::set<std::string>& out) {
  if (const auto* list = value.Get<JsonValue::List>()) {
    for (const JsonValue& v : *list) CollectNamed(v, name, out);
  } else if (const auto* members = value.Get<JsonValue::Dictionary>()) {
    for (const auto& [member, v] : *members) {
      if (member == name) {
        if (const auto* text = v.Get<std::string>()) out.insert(*text);
        if (const auto* texts = v.Get<JsonValue::List>())
          for (const JsonValue& t : *texts)
            if (const auto* text = t.Get<std::string>()) out.insert(*text);
      }
      CollectNamed(v, name, out);
    }
  }
}

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. After a failure the
// caller goes on with whatever the value holds.
JsonValue ReadTable(const char* resource) {
  JsonValue value;
  EXPECT_TRUE(Json::Deserialize(engine::Resources::LoadText(resource).value_or(""), value)) << resource;
  return value;
}

class ContentTablesTest : public testing_support::WorldTest {};

// Every picture of the packaged content (weapons, characters, menus, achievement badges) reads as
// one, and every badge an achievement names is on the badges' page.
TEST_F(ContentTablesTest, EveryPictureTheContentNamesIsReadable) {
  const std::filesystem::path root = engine::Resources::ResourcesPath();
  std::set<std::string> pictures;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    // Tables are loaded by a name relative to the root and without extension:
    // profile/achievements.json under the root becomes "profile/achievements".
    const std::string relative = std::filesystem::relative(entry.path(), root).replace_extension().string();
    std::set<std::string> named;
    CollectNamed(ReadTable(relative.c_str()), "image", named);
    // An image is named relative to the folder of its table: "achievement_icons.png" in a table of
    // the profile folder becomes "profile/achievement_icons.png".
    for (const std::string& image : named)
      pictures.insert((std::filesystem::path(relative).parent_path() / image).string());
  }
  // Weapon pictures are taken from the folder itself, so those that no "image" member names are
  // loaded as well.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "weapons"))
    if (entry.path().extension() == ".png")
      pictures.insert(std::filesystem::relative(entry.path(), root).string());
  EXPECT_TRUE(pictures.contains("profile/achievement_icons.png"));
  EXPECT_TRUE(pictures.contains("characters/menu/menu.png"));
  EXPECT_GT(pictures.size(), 40u);
  for (const std::string& picture : pictures) {
    const std::shared_ptr<engine::Texture> texture = engine::Texture::LoadResource(picture);
    EXPECT_TRUE(texture && texture->width() > 0 && texture->height() > 0) << picture;
  }

  std::set<std::string> icons, regions;
  // The check runs one way: a region that no achievement uses is no failure.
  CollectNamed(ReadTable("profile/achievements"), "iconSpriteName", icons);
  const JsonValue page = ReadTable("profile/achievement_icons");
  // `named` is null for every member but "regions", so only the keys of that one object are
  // gathered.
  if (const auto* members = page.Get<JsonValue::Dictionary>())
    for (const auto& [member, v] : *members)
      if (const auto* named = member == "regions" ? v.Get<JsonValue::Dictionary>() : nullptr)
        for (const auto& [region, box] : *named) regions.insert(region);
  EXPECT_GT(icons.size(), 30u);
  for (const std::string& icon : icons) EXPECT_TRUE(regions.contains(icon)) << icon;
}

// Every clip the sound table names is a streamed file that reads as a clip.
TEST_F(ContentTablesTest, EverySoundClipTheTableNamesIsReadable) {
  std::set<std::string> clips;
  CollectNamed(ReadTable("audio/sounds"), "clipref", clips);
  ASSERT_GT(clips.size(), 20u);
  constexpr std::string_view kStreamed = "StreamingAssets/";
  for (const std::string& clip : clips) {
    // In "Assets/StreamingAssets/a.ogg" the prefix is found at 7 and has 16 characters, so
    // substr(23) leaves "a.ogg", the path below the streaming folder.
    const size_t at = clip.find(kStreamed);
    ASSERT_NE(at, std::string::npos) << clip;
    const auto bytes = engine::Resources::ReadStreamingBytes(clip.substr(at + kStreamed.size()));
    ASSERT_TRUE(bytes.has_value()) << clip;
    EXPECT_TRUE(engine::AudioClip::FromBytes(*bytes, clip)) << clip;
  }
}

TEST_F(ContentTablesTest, EveryTextKeyTheGameShowsHasATextInTheTable) {
  std::set<std::string> keys;
  // Parsed here rather than through ReadTable, so that a table that does not parse ends the test.
  for (const char* table : {"profile/catalogue", "profile/achievements"}) {
    JsonValue value;
    ASSERT_TRUE(Json::Deserialize(engine::Resources::LoadText(table).value_or(""), value)) << table;
    CollectKeys(value, {"localized", "localisation"}, keys);
  }
  // Taken before the keys held in code are added, so the minimum speaks for the two tables alone.
  const size_t fromTables = keys.size();
  EXPECT_GT(fromTables, 100u);
  auto* notify = engine::GameObject::Create("Notify")->AddComponent<NotifyManager>();
  for (const auto* list :
       {&notify->dailyNotificationStringKeys, &notify->dailyGiftNotificationsStringKeys,
        &notify->notificationFirstDailyWinContentKey, &notify->notificationDailyGiftNotifContentKey,
        &notify->notificationDailyNotifContentKey})
    keys.insert(list->begin(), list->end());
  for (const std::string* key :
       {&notify->firstWintGiftNotificationStringKey, &notify->freeChestNotificationStringKey,
        &notify->notificationContentKey, &notify->notificationFreeChestTitleKey,
        &notify->notificationFreeChestContentKey, &notify->notificationFirstDailyWinTitleKey,
        &notify->notificationDailyGiftNotifTitleKey, &notify->notificationDailyNotifTitleKey})
    keys.insert(*key);
  keys.insert(std::string(RevievePopup::COINS_PREFIX_KEY));

  LocalisationManager table;
  ASSERT_TRUE(table.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
  for (const std::string& key : keys) {
    // A key passes only with a non-empty text. The end() test comes first because a missing key
    // has no entry to read.
    const auto it = table.AllTexts().find(key);
    EXPECT_TRUE(it != table.AllTexts().end() && !it->second.empty()) << key;
  }
}

TEST_F(ContentTablesTest, TheSettingsTableIsReadAndLeavesTheDeveloperSwitchesOff) {
  const std::optional<std::string> text = engine::Resources::ReadStreamingText(GameSettings::kTableFile);
  ASSERT_TRUE(text.has_value());
  ASSERT_TRUE(GameSettings::ReadText(*text));
  EXPECT_FALSE(GameSettings::NeedSkipIntroScene);
  EXPECT_FALSE(GameSettings::NeedShowDebug);
}

}  // namespace
