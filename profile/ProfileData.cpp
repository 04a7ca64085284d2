/*
 * Reads and writes the tutorial flags, the taught weapon activations, the coins reminder and the
 * gift date directly in the player preferences. Nothing is cached, so every call sees the current
 * stored value.
 */
#include "profile/ProfileData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/data/Json.h"
#include "profile/ProfilePrefs.h"

std::string ProfileData::TutorialKey(Tutorial tutorial) {
  switch (tutorial) {
    case Tutorial::VSComp:
      return "is_vs_comp_tutorial_finished";
    case Tutorial::VSHuman:
      return "is_vs_human_tutorial_finished";
    case Tutorial::AppleGame:
      return "is_apple_game_tutorial_finished";
  }
  return {};
}

bool ProfileData::IsTutorialFinished(Tutorial tutorial) {
  return profile_prefs::ReadBool(TutorialKey(tutorial));
}

void ProfileData::MarkTutorialFinished(Tutorial tutorial) {
  // Writes only on the first finish, so repeated calls cause no further saves.
  if (!profile_prefs::ReadBool(TutorialKey(tutorial))) profile_prefs::WriteBool(TutorialKey(tutorial), true);
}

std::vector<TutorialType> ProfileData::UnlockedActivations() {
  const std::string text = CustomPlayerPrefs::GetString(kUnlockedActivationsKey, "");
  if (text.empty()) return {};
  std::vector<TutorialType> list;
  if (!Json::Deserialize(text, list)) {
    engine::Log::Error("Profile value '", kUnlockedActivationsKey, "' is no list of tutorials; reading none");
    return {};
  }
  return list;
}

// Reads the whole list, appends and writes it back. A type already present is left where it is, so
// each is added once and the order of teaching is kept.
void ProfileData::AddWeaponActivation(TutorialType type) {
  std::vector<TutorialType> list = UnlockedActivations();
  if (std::find(list.begin(), list.end(), type) != list.end()) return;
  list.push_back(type);
  CustomPlayerPrefs::SetString(kUnlockedActivationsKey, Json::Serialize(list), true);
}

void ProfileData::SetMatchesForCoinsReminder(int value) {
  profile_prefs::WriteInt(kMatchesForCoinsReminderKey, value);
}

engine::DateTime ProfileData::LastGiftDate() {
  // The minimum date stands for "no gift yet" and makes NextGiftDate() lie in the past, so the
  // first gift is due at once.
  return CustomPlayerPrefs::GetDateTime(kLastGiftDateKey, engine::DateTime::MinValue());
}

void ProfileData::SetLastGiftDate(engine::DateTime date) {
  CustomPlayerPrefs::SetDateTime(kLastGiftDateKey, date, true);
}
