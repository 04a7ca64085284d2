// One achievement of the authored table, as a value: reports copy it, fill in the reach's value and
// hand the copy to the queue.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/Json.h"
#include "profile/MicroachievementType.h"

struct MicroachievementInfo {
  static constexpr std::string_view ACHIEVEMENT_KEY = "achievemnt_";
  static constexpr std::string_view COUNT_KEY = "_key";
  static constexpr std::string_view VALUE_KEY = "_value";
  static constexpr std::string_view ACHIEVEMENT_AWARD_PREFIX = "+";

  MicroachievementType type = MicroachievementType::None;
  std::string name;  // editor label
  int award = 0;     // coins before the wallet's doubling
  int priority = 0;
  bool isRepeating = false;
  int currentValue = 0;
  std::vector<int> targetValues;  // level thresholds; empty without levels
  std::string localisationName;
  std::string localisationDescription;  // "%" stands for the level's target value
  std::vector<std::string> iconSpriteName;
  bool isEveryTimeAchieved = false;
  std::string achievementPostfix;

  static std::string CountKey(MicroachievementType type);
  static std::string ValueKey(MicroachievementType type);

  int ReachedCount() const;
  void set_ReachedCount(int value) const;
  int ReachedValue() const;
  void set_ReachedValue(int value) const;

  bool IsSavedAchievement() const { return ReachedCount() > 0; }
  void SaveAchievement() const;
  // Index of the last target not above currentValue; 0 when there is none.
  int AchievementLevel() const;
  std::string LocalisationName(int curAchievementLevel) const;
  std::string CurrentSpriteName() const;
  // The coins the wallet pays for this award, shown as "+N".
  std::string AwardString() const;
  // What paying the award through StatisticsManager::AddCoins credits.
  int CreditedAward() const;

  // Roman numerals, largest symbol first with the subtractive pairs; empty for 0 and below.
  static std::string ToRoman(int number);

  static const JsonRecordInfo& JsonDescription();
};
