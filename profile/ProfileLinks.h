// The profile's calls into neighbours that are not built yet (the tutorial manager, the
// screen manager's unlock effects, the notification timing, the fighters, the publisher's template
// holder, the menu-side character presentation, the ad facade). Each
// neighbour plugs its function in when it exists; until then the slot's fallback below is used:
// the neighbour's stored values where the profile only needs those, otherwise nothing happens.
// Tests plug in recorders.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "match/GameType.h"
#include "match/TutorialType.h"

enum class WeaponType : int;  // defined with the weapons
class MicroachievementsManager;
class ShopItemCharacter;
class StatisticsManager;

struct ProfileLinks {
  // GameManager::StatisticsManager / MicroachievementsManager. Fallback: the component among the
  // game manager's children (where the game manager puts it), else null.
  static inline std::function<StatisticsManager*()> statisticsManager;
  static inline std::function<MicroachievementsManager*()> microachievementsManager;
  static StatisticsManager* Statistics();
  static MicroachievementsManager* Achievements();

  // Replaces the audio facade (AudioManager::PlayAudioWithKey) when set; tests record with it.
  static inline std::function<void(std::string_view key)> playAudioWithKey;
  static void PlayAudioWithKey(std::string_view key);

  // GUIScreenManager's IsNeedPlayUnlock...ModeEffect flags, set true for the mode.
  static inline std::function<void(GameType)> setNeedPlayUnlockModeEffect;
  // NotifyManager::UpdateNotifications. Fallback: the scene's NotifyManager, when there is one.
  static void UpdateNotificationsFallback();
  static inline std::function<void()> updateNotifications = &UpdateNotificationsFallback;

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
  // GUICharacter::CheckBought of the character's menu presentation. Fallback: nothing.
  static inline std::function<void(ShopItemCharacter&)> checkBought;
  // SuperSonicManager::OnVideoFinish, when the ad facade exists.
  static inline engine::Event<bool>* onVideoFinish = nullptr;
  // The device's network reachability, polled by the social-service start-up. Fallback: reachable.
  static inline std::function<bool()> isNetworkReachable;
  static bool IsNetworkReachable() { return isNetworkReachable ? isNetworkReachable() : true; }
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
