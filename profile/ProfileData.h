// What the profile stores for the pieces above it: the tutorials' progress, the weapons whose
// activation the player has seen taught, the coins reminder, and the date of the last daily gift.
// The tutorial manager and the gift manager read and write these here, under their stored keys;
// the profile never calls them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "profile/TutorialType.h"

struct ProfileData {
  enum class Tutorial { VSComp, VSHuman, AppleGame };
  static std::string TutorialKey(Tutorial tutorial);
  static bool IsTutorialFinished(Tutorial tutorial);
  static void MarkTutorialFinished(Tutorial tutorial);

  // The weapon activations already taught, in the order they were; a stored value that is no list
  // reads as none (logged).
  static constexpr std::string_view kUnlockedActivationsKey = "unlocked_activations";
  static std::vector<TutorialType> UnlockedActivations();
  static void AddWeaponActivation(TutorialType type);

  static constexpr std::string_view kMatchesForCoinsReminderKey = "matches_for_coins_reminder";
  static void SetMatchesForCoinsReminder(int value);

  // When the last daily gift was opened (the minimum date before any), saved at once when written.
  static constexpr std::string_view kLastGiftDateKey = "GiftDate";
  static constexpr int kDaysBetweenGifts = 1;
  static engine::DateTime LastGiftDate();
  static void SetLastGiftDate(engine::DateTime date);
  static engine::DateTime NextGiftDate() { return LastGiftDate().AddDays(kDaysBetweenGifts); }
};
