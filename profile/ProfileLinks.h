// The profile's calls into neighbours that are not built yet (the tutorial manager, the
// publisher's template holder, the ad and offerwall facades). While a slot is empty its fallback
// below is used: the neighbour's stored values where the profile only needs those, otherwise nothing
// happens. Tests plug in recorders.
//
// To the developer who builds one of these neighbours: these slots are scaffolding, not a seam to
// keep, and the neighbour does not plug itself in. A slot that holds a lambda capturing an object
// dangles once that object is destroyed, and a fallback that reads the neighbour's stored keys
// duplicates the neighbour's own rules. So the change that adds the neighbour replaces each of its
// slots here by a direct call (Neighbour::InstanceIfExist()->...) or by an Event<> the neighbour
// raises and the profile subscribes to with a Subscription token, and deletes the slot, its
// fallback and its line in Reset(). Neighbours that already exist are called directly (the game
// manager's components, the audio facade, the notification manager, the network reachability,
// the gift manager, the fighters, the screen manager's unlock effects and the characters' menu
// presentation).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/GameType.h"
#include "profile/TutorialType.h"

enum class WeaponType : int;  // defined with the weapons
class MicroachievementsManager;
class ShopItemCharacter;
class StatisticsManager;

struct ProfileLinks {
  // The statistics and achievement components among the game manager's children (where the game
  // manager puts them); null without a game manager.
  static StatisticsManager* Statistics();
  static MicroachievementsManager* Achievements();

  // TutorialManager. Fallbacks use the tutorial manager's stored values.
  enum class Tutorial { VSComp, VSHuman, AppleGame };
  static inline std::function<bool(Tutorial)> isTutorialFinished;
  static inline std::function<void(Tutorial)> markTutorialFinished;
  static inline std::function<std::vector<TutorialType>()> unlockedActivations;
  static inline std::function<void(TutorialType)> addWeaponActivation;
  static inline std::function<void(int)> setMatchesForCoinsReminder;
  // LoadBuyCharacterOnCoinsTutorial on the screen manager's menu. Fallback: nothing.
  static inline std::function<void()> loadBuyCharacterOnCoinsTutorial;
  static std::string TutorialKey(Tutorial tutorial);
  static constexpr std::string_view kUnlockedActivationsKey = "unlocked_activations";
  static constexpr std::string_view kMatchesForCoinsReminderKey = "matches_for_coins_reminder";

  // The first weapon of a fighter template's weapon list. Fallback: none known.
  static inline std::function<std::optional<WeaponType>(const std::string& characterTemplate)> firstWeaponOf;
  // CorvantaTemplates::Instance()->newRobinHood's fighter. Fallback: none, the entry keeps its own.
  static inline std::function<std::optional<std::string>()> newRobinHoodTemplate;
  // SuperSonicManager::OnVideoFinish, when the ad facade exists.
  static inline engine::Event<bool>* onVideoFinish = nullptr;
  // ZuTapjoyManager::Initialize (no call on this platform).
  static inline std::function<void()> initializeOfferwall;

  // Every slot back to its fallback (tests).
  static void Reset();

  // The fallbacks and plugged-in functions, reached the same way.
  static bool IsTutorialFinished(Tutorial tutorial);
  static void MarkTutorialFinished(Tutorial tutorial);
  static std::vector<TutorialType> UnlockedActivations();
  static void AddWeaponActivation(TutorialType type);
  static void SetMatchesForCoinsReminder(int value);
};
