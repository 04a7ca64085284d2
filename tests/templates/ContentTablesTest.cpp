#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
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
  if (const auto* list = value.Get<JsonValue::List>()) {
    for (const JsonValue& v : *list) CollectKeys(v, prefixes, out);
  } else if (const auto* members = value.Get<JsonValue::Dictionary>()) {
    for (const auto& [name, v] : *members) {
      const std::string* text = v.Get<std::string>();
      bool named = false;
      for (const std::string& p : prefixes) named = named || name.starts_with(p);
      if (named && text && !text->empty()) out.insert(*text);
      CollectKeys(v, prefixes, out);
    }
  }
}

class ContentTablesTest : public testing_support::WorldTest {};

TEST_F(ContentTablesTest, EveryTextKeyTheGameShowsHasATextInTheTable) {
  std::set<std::string> keys;
  for (const char* table : {"profile/catalogue", "profile/achievements"}) {
    JsonValue value;
    ASSERT_TRUE(Json::Deserialize(engine::Resources::LoadText(table).value_or(""), value)) << table;
    CollectKeys(value, {"localized", "localisation"}, keys);
  }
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
