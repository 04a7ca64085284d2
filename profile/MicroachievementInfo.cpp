/*
 * Works out what an achievement shows and pays, and keeps its progress in the profile preferences.
 * The level follows from currentValue and targetValues, and both the title's numeral and the icon
 * are chosen by it. The reached count and value are stored under keys built from the type's name,
 * so copies of one achievement share the same progress.
 */
#include "profile/MicroachievementInfo.h"

#include <utility>

#include "foundation/data/LocalisationManager.h"
#include "profile/ProfilePrefs.h"

// A value without an entry in the member table gives its number as text, so the result is never
// empty for lack of a name.
std::string MicroachievementTypeName(MicroachievementType type) {
  for (const JsonEnumMember& m : kMicroachievementTypeMembers) {
    if (m.value == static_cast<int>(type)) return std::string(m.name);
  }
  return std::to_string(static_cast<int>(type));
}

// The prefix, its spelling and the type's name are all part of the stored key; changing one of
// them would cut players off from their saved progress.
std::string MicroachievementInfo::CountKey(MicroachievementType type) {
  return std::string(ACHIEVEMENT_KEY) + MicroachievementTypeName(type) + std::string(COUNT_KEY);
}
std::string MicroachievementInfo::ValueKey(MicroachievementType type) {
  return std::string(ACHIEVEMENT_KEY) + MicroachievementTypeName(type) + std::string(VALUE_KEY);
}

int MicroachievementInfo::ReachedCount() const { return profile_prefs::ReadInt(CountKey(type)); }
// Const because it writes to the preferences and leaves this object as it is.
void MicroachievementInfo::set_ReachedCount(int value) const {
  profile_prefs::WriteInt(CountKey(type), value);
}
int MicroachievementInfo::ReachedValue() const { return profile_prefs::ReadInt(ValueKey(type)); }
void MicroachievementInfo::set_ReachedValue(int value) const {
  profile_prefs::WriteInt(ValueKey(type), value);
}

// currentValue has to be filled in before this call, as it is what gets stored. A repeating
// achievement counts up, say from 2 to 3, while any other stays at 1 however often it is saved.
void MicroachievementInfo::SaveAchievement() const {
  set_ReachedValue(currentValue);
  set_ReachedCount(isRepeating ? ReachedCount() + 1 : 1);
}

int MicroachievementInfo::AchievementLevel() const {
  int level = 0;
  for (size_t i = 0; i < targetValues.size(); ++i) {
    // The last match wins, so the targets should rise. With {10, 50, 100}, a value of 60 gives
    // index 1; a value of 5 gives 0, the same as 10 does.
    if (targetValues[i] <= currentValue) level = static_cast<int>(i);
  }
  return level;
}

std::string MicroachievementInfo::LocalisationName(int curAchievementLevel) const {
  std::string text = LocalisationManager::LocalizedStringOrSource(localisationName);
  if (!targetValues.empty()) {
    text += ' ';
    // A level of 0 asks for the current one, turned from an index into a count from one: index 1
    // shows as II. Other values are shown as passed in.
    text += ToRoman(curAchievementLevel == 0 ? AchievementLevel() + 1 : curAchievementLevel);
  }
  return text;
}

std::string MicroachievementInfo::CurrentSpriteName() const {
  const int level = AchievementLevel();
  // Icons are matched to targets by index. Without targets the level is 0 and the first icon is
  // used; a level with no icon gives an empty name.
  if (level < 0 || static_cast<size_t>(level) >= iconSpriteName.size()) return {};
  return iconSpriteName[static_cast<size_t>(level)];
}

// The integer division comes first, so just whole fives count: 25 gives 50, and 12 gives 2 * 10 =
// 20.
int MicroachievementInfo::CreditedAward() const { return award / 5 * 10; }

std::string MicroachievementInfo::AwardString() const {
  return std::string(ACHIEVEMENT_AWARD_PREFIX) + std::to_string(CreditedAward());
}

std::string MicroachievementInfo::ToRoman(int number) {
  static const std::pair<int, const char*> kSymbols[] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
  std::string text;
  for (const auto& [value, symbol] : kSymbols) {
    // Repeats a symbol while it still fits: 14 takes X, leaving 4, then passes IX and V and takes
    // IV, giving XIV.
    while (number >= value) {
      text += symbol;
      number -= value;
    }
  }
  return text;
}

const JsonRecordInfo& MicroachievementInfo::JsonDescription() {
  using M = MicroachievementInfo;
  // Built on the first call and shared afterwards. The quoted names are the keys in the data, so a
  // member can be renamed freely but its key cannot.
  static const JsonRecordInfo info =
      JsonRecord<M>("MicroachievementInfo")
          .Field("type", &M::type)
          .Field("name", &M::name)
          .Field("award", &M::award, JsonFieldOptions::AtLeast(0))
          .Field("priority", &M::priority)
          .Field("isRepeating", &M::isRepeating)
          .Field("currentValue", &M::currentValue)
          .Field("targetValues", &M::targetValues, JsonFieldOptions::AtLeast(0))
          .Field("localisationName", &M::localisationName)
          .Field("localisationDescription", &M::localisationDescription)
          .Field("iconSpriteName", &M::iconSpriteName)
          .Field("isEveryTimeAchieved", &M::isEveryTimeAchieved)
          .Field("achievementPostfix", &M::achievementPostfix)
          .Build();
  return info;
}
