/*
 * Routes the profile's calls to its neighbours. Each forwarding method tries its plugged-in
 * function first and otherwise works on the stored preferences itself. Statistics() and
 * Achievements() have no slot and search below the game manager instead. The slots are shared by
 * the whole program, so a plugged function stays until it is replaced or Reset() runs.
 */
#include "profile/ProfileLinks.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/data/Json.h"
#include "match/GameManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ProfilePrefs.h"
#include "profile/ShopItem.h"
#include "profile/StatisticsManager.h"

namespace {
// Searches anew on every call and keeps no pointer, so a caller gets the component of the current
// game manager. Callers must handle null.
template <class T>
T* UnderGameManager() {
  GameManager* manager = GameManager::InstanceIfExist();
  if (manager == nullptr) return nullptr;
  return manager->gameObject()->GetComponentInChildren<T>(true);
}
}  // namespace

StatisticsManager* ProfileLinks::Statistics() { return UnderGameManager<StatisticsManager>(); }

MicroachievementsManager* ProfileLinks::Achievements() {
  return UnderGameManager<MicroachievementsManager>();
}

// These strings have to match ProfileData::TutorialKey, because both read and write the same
// stored flags.
std::string ProfileLinks::TutorialKey(Tutorial tutorial) {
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

bool ProfileLinks::IsTutorialFinished(Tutorial tutorial) {
  // An empty std::function tests false. The check is required, since calling an empty one throws
  // std::bad_function_call.
  if (isTutorialFinished) return isTutorialFinished(tutorial);
  return profile_prefs::ReadBool(TutorialKey(tutorial));
}

void ProfileLinks::MarkTutorialFinished(Tutorial tutorial) {
  if (markTutorialFinished) return markTutorialFinished(tutorial);
  if (!profile_prefs::ReadBool(TutorialKey(tutorial))) profile_prefs::WriteBool(TutorialKey(tutorial), true);
}

std::vector<TutorialType> ProfileLinks::UnlockedActivations() {
  if (unlockedActivations) return unlockedActivations();
  const std::string text = CustomPlayerPrefs::GetString(kUnlockedActivationsKey, "");
  if (text.empty()) return {};
  std::vector<TutorialType> list;
  if (!Json::Deserialize(text, list)) {
    engine::Log::Error("Profile value '", kUnlockedActivationsKey, "' is no list of tutorials; reading none");
    return {};
  }
  return list;
}

void ProfileLinks::AddWeaponActivation(TutorialType type) {
  if (addWeaponActivation) return addWeaponActivation(type);
  // Goes through the method above and not straight to the store, so a plugged-in
  // unlockedActivations supplies the list even when only the add slot is empty.
  std::vector<TutorialType> list = UnlockedActivations();
  if (std::find(list.begin(), list.end(), type) != list.end()) return;
  list.push_back(type);
  CustomPlayerPrefs::SetString(kUnlockedActivationsKey, Json::Serialize(list), true);
}

void ProfileLinks::SetMatchesForCoinsReminder(int value) {
  if (setMatchesForCoinsReminder) return setMatchesForCoinsReminder(value);
  profile_prefs::WriteInt(kMatchesForCoinsReminderKey, value);
}

// A new slot needs its line here, or a function plugged in by one test would still answer in the
// next.
void ProfileLinks::Reset() {
  isTutorialFinished = nullptr;
  markTutorialFinished = nullptr;
  unlockedActivations = nullptr;
  addWeaponActivation = nullptr;
  setMatchesForCoinsReminder = nullptr;
  loadBuyCharacterOnCoinsTutorial = nullptr;
  firstWeaponOf = nullptr;
  newRobinHoodTemplate = nullptr;
  // Only forgets the pointer; the event belongs to whoever set it.
  onVideoFinish = nullptr;
  initializeOfferwall = nullptr;
}
