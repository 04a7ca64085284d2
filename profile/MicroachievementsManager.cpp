/*
 * Turns reports into reached achievements. A report is checked against the authored table, snapped
 * to a target value and handed to ReachAchievement, which decides whether it counts, then saves
 * it, queues it and raises the event. Completed shop packs take the same last step without passing
 * the OnReportCounting filter. The table has to be loaded first, since a type without a record
 * ends the report silently.
 */
#include "profile/MicroachievementsManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/data/Json.h"
#include "profile/GameCenterManager.h"
#include "profile/ShopManager.h"

namespace {
struct AchievementTable {
  std::vector<MicroachievementInfo> achievements;
  static const JsonRecordInfo& JsonDescription() {
    static const JsonRecordInfo info = JsonRecord<AchievementTable>("AchievementTable")
                                           .Field("achievements", &AchievementTable::achievements)
                                           .Build();
    return info;
  }
};
}  // namespace

void MicroachievementsManager::Awake() {
  SceneSingleton::Awake();
  std::optional<std::string> text = engine::Resources::LoadText(tableResource);
  if (!text) {
    engine::Log::Error("MicroachievementsManager: the table '", tableResource,
                       "' is missing; no achievements");
    return;
  }
  LoadTable(*text);
}

bool MicroachievementsManager::LoadTable(std::string_view jsonText) {
  // Cleared before the read, so a failed load leaves an empty table and not the previous one.
  achievements.clear();
  AchievementTable table;
  if (!Json::ReadContent(jsonText, table, tableResource)) {
    engine::Log::Error("MicroachievementsManager: the achievement table could not be read; no achievements");
    return false;
  }
  // The text was parsed into a local table, so members of a half-read one never get here.
  achievements = std::move(table.achievements);
  return true;
}

// The first match wins if the table lists a type twice. The result is a copy, so callers can set
// currentValue without changing the table.
MicroachievementInfo MicroachievementsManager::InfoByType(MicroachievementType type) const {
  for (const MicroachievementInfo& info : achievements) {
    if (info.type == type) return info;
  }
  return MicroachievementInfo{};
}

void MicroachievementsManager::CheckLevelAchievementReaching(MicroachievementType type, int value) {
  bool counts = true;
  OnReportCounting.Invoke(counts);
  if (!counts) return;
  MicroachievementInfo record = InfoByType(type);
  if (record.type == MicroachievementType::None) return;
  // A value other than 0 is snapped to a target it has passed. With targets 5, 10, 25 a value of
  // 12 becomes 10, and a value of 3 is dropped. The last passing target in list order is taken, so
  // targets must ascend. A value of 0 skips this and is reported as 0.
  if (value != 0) {
    bool found = false;
    int snapped = 0;
    for (int target : record.targetValues) {
      if (target <= value) {
        snapped = target;
        found = true;
      }
    }
    if (!found) return;
    value = snapped;
  }
  record.currentValue = value;
  ReachAchievement(std::move(record), reachedLevelAchievements);
}

void MicroachievementsManager::ReachAchievement(MicroachievementInfo achievement,
                                                std::vector<MicroachievementInfo>& list) {
  if (achievement.isRepeating) {
    bool found = false;
    bool removed = false;
    // Runs from the newest entry back. The test comes before the decrement, so the unsigned index
    // also ends correctly for an empty list.
    for (size_t i = list.size(); i-- > 0;) {
      if (list[i].type != achievement.type) continue;
      found = true;
      if (list[i].isEveryTimeAchieved || list[i].currentValue < achievement.currentValue) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
      }
      break;
    }
    list.push_back(achievement);
    if (found && !removed) return;
  } else if (achievement.ReachedCount() > 0 && achievement.ReachedValue() >= achievement.currentValue) {
    return;
  }

  // The achievement is saved and queued before the event, so listeners find it in the queue they
  // are given. They get the live queue and may empty it; the steps after the event use this
  // method's own copy.
  achievement.SaveAchievement();
  queueAhievements.push_back(achievement);
  OnReachedAchievement.Invoke(queueAhievements);

  if (!achievement.achievementPostfix.empty()) {
    std::string id = achievement.achievementPostfix;
    // Achievements with targets report one id per level, counted from 1: level 0 appends "1",
    // level 2 appends "3".
    if (!achievement.targetValues.empty()) id += std::to_string(achievement.AchievementLevel() + 1);
    GameCenterManager::ReportAchievementProgress(id);
  }
}

void MicroachievementsManager::CheckPackAchievementsReaching() {
  ShopManager* shop = ShopManager::InstanceIfExist();
  if (shop == nullptr) return;
  for (ShopItemPack* pack : shop->AvailablePacks()) {
    bool complete = true;
    for (const engine::Ref<ShopItemCharacter>& member : pack->Characters()) {
      // An empty reference counts as not bought, so one missing member keeps the whole pack
      // incomplete.
      if (!member || !member->Bought()) {
        complete = false;
        break;
      }
    }
    if (!complete) continue;
    MicroachievementInfo record = InfoByType(pack->AchievementType());
    // A pack without a table record would store "achievemnt_None_*" and queue an empty toast.
    if (record.type == MicroachievementType::None) {
      engine::Log::Warning("MicroachievementsManager: pack '", pack->ShopItemID(),
                           "' has no achievement record");
      continue;
    }
    ReachAchievement(std::move(record), reachedLevelAchievements);
  }
}

// Only adds up the awards; the queue stays as it is and nothing is paid here.
int MicroachievementsManager::CoinsFromAchievementsQueue() const {
  int sum = 0;
  for (const MicroachievementInfo& info : queueAhievements) sum += info.CreditedAward();
  return sum;
}
