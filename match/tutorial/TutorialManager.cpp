/*
 * Decides when the tutorial overlay, hints and buy pointers appear, and remembers what the player
 * has already learnt. Game, level, touch and coin events subscribed to in OnEnable() drive it,
 * while weapon calls report shots and activations. Each mode tutorial has an in-progress flag in
 * memory and a finished flag in the stored preferences; a finished one does not start again.
 * Showing an animation pauses the game, and the overlay's closing events come back here to unlock
 * the weapon kind and resume play. A separate part places pointers in the character menu to
 * suggest spending coins.
 */
#include "match/tutorial/TutorialManager.h"

#include <algorithm>

#include "combat/fighter/Character.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/input/TouchManager.h"
#include "foundation/tween/TweenPosition.h"
#include "match/GameManager.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/tutorial/Tutorial.h"
#include "profile/ProfileData.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"

namespace {

// The stored flags are written only when they change, each with an immediate save.
void WriteFlag(std::string_view key, bool value) {
  if (CustomPlayerPrefs::GetBool(key) != value) CustomPlayerPrefs::SetBool(key, value, true);
}

// Null when there is no game manager; callers then treat the tutorial matches and free chests as
// used up and the coins as 0.
const StatisticsManager* Statistics() {
  GameManager* game = GameManager::InstanceIfExist();
  return game ? game->statisticsManager() : nullptr;
}

// The pointer offset from a check mark: a little further out than the mark itself.
constexpr float kPointerOffsetFactor = 1.4f;

}  // namespace

// --- the stored flags ---

bool TutorialManager::IsVSCompTutorialFinished() { return CustomPlayerPrefs::GetBool(kVSCompFinishedKey); }
void TutorialManager::set_IsVSCompTutorialFinished(bool value) { WriteFlag(kVSCompFinishedKey, value); }
bool TutorialManager::IsVSHumanTutorialFinished() { return CustomPlayerPrefs::GetBool(kVSHumanFinishedKey); }
void TutorialManager::set_IsVSHumanTutorialFinished(bool value) { WriteFlag(kVSHumanFinishedKey, value); }
bool TutorialManager::IsAppleGameTutorialFinished() { return CustomPlayerPrefs::GetBool(kAppleGameFinishedKey); }
void TutorialManager::set_IsAppleGameTutorialFinished(bool value) { WriteFlag(kAppleGameFinishedKey, value); }
bool TutorialManager::IsBirdsGameTutorialFinished() { return CustomPlayerPrefs::GetBool(kBirdsGameFinishedKey); }
void TutorialManager::set_IsBirdsGameTutorialFinished(bool value) { WriteFlag(kBirdsGameFinishedKey, value); }
bool TutorialManager::WasCharacterBoughtOnCoins() { return CustomPlayerPrefs::GetBool(kCharacterBoughtOnCoinsKey); }

int TutorialManager::MatchesForCoinsReminder() {
  return CustomPlayerPrefs::GetInt(ProfileData::kMatchesForCoinsReminderKey, 0);
}
// Unlike the flags, the count is written and saved on each call, even if it has not changed.
void TutorialManager::set_MatchesForCoinsReminder(int value) {
  CustomPlayerPrefs::SetInt(ProfileData::kMatchesForCoinsReminderKey, value, true);
}

bool TutorialManager::IsTutorialMatchesEnded() const {
  const StatisticsManager* stats = Statistics();
  // The limit itself counts as ended: with a limit of 3, two matches give false and the third
  // gives true.
  return !stats || stats->MathesCount() >= tutorialMatchesCount;
}

bool TutorialManager::IsFreeChestsEnded() const {
  const StatisticsManager* stats = Statistics();
  return !stats || stats->OpenedChestsCount() >= freeChestsCount;
}

// --- the mode tutorials ---

void TutorialManager::set_IsVSCompTutorialInProgress(bool value) {
  // True starts the tutorial and false completes it. Setting false when none is in progress does
  // nothing, so callers can report a hit without checking first.
  if (value == isVSCompTutorialInProgress || IsVSCompTutorialFinished()) return;
  isVSCompTutorialInProgress = value;
  if (value) {
    // Makes ShowFirstTutorialAnimation() show its animation even for a weapon kind the player
    // already knows.
    isAimingTutorialNeed = true;
    // Gives the player one more turn after the tutorial ends; IsSwitchCharacterEnable() uses it
    // up.
    turnsForShootingAfterTutorial = 1;
    return;
  }
  set_IsVSCompTutorialFinished(true);
  const GameManager* game = GameManager::InstanceIfExist();
  // The banner is shown only in a running game and only on an overlay that already exists; the
  // completion is stored either way.
  if (game && game->IsGameRunning())
    if (Tutorial* overlay = cachedTutorial.get()) overlay->ShowCongratulations();
}

// Works like the duel setter but grants no extra turn, and fetches the overlay if there is none
// yet.
void TutorialManager::set_IsAppleGameTutorialInProgress(bool value) {
  if (value == isAppleGameTutorialInProgress || IsAppleGameTutorialFinished()) return;
  isAppleGameTutorialInProgress = value;
  if (value) {
    isAimingTutorialNeed = true;
    return;
  }
  set_IsAppleGameTutorialFinished(true);
  if (Tutorial* overlay = CachedTutorial()) overlay->ShowCongratulations();
}

void TutorialManager::set_IsBirdsGameTutorialInProgress(bool value) {
  if (value == isBirdsGameTutorialInProgress || IsBirdsGameTutorialFinished()) return;
  isBirdsGameTutorialInProgress = value;
  if (value) {
    isAimingTutorialNeed = true;
    return;
  }
  set_IsBirdsGameTutorialFinished(true);
  // The birds game stands still behind the banner and resumes when the overlay reports that it is
  // gone.
  SetGamePaused(true);
  // The subscription ends itself after one use, so a banner of another mode does not unpause the
  // game through it. The reset comes last because it gives up the subscription this callback runs
  // from.
  congratulationsGone = Tutorial::OnCongratulationsDisappear.Add([this] {
    SetGamePaused(false);
    congratulationsGone.Reset();
  });
  if (Tutorial* overlay = CachedTutorial()) {
    overlay->ShowCongratulations();
  } else {
    // No banner to wait for: the game goes on at once.
    SetGamePaused(false);
    congratulationsGone.Reset();
  }
}

// Writes the flags directly instead of going through the in-progress setter, so the duel tutorial
// is marked finished with no banner, forced aiming lesson or extra turn left over.
void TutorialManager::ForceTutorialDone() {
  isVSCompTutorialInProgress = false;
  set_IsVSCompTutorialFinished(true);
  isAimingTutorialNeed = false;
  turnsForShootingAfterTutorial = 0;
}

// A tutorial weapon is given only when the asked mode matches the tutorial in progress; otherwise
// None.
WeaponType TutorialManager::TutorialWeaponFor(GameType gameType) const {
  if (isVSCompTutorialInProgress && gameType == GameType::VSComputer) return tutorialWeaponDuel;
  if (isAppleGameTutorialInProgress && gameType == GameType::AppleShoot) return tutorialWeaponApple;
  if (isBirdsGameTutorialInProgress && gameType == GameType::BirdsHunt) return tutorialWeaponBirds;
  return WeaponType::None;
}

// Not a plain query: a call can use up a saved turn. During the duel tutorial it returns false and
// leaves the counter alone. After it, with the counter at 1, the first call returns false and
// lowers it to 0, and the next returns true.
bool TutorialManager::IsSwitchCharacterEnable() {
  const Level* level = CurrentLevel();
  if (!level || level->gameType != GameType::VSComputer) return true;
  if (isVSCompTutorialInProgress) return false;
  if (turnsForShootingAfterTutorial > 0) {
    --turnsForShootingAfterTutorial;
    return false;
  }
  return true;
}

// The first hit on the opponent completes the duel tutorial. Later hits, and hits in a tournament
// with no tutorial running, are dropped by the setter's guard.
void TutorialManager::OpponentHitInDuel(GameType gameType) {
  if (gameType == GameType::VSComputer || gameType == GameType::Tournament) set_IsVSCompTutorialInProgress(false);
}

// Shot counts and idle time start afresh with each game, so a hint is not owed from the game
// before. The setters skip modes whose tutorial is already finished.
void TutorialManager::OnGameStart() {
  wasWeaponActivated = false;
  firstPlayerShotsWithoutActivation = 0;
  secondPlayerShotsWithoutActivation = 0;
  playerInactivityTime = 0;
  switch (CurrentGameType()) {
    case GameType::VSComputer:
      set_IsVSCompTutorialInProgress(true);
      break;
    case GameType::BirdsHunt:
      set_IsBirdsGameTutorialInProgress(true);
      break;
    case GameType::AppleShoot:
      // Same effect as the setter with true: it starts only if not running and not finished.
      if (!isAppleGameTutorialInProgress && !IsAppleGameTutorialFinished()) {
        isAppleGameTutorialInProgress = true;
        isAimingTutorialNeed = true;
      }
      break;
    default:
      break;
  }
}

void TutorialManager::OnGameStop() {
  // The finished flag stays as it is: a tutorial left before its goal starts again next time.
  switch (CurrentGameType()) {
    case GameType::AppleShoot:
      // The flags are lowered directly because the setters treat false as completion: they would
      // store the tutorial as finished, and could show the banner.
      isAppleGameTutorialInProgress = false;
      break;
    case GameType::BirdsHunt:
      isBirdsGameTutorialInProgress = false;
      break;
    case GameType::VSComputer:
      isVSCompTutorialInProgress = false;
      break;
    default:
      break;
  }
}

// --- tutorial animations and hints ---

Tutorial* TutorialManager::CachedTutorial() {
  if (Tutorial* overlay = cachedTutorial.get()) return overlay;
  // The source is asked again whenever the cached overlay is gone, and a result of null is passed
  // on, so callers must check it.
  Tutorial* overlay = tutorialSource ? tutorialSource() : nullptr;
  if (!overlay) return nullptr;
  cachedTutorial = overlay;
  // The overlay is switched on before it is handed out, so callers can start animations on it at
  // once.
  overlay->gameObject()->SetActive(true);
  return overlay;
}

// Pauses first and leaves resuming to the overlay's close event. The kind is remembered because
// that event carries no data, and OnTutorialWillClose() needs it to unlock the right one.
void TutorialManager::ShowTutorialAnimation(TutorialType type, bool isCloseButtonImmediately) {
  SetGamePaused(true);
  curTutorialType = type;
  if (Tutorial* overlay = CachedTutorial()) {
    overlay->ShowTutorialAnimation(type, isCloseButtonImmediately);
  } else {
    // Nothing can close an animation that is not shown: the game goes on.
    engine::Log::Error("TutorialManager: no tutorial overlay to show the tutorial animation on");
    SetGamePaused(false);
  }
}

// Shows the lesson when the weapon kind is new or a mode tutorial has asked for aiming.
// Multiplayer is left out, since showing it pauses the game.
void TutorialManager::ShowFirstTutorialAnimation(TutorialType type) {
  const Level* level = CurrentLevel();
  const GameType mode = level ? level->gameType : GameType::None;
  if (mode == GameType::Multiplayer) return;
  const bool unlocked = std::find(unlockedActivations.begin(), unlockedActivations.end(), type) !=
                        unlockedActivations.end();
  if (unlocked && !isAimingTutorialNeed) {
    // Versus human shows its first weapon's animation once even when the kind is known.
    if (mode != GameType::VSHuman || IsVSHumanTutorialFinished()) return;
    set_IsVSHumanTutorialFinished(true);
  } else if (mode == GameType::VSHuman) {
    // A new kind in versus human also uses up that mode's one showing, so a known kind will not
    // bring up another later.
    set_IsVSHumanTutorialFinished(true);
  }
  // The close buttons are held back here, so the player watches until the animation's end event
  // brings them in. A tutorial opened from a hint has them from the start.
  ShowTutorialAnimation(type, false);
  isAimingTutorialNeed = false;
}

void TutorialManager::WeaponShoot() {
  // Uses the cached reference alone, so a shot does not fetch an overlay just to hide a hint that
  // was never shown.
  if (Tutorial* overlay = cachedTutorial.get()) overlay->HideTutorialHint();
}

// Using a weapon's activation shows the player knows it, so that fighter's count of plain shots
// goes back to 0. The flag also keeps WeaponWasDisabled() from counting this shot. Aiming weapons
// take no part in the count.
void TutorialManager::WeaponWasActivated(const WeaponGeneral& weapon) {
  if (weapon.GetTutorialType() == TutorialType::Aiming) return;
  const Level* level = CurrentLevel();
  const Character* active = level ? level->ActiveCharacter() : nullptr;
  switch (CurrentGameType()) {
    case GameType::Multiplayer:
      // The local player's fighter is the first one.
      wasWeaponActivated = true;
      if (level && active == level->CharacterFirst()) firstPlayerShotsWithoutActivation = 0;
      break;
    case GameType::VSHuman:
      wasWeaponActivated = true;
      // Two people share the device, so each has a count; whoever is not the second fighter is
      // taken as the first.
      if (level && active == level->CharacterSecond())
        secondPlayerShotsWithoutActivation = 0;
      else
        firstPlayerShotsWithoutActivation = 0;
      break;
    case GameType::VSComputer:
      wasWeaponActivated = true;
      firstPlayerShotsWithoutActivation = 0;
      break;
    default:
      break;
  }
}

// Counts a shot that ended without activation, which OnPlayerChanged() later compares with the
// hint limit. Shots in a mode tutorial, of aiming weapons and of emitted weapons do not count.
void TutorialManager::WeaponWasDisabled(const WeaponGeneral& weapon) {
  if (isVSCompTutorialInProgress || isAppleGameTutorialInProgress || isBirdsGameTutorialInProgress) return;
  if (weapon.GetTutorialType() == TutorialType::Aiming || wasWeaponActivated || weapon.IsEmittedWeapon()) return;
  const Level* level = CurrentLevel();
  const Character* active = level ? level->ActiveCharacter() : nullptr;
  // An active fighter implies a level, so level can be used below without another check.
  if (!active) return;
  switch (CurrentGameType()) {
    case GameType::Multiplayer:
      if (active == level->CharacterFirst()) ++firstPlayerShotsWithoutActivation;
      break;
    case GameType::VSHuman:
      if (active == level->CharacterSecond())
        ++secondPlayerShotsWithoutActivation;
      else
        ++firstPlayerShotsWithoutActivation;
      break;
    case GameType::VSComputer:
      // The computer's own shots must not bring up a hint for the player.
      if (!active->IsAI()) ++firstPlayerShotsWithoutActivation;
      break;
    default:
      break;
  }
}

void TutorialManager::OnPlayerChanged(int player) {
  // The flag covers one turn; left up, it would keep the next player's plain shots from being
  // counted.
  wasWeaponActivated = false;
  Level* level = CurrentLevel();
  const Character* inactive = level ? level->InactiveArcher() : nullptr;
  // No hint is given on a finished level or while the waiting fighter is in its finishing state.
  if (level && !level->IsLevelFinished() && !(inactive && inactive->IsFinishHim())) {
    const GameType mode = level->gameType;
    int* counter = nullptr;
    const Character* fighter = nullptr;
    if (player == 1) {
      counter = &firstPlayerShotsWithoutActivation;
      // The count belongs to the player whose turn begins. A second player has one only in versus
      // human and multiplayer; elsewhere counter stays null and no hint follows.
      fighter = level->CharacterFirst();
    } else if (player == 2 && (mode == GameType::VSHuman || mode == GameType::Multiplayer)) {
      counter = &secondPlayerShotsWithoutActivation;
      fighter = level->CharacterSecond();
    }
    // With a limit of 2, two plain shots bring the hint at the start of that player's next turn,
    // and the count returns to 0. It returns to 0 even if no weapon could be found to hint at, so
    // the next try needs two more shots.
    if (counter && fighter && *counter >= hintDelayByNoActivationShoot && fighter->Health() > 0) {
      const Character* active = level->ActiveCharacter();
      ObjectsSpawner* spawner = level->objectsSpawner.get();
      // The hint is about the active fighter's first available weapon, so an empty list must be
      // ruled out before front() is called.
      if (active && spawner && !active->AvailableWeapons().empty()) {
        const engine::TemplateRef& weaponTemplate = spawner->GetWeapon(active->AvailableWeapons().front());
        engine::GameObject* prototype = weaponTemplate ? engine::Instantiate(weaponTemplate) : nullptr;
        if (prototype) {
          // The template's tutorial kind is read off a copy that goes at once.
          if (const WeaponGeneral* weapon = prototype->GetComponent<WeaponGeneral>()) ShowHint(weapon->GetTutorialType());
          engine::Object::DestroyImmediate(prototype);
        }
      }
      *counter = 0;
    }
  }
  // A new turn starts with no idle time, whether or not a hint was due.
  playerInactivityTime = 0;
}

void TutorialManager::ShowHint(TutorialType type) {
  // Aiming has no activation to point out, so it gets no hint.
  if (type == TutorialType::Aiming) return;
  if (Tutorial* overlay = CachedTutorial()) overlay->ShowTutorialHint(type);
}

// Measures how long the player leaves a weapon unused. Time is added only on the turn of a living
// player at this device holding a weapon with an activation; in other cases it stands still until
// a turn change or touch clears it.
void TutorialManager::UpdateTutorialManager() {
  Level* level = CurrentLevel();
  const WeaponGeneral* weapon = level ? level->CurrentWeapon() : nullptr;
  const Character* active = level ? level->ActiveCharacter() : nullptr;
  if (!weapon || weapon->GetTutorialType() == TutorialType::Aiming || !active || active->IsAI() ||
      level->IsMultiplayerSecondaryPlayer || level->IsLevelFinished())
    return;
  playerInactivityTime += engine::Time::deltaTime();
  if (playerInactivityTime >= hintDelayByInactivity && active->Health() > 0) {
    // Starting again from 0 means that a player who stays idle gets the next hint only after
    // another full delay.
    playerInactivityTime = 0;
    ShowHint(weapon->GetTutorialType());
  }
}

void TutorialManager::AddWeaponActivation(TutorialType type) {
  // A known kind is skipped, which keeps the list free of duplicates and avoids writing to the
  // profile again.
  if (std::find(unlockedActivations.begin(), unlockedActivations.end(), type) != unlockedActivations.end()) return;
  unlockedActivations.push_back(type);
  ProfileData::AddWeaponActivation(type);
}

// The kind counts as learnt once its animation starts to close, however it was opened, so
// ShowFirstTutorialAnimation() can skip it next time.
void TutorialManager::OnTutorialWillClose() { AddWeaponActivation(curTutorialType); }

void TutorialManager::OnTutorialClose() { SetGamePaused(false); }

// --- the buy-on-coins pointer ---

bool TutorialManager::IsReminderDue(int n, int first, int repeat) {
  if (n == first) return true;
  // Counts below the first reminder are never due (a plain "multiple of" would make them so).
  return repeat > 0 && n > first && (n - first) % repeat == 0;
}

bool TutorialManager::ShouldCoinsSpendReminderLoad() const {
  return IsReminderDue(MatchesForCoinsReminder(), matchesForFirstReminder, matchesForRepeatReminder);
}

// Picks the character to suggest, places the pointers and returns it, or removes the pointers and
// returns null. With 500 coins and prices of 300, 450, 450 and 600, a player who has not bought
// yet is shown the first (300). After a purchase, and only when a reminder is due, the second
// (450) is chosen: the later equal price does not replace it, and 600 is too dear.
const ShopItemCharacter* TutorialManager::LoadBuyCharacterOnCoinsTutorial(const BuyCharacterMenu* menu) {
  if (!menu) return nullptr;
  ShopManager* shop = ShopManager::InstanceIfExist();
  const StatisticsManager* stats = Statistics();
  const int coins = stats ? stats->Coins() : 0;
  const bool bought = WasCharacterBoughtOnCoins();
  int chosen = -1;
  if (shop && (!bought || ShouldCoinsSpendReminderLoad())) {
    const std::vector<ShopItemCharacter*>& characters = shop->AvailableCharacters();
    for (int i = 0; i < static_cast<int>(characters.size()); ++i) {
      const ShopItemCharacter* c = characters[static_cast<size_t>(i)];
      // Premium characters, those already available and those beyond the player's coins are no use
      // as a suggestion.
      if (!c || c->IsPremium() || c->Availible() || c->PriceCoins() > coins) continue;
      if (!bought) {
        chosen = i;
        break;
      }
      // After a purchase: the dearest one, the earlier on equal prices.
      if (chosen < 0 || c->PriceCoins() > characters[static_cast<size_t>(chosen)]->PriceCoins()) chosen = i;
    }
  }
  if (chosen < 0) {
    StopBuyCharacterOnCoinsTutorial();
    return nullptr;
  }
  PlacePointer(chosen, *menu);
  // An index is chosen only when the shop exists, so shop is not null here.
  return shop->AvailableCharacters()[static_cast<size_t>(chosen)];
}

void TutorialManager::PlacePointer(int index, const BuyCharacterMenu& menu) {
  if (WasCharacterBoughtOnCoins() && !ShouldCoinsSpendReminderLoad()) return;
  // The icon pointers are rebuilt on each call because the suggested character may have changed.
  // They go before the check marks are read, so a menu with none is left without icon pointers.
  DestroyPointers(tutorialCharacterIcon);
  const std::vector<engine::Transform*> checks =
      menu.checkTransforms ? menu.checkTransforms(index) : std::vector<engine::Transform*>{};
  if (checks.empty()) return;
  for (engine::Transform* check : checks) {
    if (!check) continue;
    // The pointer hangs from the check mark's parent, the icon, and is moved in the mark's
    // direction: a mark at (10, 20) gives an offset of (14, 28).
    engine::GameObject* pointer = CreatePointer(check->parent(), check->localPosition() * kPointerOffsetFactor);
    if (!pointer) continue;
    // The pointer fades with the icon it points at.
    const auto* iconSprite = check->parent() ? check->parent()->gameObject()->GetComponentInChildren<engine::vorlBaseSprite>() : nullptr;
    if (auto* sprite = pointer->GetComponentInChildren<engine::vorlBaseSprite>(); sprite && iconSprite) {
      engine::Color color = sprite->color();
      // Only the transparency is taken over; the pointer keeps its own colour.
      color.a = iconSprite->color().a;
      sprite->set_color(color);
    }
    tutorialCharacterIcon.emplace_back(pointer);
  }
  // The buy buttons do not change with the character, so their pointers are made once and stay
  // until DestroyPointers() empties the list.
  if (tutorialCoinsButton.empty()) {
    for (size_t k = 0; k < menu.buyCharacterOnCoinsButtons.size() && k < checks.size(); ++k) {
      engine::Transform* button = menu.buyCharacterOnCoinsButtons[k];
      // Button k takes its offset from check mark k, so a button without a mark gets no pointer.
      if (!button || !checks[k]) continue;
      if (engine::GameObject* pointer = CreatePointer(button, checks[k]->localPosition() * kPointerOffsetFactor))
        tutorialCoinsButton.emplace_back(pointer);
    }
  }
  tutorialCharacterIndex = index;
  // New pointers must match the menu's present selection, which decides whether the icon's or the
  // button's pointers show.
  set_IsTutorialCharacterSelected(menu.selectedIndex == index);
}

engine::GameObject* TutorialManager::CreatePointer(engine::Transform* parent, engine::Vector3 offset) {
  if (!buyCharacterTutorialTemplate) return nullptr;
  engine::GameObject* pointer = engine::Instantiate(buyCharacterTutorialTemplate, parent);
  if (!pointer) return nullptr;
  // The root sits at the parent's origin because the offset goes into the tween, which sets the
  // position as it runs. A tween from (0, 0) to (0, 10) with offset (14, 28) moves between (14,
  // 28) and (14, 38).
  pointer->transform()->set_localPosition({0, 0, 0});
  if (auto* tween = pointer->GetComponent<TweenPosition>()) {
    tween->beginPosition = tween->beginPosition + offset;
    tween->endPosition = tween->endPosition + offset;
    tween->set_enabled(true);
  }
  return pointer;
}

// A pointer may already have gone with its menu icon, so each Ref is checked before its object is
// destroyed. Clearing the list lets PlacePointer() build the button pointers again.
void TutorialManager::DestroyPointers(std::vector<engine::Ref<engine::GameObject>>& pointers) {
  for (const engine::Ref<engine::GameObject>& pointer : pointers)
    if (engine::GameObject* go = pointer.get()) engine::Object::Destroy(go);
  pointers.clear();
}

void TutorialManager::StopBuyCharacterOnCoinsTutorial() {
  DestroyPointers(tutorialCharacterIcon);
  DestroyPointers(tutorialCoinsButton);
}

void TutorialManager::set_WasCharacterBoughtOnCoins(bool value) {
  // Read before the write, so that only the first purchase removes the pointers; storing true
  // again leaves a later reminder's pointers in place.
  const bool was = WasCharacterBoughtOnCoins();
  WriteFlag(kCharacterBoughtOnCoinsKey, value);
  if (value && !was) StopBuyCharacterOnCoinsTutorial();
}

// Leads the player in two steps: the icon pointers show until the suggested character is selected,
// then the button pointers take over. The value is stored even when no pointers are due.
void TutorialManager::set_IsTutorialCharacterSelected(bool value) {
  isTutorialCharacterSelected = value;
  if (WasCharacterBoughtOnCoins() && !ShouldCoinsSpendReminderLoad()) return;
  for (const engine::Ref<engine::GameObject>& p : tutorialCharacterIcon)
    if (engine::GameObject* go = p.get()) go->SetActive(!value);
  for (const engine::Ref<engine::GameObject>& p : tutorialCoinsButton)
    if (engine::GameObject* go = p.get()) go->SetActive(value);
}

void TutorialManager::OnCoinsChanged(int coins) {
  // Fires on each change that leaves enough coins, not only when the limit is first crossed, so
  // listeners must cope with repeats.
  if (coins >= kCoinsForBuyCharacterTutorial) OnBuyCharacterTutorialWanted.Invoke();
}

// --- the life cycle ---

void TutorialManager::Awake() {
  SceneSingleton<TutorialManager>::Awake();
  unlockedActivations = ProfileData::UnlockedActivations();
  // A profile with no unlocks stored yet starts with None as known, both in memory and in the
  // profile, so the kind None does not count as new.
  if (CustomPlayerPrefs::GetString(ProfileData::kUnlockedActivationsKey, "").empty()) {
    unlockedActivations = {TutorialType::None};
    ProfileData::AddWeaponActivation(TutorialType::None);
  }
}

// Several of these events are static and outlive this object. The callbacks hold this, so news
// keeps the subscriptions together for OnDisable() to drop.
void TutorialManager::OnEnable() {
  news += Tutorial::OnTutorialWillClose.Add([this] { OnTutorialWillClose(); });
  news += Tutorial::OnTutorialClose.Add([this] { OnTutorialClose(); });
  news += GameManager::OnGameStart.Add([this] { OnGameStart(); });
  news += GameManager::OnGameStop.Add([this] { OnGameStop(); });
  news += Level::OnPlayerChanged.Add([this](int player) { OnPlayerChanged(player); });
  // Touches of whatever sort count as activity and restart the idle time that
  // UpdateTutorialManager() measures.
  for (engine::Event<TouchInfo&>* touches : {&TouchManager::TouchBeganEvent, &TouchManager::TouchEndedEvent,
                                              &TouchManager::TouchMoveEvent, &TouchManager::TouchHoldEvent})
    news += touches->Add([this](TouchInfo&) { playerInactivityTime = 0; });
  news += StatisticsManager::OnCoinsChanged.Add([this](int coins) { OnCoinsChanged(coins); });
}

void TutorialManager::OnDisable() {
  news.Clear();
  // Held apart from news because it comes and goes with each birds banner, so it has to be dropped
  // separately.
  congratulationsGone.Reset();
}

// Null between levels or without a levels manager, so callers check it before use.
Level* TutorialManager::CurrentLevel() const {
  LevelsManager* levels = LevelsManager::InstanceIfExist();
  return levels ? levels->CurrentLevel() : nullptr;
}

GameType TutorialManager::CurrentGameType() const {
  const GameManager* game = GameManager::InstanceIfExist();
  return game ? game->CurrentGameType() : GameType::None;
}

void TutorialManager::SetGamePaused(bool paused) {
  if (GameManager* game = GameManager::InstanceIfExist()) game->set_IsGamePaused(paused);
}
