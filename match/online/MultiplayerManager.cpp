/*
 * Pairs two devices for an online match and carries its messages both ways. The sides exchange
 * identifiers, CheckMainCharacter elects the main player, and that side sends the level settings;
 * the other answers ready-to-start, and create-match then puts both into the Game state. Received
 * text goes through OnReceiveMessage, Refusal and Apply in that order, so Apply relies on the role
 * and the state having been checked. During the match the level's static events are written and
 * sent, while received records are raised again as events. The round flags that ResetRound clears
 * keep the election to one decision per match.
 */
#include "match/online/MultiplayerManager.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "engine/prefs/PreferencesStore.h"
#include "foundation/core/Scheduler.h"
#include "foundation/gui/GUIPopup.h"
#include "foundation/gui/GUIPopupManager.h"
#include "match/GameManager.h"
#include "match/LevelsManager.h"
#include "match/Location.h"
#include "match/LocationsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "match/online/LevelMultiplayer.h"
#include "match/online/ZuMultiplayerManager.h"
#include "profile/GameCenterManager.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"

namespace {
using K = MultiplayerMessageType;
using State = MultiplayerManager::MultiplayerMatchState;

// With 20 and 100, drops 1 to 20 are all logged, then number 100, 200 and so on, so a stream of
// bad messages cannot flood the log.
constexpr int kDropsLoggedInFull = 20;
constexpr int kDropLogInterval = 100;
constexpr size_t kLoggedTextBytes = 120;
constexpr const char* kUnknownCountry = "XX";

bool Reachable() {
  // A stand-in for the match service answers for the network (the windowed tests' peer).
  if (const std::optional<bool> standIn = ZuMultiplayerManager::StandInReachability()) return *standIn;
  return engine::SystemInfo::internetReachability() != engine::NetworkReachability::NotReachable;
}

// Kinds 5 to 16 and 18 to 20 belong to a running match.
bool IsGameKind(K kind) {
  // The test works on the enum's numbers: renumbering a kind, or inserting one, can move it into
  // or out of the group refused outside a match.
  const auto v = static_cast<int32_t>(kind);
  return (v >= 5 && v <= 16) || (v >= 18 && v <= 20);
}
// Kinds only the main player sends: the results of its simulation.
bool IsMainPlayersKind(K kind) {
  switch (kind) {
    case K::LevelSettings:
    case K::CreateMatch:
    case K::SwitchCharacter:
    case K::RestoreRagdoll:
    case K::EmissionSettings:
    case K::Health:
    case K::RagdollTransform:
    case K::ApplyRagdoll:
    case K::WeaponParams:
    case K::WeaponCollideCharacter:
    case K::SwitchCharacterApprove:
    case K::TurnTimeExceeded:
    case K::WeaponCollideGround:
      return true;
    // Kinds not listed, such as aiming, the release, a tap or an emoji, are accepted from either
    // side. A new result kind must be added above, or the main player would accept it too.
    default:
      return false;
  }
}
}  // namespace

// --- the menu's calls ---

bool MultiplayerManager::CreateMatch(const std::string& characterID) {
  if (!Reachable()) return false;
  ResetRound();
  wasFirstIdentifierMessageSended = false;
  SetLocalPlayerSettings(characterID);
  ZuMultiplayerManager::AuthenticateLocalPlayer();
  return true;
}

bool MultiplayerManager::IsServiceAvailable() { return ZuMultiplayerManager::IsServiceAvailable(); }
bool MultiplayerManager::IsReachable() { return Reachable(); }

// The character id doubles as the mark that a match was asked for: while it is empty,
// OnAllOpponentsFoundHandler ignores a found opponent.
void MultiplayerManager::SetLocalPlayerSettings(const std::string& characterID) {
  LocalPlayerSettings& local = matchSettings.currentPlayerSettings;
  local.characterID = characterID;
  local.countryCode = ZuMultiplayerManager::LocalPlayerCountryCode();
  local.nickname = ZuMultiplayerManager::LocalPlayerNickname();
}

void MultiplayerManager::StopMatch() {
  // The state and the round are cleared before the service is told, so whatever the service raises
  // during its own stop meets no running match. Match messages still under way are then refused.
  matchState = State::None;
  ResetRound();
  wasFirstIdentifierMessageSended = false;
  ZuMultiplayerManager::StopMatch();
}

void MultiplayerManager::SendEmojiToOpponent(EmojiType type) {
  MultiplayerMessageEmoji message;
  message.emojiType = type;
  Send(message);
}

// Left means the main player's side on both devices. The main player's device returns its own
// settings here, the secondary one its enemy's, so both name the same person.
const LocalPlayerSettings& MultiplayerManager::LeftPlayerSettings() const {
  return IsMainPlayer() ? matchSettings.currentPlayerSettings : matchSettings.enemySettings;
}
const LocalPlayerSettings& MultiplayerManager::RightPlayerSettings() const {
  return IsMainPlayer() ? matchSettings.enemySettings : matchSettings.currentPlayerSettings;
}

// --- factories ---

MultiplayerMessageWeaponParams MultiplayerManager::CreateWeaponParamsMessage(const WeaponParams& params,
                                                                             float time) {
  // The braces fill the fields in their declared order, the kind first, so reordering the record's
  // fields breaks these factories. The tap activation below is the same record under another kind.
  return {K::WeaponParams, params, time};
}
MultiplayerMessageWeaponParams MultiplayerManager::CreateWeaponActivationMessage(const WeaponParams& params,
                                                                                 float time) {
  return {K::WeaponActivation, params, time};
}
MultiplayerMessageSwitchCharacter MultiplayerManager::CreateSwitchCharacterMessage(float time) {
  return {K::SwitchCharacter, time};
}
MultiplayerMessageWeaponCollideCharacter MultiplayerManager::CreateWeaponCollideCharacterMessage(
    const WeaponParams& params, int weaponColliderIndex, int characterColliderIndex, bool isDriveIntoLegs,
    bool isLeftCharacter, float time) {
  return {K::WeaponCollideCharacter, params, weaponColliderIndex, characterColliderIndex, isDriveIntoLegs,
          isLeftCharacter,           time};
}
MultiplayerMessageRagdollApply MultiplayerManager::CreateRagdollApplyMessage(bool isLeftCharacter,
                                                                             float time) {
  return {K::ApplyRagdoll, isLeftCharacter, time};
}
MultiplayerMessageRagdollRestore MultiplayerManager::CreateRagdollRestoreMessage(float restoreXPosition,
                                                                                 bool isLeftCharacter,
                                                                                 float time) {
  return {K::RestoreRagdoll, restoreXPosition, isLeftCharacter, time};
}
MultiplayerMessageRagdollTransform MultiplayerManager::CreateRagdollTransformMessage(
    const RagdollParams& params, float time) {
  return {K::RagdollTransform, params, time};
}
MultiplayerMessageEmissionSettings MultiplayerManager::CreateEmissionSettingsMessage(
    const std::vector<EmissionSettings>& settings, float time, const std::vector<int>* picks) {
  MultiplayerMessageEmissionSettings message{K::EmissionSettings, settings, time, std::nullopt};
  // Without picks the field stays nullopt, which the receiver can tell from a list that is present
  // but empty.
  if (picks) message.trashCanEmissionObjectsNumbers = *picks;
  return message;
}
MultiplayerMessageWeaponCollideGround MultiplayerManager::CreateWeaponCollideGroundMessage(
    const WeaponParams& params, float time) {
  return {K::WeaponCollideGround, params, time};
}

// Ranks run from 1 to 4, and the first list that holds the id wins: one found in both the medium
// and the hard list ranks 2. An unknown or empty id ranks 1. Each device ranks both characters
// itself, so the two need matching lists to elect the same main player.
int MultiplayerManager::CharacterDifficultByID(const std::string& characterID) {
  const TournamentManager* tournament = TournamentManager::InstanceIfExist();
  if (!tournament || characterID.empty()) return 1;
  const auto holds = [&characterID](const TournamentManager::CharacterList& list) {
    return std::any_of(list.begin(), list.end(), [&characterID](const engine::Ref<ShopItemCharacter>& c) {
      return c.get() && c->ProductID() == characterID;
    });
  };
  if (holds(tournament->mediumEnemies)) return 2;
  if (holds(tournament->hardEnemies)) return 3;
  if (holds(tournament->bossEnemies)) return 4;
  return 1;
}

// --- the selection a secondary player's match changes ---

void MultiplayerManager::SaveSelectionToRestore(const std::string& ownCharacterID) {
  // Kept in the preferences and not in a member, so the player's own choice outlives the process
  // and Awake can put it back at the next start.
  engine::PlayerPrefs::SetString(kRestoreSelectionKey, ownCharacterID);
}

void MultiplayerManager::ClearSavedSelection() {
  if (engine::PlayerPrefs::HasKey(kRestoreSelectionKey)) engine::PlayerPrefs::DeleteKey(kRestoreSelectionKey);
}

void MultiplayerManager::RestoreSavedSelection(ObjectsSpawner& spawner) {
  if (!engine::PlayerPrefs::HasKey(kRestoreSelectionKey)) return;
  const std::string own = engine::PlayerPrefs::GetString(kRestoreSelectionKey);
  // Deleted before the search, so an id that is no longer among the available characters is given
  // up after one attempt and not tried again at each start.
  ClearSavedSelection();
  if (ShopManager* shop = ShopManager::InstanceIfExist())
    for (const ShopItemCharacter* character : shop->AvailableCharacters())
      if (character && character->ProductID() == own) {
        spawner.SetFirstSelectedCharacter(character);
        engine::Log::Warning("[MultiplayerManager] the menu's selection was restored after an online match");
        return;
      }
}

// --- lifecycle ---

void MultiplayerManager::Awake() {
  SceneSingleton<MultiplayerManager>::Awake();
  ZuMultiplayerManager::TryRegisterInviteListener();
  // A match left by a crash still holds the opponent's character as the menu's first one.
  if (GameManager* game = GameManager::InstanceIfExist(); game && game->levelsManager())
    if (ObjectsSpawner* spawner = game->levelsManager()->GetObjectsSpawner()) RestoreSavedSelection(*spawner);
}

// The lambdas capture a raw this, so every subscription goes into the one collection that
// OnDisable and OnDestroy clear; one kept elsewhere could call into a destroyed manager.
void MultiplayerManager::OnEnable() {
  using Z = ZuMultiplayerManager;
  using L = LevelMultiplayer;
  subscriptions += Z::OnLocalPlayerAuthenticated.Add([this] { OnLocalPlayerAuthenticatedHandler(); });
  subscriptions += Z::OnAllOpponentsFound.Add([this] { OnAllOpponentsFoundHandler(); });
  subscriptions += Z::OnReceiveMessageFromOpponent.Add([this](const std::string& t) { OnReceiveMessage(t); });
  subscriptions += Z::OnPlayerDisconnected.Add([this](bool local) { OnDisconnect(local); });
  subscriptions += Z::OnPlayerAcceptedInvitation.Add([this] { OnPlayerAcceptedInvitationHandler(); });
  subscriptions += Z::OnPlayerConnected.Add([this] { OnPlayerConnectedHandler(); });
  subscriptions += GameCenterManager::OnAuthentication.Add([](bool success) {
    if (!success) ZuMultiplayerManager::ForceGameCenterAlert();
  });
  subscriptions += GameManager::OnGameStop.Add([this] { OnGameStop(); });
  subscriptions += GUIPopupManager::OnOverlayedPopupHide.Add([this] { OnOverlayedPopupHide(); });

  subscriptions +=
      L::OnSwitchCharacterApprove.Add([this] { SendMessageWithoutParams(K::SwitchCharacterApprove); });
  subscriptions += L::OnTurnTimeExceeded.Add([this] { SendMessageWithoutParams(K::TurnTimeExceeded); });
  // Aiming and the release share one record and differ only in the kind passed here, which decides
  // the event raised on the other device.
  subscriptions +=
      L::OnWeaponAiming.Add([this](float a, float v) { SendWeaponShootMessage(a, v, K::WeaponAiming); });
  subscriptions +=
      L::OnWeaponShoot.Add([this](float a, float v) { SendWeaponShootMessage(a, v, K::WeaponShoot); });
  subscriptions += L::OnHealthChanged.Add([this](float health, bool left) {
    MultiplayerMessageHealth message;
    message.health = health;
    message.isLeftCharacter = left;
    Send(message);
  });
  // The level already raises complete records for these kinds, so they are sent unchanged; the
  // generic parameter lets Send be instantiated for each record type.
  subscriptions += L::OnWeaponTapActivation.Add([this](const auto& m) { Send(m); });
  subscriptions += L::OnRagdollRestore.Add([this](const auto& m) { Send(m); });
  subscriptions += L::OnSwitchCharacter.Add([this](const auto& m) { Send(m); });
  subscriptions += L::OnRagdollPositionChanged.Add([this](const auto& m) { Send(m); });
  subscriptions += L::OnWeaponParamsChanged.Add([this](const auto& m) { Send(m); });
  subscriptions += L::OnRagdollApply.Add([this](const auto& m) { Send(m); });
  subscriptions += L::OnWeaponCollideCharacter.Add([this](const auto& m) { Send(m); });
  subscriptions += L::OnObjectsEmitted.Add([this](const auto& m) { Send(m); });
  subscriptions += L::OnWeaponCollideGround.Add([this](const auto& m) { Send(m); });
}

void MultiplayerManager::OnDisable() { subscriptions.Clear(); }

void MultiplayerManager::OnDestroy() {
  subscriptions.Clear();
  SceneSingleton<MultiplayerManager>::OnDestroy();
}

// --- the service's news ---

void MultiplayerManager::OnLocalPlayerAuthenticatedHandler() {
  // The network may have gone since CreateMatch checked it. In that case no search starts, and
  // nothing here tries again later.
  if (Reachable()) ZuMultiplayerManager::FindMatch();
}

void MultiplayerManager::OnAllOpponentsFoundHandler() {
  if (matchSettings.currentPlayerSettings.characterID.empty()) {
    engine::Log::Warning("[MultiplayerManager] an opponent was found though no match was asked for: ignored");
    return;
  }
  inviteMode = false;
  // The opponent's identifier can arrive before this notice, and ReceiveIdentifier then has
  // already answered it. Whichever handler runs first sends, and the flag keeps the other silent.
  // It is set before the send, so an answer handled during the send cannot cause a second one.
  if (!wasFirstIdentifierMessageSended) {
    wasFirstIdentifierMessageSended = true;
    SendMainPlayerIdentifierMessage(false);
  }
}

// The invited player still has to pick a character, so no identifier is sent yet. Listeners get a
// callback to run after the pick; until then ReceiveIdentifier only stores what the inviter sends.
void MultiplayerManager::OnPlayerAcceptedInvitationHandler() {
  ResetRound();
  invitedCharacterSet = false;
  inviteMode = true;
  // The callback may be held for as long as the player takes to choose, so it keeps a Ref and
  // tests it again in place of capturing this.
  engine::Ref<MultiplayerManager> self(this);
  OnInvitationReceived.Invoke([self] {
    MultiplayerManager* manager = self.get();
    if (!manager || !manager->inviteMode || manager->invitedCharacterSet) return;  // once per invitation
    manager->invitedCharacterSet = true;
    manager->SendMainPlayerIdentifierMessage(false);
    // The inviter's identifier may have come before the pick, and nothing else would then start
    // the election. If it has not come yet, this call returns and ReceiveIdentifier elects later.
    manager->CheckMainCharacter();
  });
}

void MultiplayerManager::OnPlayerConnectedHandler() {
  // Only the invited device has inviteMode set. Its answer makes the inviter's device show the
  // waiting popup.
  if (inviteMode) SendMessageWithoutParams(K::PlayerAcceptedInvite);
}

// The state is cleared before listeners hear of the disconnect, so late match messages are already
// refused. A running online level is told at once; otherwise the notice waits for
// menuDisconnectDelay.
void MultiplayerManager::OnDisconnect(bool isLocalPlayerDisconnected) {
  matchState = State::None;
  ResetRound();
  const GameManager* game = GameManager::InstanceIfExist();
  const LevelsManager* levels = game ? game->levelsManager() : nullptr;
  const bool inMatch = levels && dynamic_cast<const LevelMultiplayer*>(levels->CurrentLevel()) != nullptr;
  // Captures nothing but the bool, so the delayed call reports the side that dropped at the time,
  // whatever the manager's state has become since.
  const auto raise = [isLocalPlayerDisconnected] { OnPlayerDisconnected.Invoke(isLocalPlayerDisconnected); };
  if (inMatch) {
    raise();
  } else {
    Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod(raise), menuDisconnectDelay);
  }
}

void MultiplayerManager::OnGameStop() {
  const GameManager* game = GameManager::InstanceIfExist();
  // The stop event is raised for games of other types too; without this test, ending one of them
  // would also stop the match service.
  if (!game || game->CurrentGameType() != GameType::Multiplayer) return;
  matchState = State::None;
  ResetRound();
  ZuMultiplayerManager::StopMatch();
}

// The waiting popup hides for two reasons: the player closed it, which stops the match, or
// ReceiveIdentifier hid it because the opponent has chosen. invitedPlayerChoseCharacter tells them
// apart and is used up here, so the next invitation starts with false.
void MultiplayerManager::OnOverlayedPopupHide() {
  const GUIPopupManager* popups = GUIPopupManager::InstanceIfExist();
  const GUIPopup* active = popups ? popups->ActivePopup() : nullptr;
  if (!active || active->TypePopup() != PopupType::WaitForOpponentChoosing) return;
  if (!invitedPlayerChoseCharacter) StopMatch();
  invitedPlayerChoseCharacter = false;
}

// --- received messages ---

void MultiplayerManager::Drop(const std::string& text, const std::string& why) {
  ++droppedMessages;
  if (droppedMessages > kDropsLoggedInFull && droppedMessages % kDropLogInterval != 0) return;
  std::string shown = text.substr(0, kLoggedTextBytes);
  // The text comes from the other device, so bytes outside 0x20 to 0x7E are replaced to keep line
  // breaks and control codes out of the log. The cut at 120 bytes may split a multi-byte
  // character, but its bytes become '?' anyway.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  engine::Log::Error("[MultiplayerManager] dropped a message (", droppedMessages, " so far): ", why, ": ",
                     shown, text.size() > kLoggedTextBytes ? "..." : "");
}

// A message that cannot be read or does not fit the current state is dropped whole; apart from the
// drop counter and the log, nothing changes.
void MultiplayerManager::OnReceiveMessage(const std::string& text) {
  std::string error;
  const std::optional<AnyMultiplayerMessage> message = MultiplayerMessageReader::Read(text, error);
  if (!message) return Drop(text, error);
  if (std::string refusal = Refusal(*message); !refusal.empty()) return Drop(text, refusal);
  Apply(*message);
}

// Returns the reason for refusing, or an empty string to accept. It only reads state, so Apply
// must be the one to advance it.
std::string MultiplayerManager::Refusal(const AnyMultiplayerMessage& message) const {
  const K kind = KindOf(message);
  if (IsGameKind(kind) && matchState != State::Game) return "a match message outside a match";
  // Result kinds pass only on a device already elected as secondary. This relies on messages
  // arriving in the order they were sent: the main player's identifier settles the role here
  // before its level settings come.
  if (IsMainPlayersKind(kind) && (!isRoleDecided || IsMainPlayer()))
    return "the main player's message from the other side";
  switch (kind) {
    case K::MainPlayerIdentifier:
      if (matchState != State::None) return "an identifier after the roles were decided";
      // Between the election and the arrival of the level settings the secondary side is still in
      // None, so the state test alone would let a late identifier replace the opponent's data.
      if (isRoleDecided) return "an identifier after the election";
      break;
    case K::LevelSettings:
      if (matchState != State::None) return "level settings twice";
      break;
    case K::ReadyToStart:
      // Only the main player waits for this answer. A repeated one finds the state already at Game
      // and is refused, so the match is not created twice.
      if (matchState != State::ReadyToStart || !IsMainPlayer()) return "ready-to-start out of order";
      break;
    case K::CreateMatch:
      // The role needs no test here: the check for the main player's kinds above has already
      // turned this message away on the main player's own device.
      if (matchState != State::ReadyToStart) return "create-match out of order";
      break;
    case K::PlayerAcceptedInvite:
      // The invited side sends this answer, so a device that is itself in inviteMode must not
      // receive it.
      if (matchState != State::None || inviteMode) return "an invitation's answer out of order";
      break;
    default:
      break;
  }
  return {};
}

// Each branch counts on KindOf agreeing with the record the variant holds; std::get throws on a
// mismatch. A new kind needs its record paired in the reader as well as a branch here.
void MultiplayerManager::Apply(const AnyMultiplayerMessage& message) {
  switch (KindOf(message)) {
    case K::MainPlayerIdentifier:
      ReceiveIdentifier(std::get<MultiplayerMessageMainPlayerIdentifier>(message));
      break;
    case K::LevelSettings:
      matchSettings.levelSettings = std::get<MultiplayerMessageLevelSettings>(message).levelSettings;
      // Set before the answer goes out, because the create-match message that follows it is
      // accepted only in ReadyToStart.
      matchState = State::ReadyToStart;
      SendMessageWithoutParams(K::ReadyToStart);
      break;
    case K::ReadyToStart:
      // Sent before the local match is created: the new level may raise match messages at once,
      // and the other device refuses those until create-match has moved it to Game.
      SendMessageWithoutParams(K::CreateMatch);
      matchState = State::Game;
      OnMatchCreated.Invoke();
      break;
    case K::CreateMatch:
      matchState = State::Game;
      OnMatchCreated.Invoke();
      break;
    case K::SwitchCharacter:
      OnSwitchCharacterReceived.Invoke(std::get<MultiplayerMessageSwitchCharacter>(message));
      break;
    case K::WeaponAiming: {
      const auto& m = std::get<MultiplayerMessageShootSettings>(message);
      OnWeaponAimingReceived.Invoke(m.shootAngle, m.shootVelocity);
      break;
    }
    case K::WeaponShoot: {
      const auto& m = std::get<MultiplayerMessageShootSettings>(message);
      OnWeaponShootReceived.Invoke(m.shootAngle, m.shootVelocity);
      break;
    }
    case K::WeaponActivation:
      OnWeaponTapActivationReceived.Invoke(std::get<MultiplayerMessageWeaponParams>(message));
      break;
    case K::RestoreRagdoll:
      OnRagdollRestoreReceived.Invoke(std::get<MultiplayerMessageRagdollRestore>(message));
      break;
    case K::EmissionSettings:
      OnEmissionSettingsReceived.Invoke(std::get<MultiplayerMessageEmissionSettings>(message));
      break;
    case K::Health: {
      const auto& m = std::get<MultiplayerMessageHealth>(message);
      OnHealthMessageReceived.Invoke(m.health, m.isLeftCharacter);
      break;
    }
    case K::RagdollTransform:
      OnRagdollPositionsReceived.Invoke(std::get<MultiplayerMessageRagdollTransform>(message));
      break;
    case K::ApplyRagdoll:
      OnRagdollApplyReceived.Invoke(std::get<MultiplayerMessageRagdollApply>(message));
      break;
    case K::WeaponParams:
      OnWeaponParamsReceived.Invoke(std::get<MultiplayerMessageWeaponParams>(message));
      break;
    case K::WeaponCollideCharacter:
      OnWeaponCollideCharacterReceived.Invoke(std::get<MultiplayerMessageWeaponCollideCharacter>(message));
      break;
    case K::Emoji:
      OnEmojiReceived.Invoke(std::get<MultiplayerMessageEmoji>(message).emojiType);
      break;
    case K::PlayerAcceptedInvite:
      // A true left from an earlier invitation would make OnOverlayedPopupHide take the player's
      // own closing of the popup for the opponent's choice, and the match would not be stopped.
      invitedPlayerChoseCharacter = false;
      if (GUIPopupManager* popups = GUIPopupManager::InstanceIfExist())
        popups->ShowPopup(PopupType::WaitForOpponentChoosing);
      break;
    case K::SwitchCharacterApprove:
      OnSwitchCharacterApproveReceived.Invoke();
      break;
    case K::TurnTimeExceeded:
      OnTurnTimeExceeded.Invoke();
      break;
    case K::WeaponCollideGround:
      OnWeaponCollideGround.Invoke(std::get<MultiplayerMessageWeaponCollideGround>(message));
      break;
    case K::None:
      break;
  }
}

void MultiplayerManager::ReceiveIdentifier(const MultiplayerMessageMainPlayerIdentifier& message) {
  LocalPlayerSettings& enemy = matchSettings.enemySettings;
  opponentRandomNumber = message.randomNumber;
  enemy.characterID = message.characterID;
  // An empty list of known codes means no restriction, so any well-formed code is kept. With a
  // list, a code missing from it is stored as XX, as is a malformed one.
  const bool known =
      knownCountryCodes.empty() || std::find(knownCountryCodes.begin(), knownCountryCodes.end(),
                                             message.playerCountryCode) != knownCountryCodes.end();
  enemy.countryCode = MultiplayerMessageReader::IsWellFormedCountryCode(message.playerCountryCode) && known
                          ? message.playerCountryCode
                          : kUnknownCountry;
  enemy.nickname = message.playerNickname;
  hasOpponentIdentifier = true;
  // The invited player has not picked yet: the pick answers with these.
  if (inviteMode && !invitedCharacterSet) return;
  if (const GUIPopupManager* popups = GUIPopupManager::InstanceIfExist()) {
    if (const GUIPopup* active = popups->ActivePopup();
        active && active->TypePopup() == PopupType::WaitForOpponentChoosing) {
      // The flag must be set before the popup is hidden: OnOverlayedPopupHide reads it and would
      // otherwise stop the match that is just being formed.
      invitedPlayerChoseCharacter = true;
      const_cast<GUIPopupManager*>(popups)->HidePopup(PopupType::WaitForOpponentChoosing, false);
    }
  }
  // Answers an opponent who was faster than the local found-opponents notice. In a redraw the flag
  // is already true, so only the new numbers are compared.
  if (!wasFirstIdentifierMessageSended) {
    wasFirstIdentifierMessageSended = true;
    SendMainPlayerIdentifierMessage(false);
  }
  CheckMainCharacter();
}

// --- the election ---

void MultiplayerManager::CheckMainCharacter() {
  // Both identifiers of this round are needed; the election decides once per match.
  if (isRoleDecided || !hasLocalIdentifier || !hasOpponentIdentifier) return;
  const int local = CharacterDifficultByID(matchSettings.currentPlayerSettings.characterID);
  const int opponent = CharacterDifficultByID(matchSettings.enemySettings.characterID);
  bool isMain = false;
  if (local != opponent) {
    isMain = local < opponent;
  } else if (mainPlayerRandomNumber != opponentRandomNumber) {
    isMain = mainPlayerRandomNumber > opponentRandomNumber;
  } else {
    // Equal in everything: both sides draw again, and decide on the next pair.
    if (++electionRounds >= maxElectionRounds) {
      engine::Log::Error("[MultiplayerManager] the election ended equal ", electionRounds,
                         " times: the match is stopped");
      StopMatch();
      return;
    }
    // The old number must not meet the new one, so the election waits for the opponent's next
    // identifier. Clearing after the send could wipe out an answer that was handled during it.
    hasOpponentIdentifier = false;
    SendMainPlayerIdentifierMessage(true);
    return;
  }
  isRoleDecided = true;
  set_IsMainPlayer(isMain);
  matchSettings.enemySettings.isMainPlayer = !isMain;
}

void MultiplayerManager::set_IsMainPlayer(bool value) {
  matchSettings.currentPlayerSettings.isMainPlayer = value;
  // The secondary side stores the flag and stays in None, the state in which Refusal lets the
  // level settings in. Everything below is the main player's work.
  if (!value) return;
  GenerateLevelSettings();
  SendLevelSettingsMessage();
  matchState = State::ReadyToStart;
}

// Runs on the main player's device alone, so terrain and positions are drawn once and the other
// side builds from the same values. Every missing manager or level has a fallback, so a complete
// record results in any case.
void MultiplayerManager::GenerateLevelSettings() {
  LevelSettings settings;
  LocationsManager* locations = locationsManager.get();
  if (!locations)
    if (GameManager* game = GameManager::InstanceIfExist(); game && game->levelsManager())
      locations = game->levelsManager()->GetLocationsManager();
  std::optional<FloorSettings> floor;
  const LevelMultiplayer* level = levelMultiplayer.get();
  if (level) floor = level->MultiplayerFloorSetings();
  if (locations) {
    settings.locationType = locations->CurrentLocation();
    if (engine::TemplateRef tmpl = locations->GetLocationTemplate()) {
      // A temporary location is built just to have its terrain generated. The heights are copied
      // out of the returned pointer before the probe is destroyed, as they may belong to it.
      engine::GameObject* probe = engine::Instantiate(tmpl, transform());
      if (Location* field = probe ? probe->GetComponent<Location>() : nullptr) {
        if (const std::vector<engine::Vector2>* heights =
                field->GenerateFloorHeights(floor ? *floor : FloorSettings{}))
          settings.floorHeights = *heights;
      }
      if (probe) engine::Object::DestroyImmediate(probe);
    }
  }
  if (settings.locationType == LocationType::None) settings.locationType = kAllLocationTypes.front();
  settings.floorSettings = floor ? *floor : FloorSettings{};
  if (settings.floorHeights.empty()) {
    // A location without generated terrain: the other side gets a level start it can build on.
    engine::Log::Warning(
        "[MultiplayerManager] the location generated no terrain profile: a level one is sent");
    settings.floorHeights = {{0, 0}};
  }
  const float leftLow = level ? level->leftCharacterPositionLeftBorder : -2500;
  const float leftHigh = level ? level->leftCharacterPositionRightBorder : -1500;
  const float nearest = level ? level->minEnemySpotDistance : 1040;
  const float farthest = level ? level->maxEnemySpotDistance : 1240;
  // The right position is drawn relative to the left one, which keeps the distance in range. With
  // the fallback numbers a left x of -2000 puts the right fighter between -960 and -760.
  settings.leftCharacterXPosition = random.Range(leftLow, leftHigh);
  settings.rightCharacterXPosition =
      random.Range(settings.leftCharacterXPosition + nearest, settings.leftCharacterXPosition + farthest);
  matchSettings.levelSettings = settings;
}

// Clearing hasLocalIdentifier also makes the next identifier draw a fresh number. matchState and
// the flag for the first sent identifier are not part of this; callers reset them where needed.
void MultiplayerManager::ResetRound() {
  hasLocalIdentifier = false;
  hasOpponentIdentifier = false;
  isRoleDecided = false;
  electionRounds = 0;
}

// --- senders ---

template <class T>
void MultiplayerManager::Send(const T& record) {
  const std::string text = MultiplayerMessageWriter::Write(record);
  if (text.empty()) {
    engine::Log::Error("[MultiplayerManager] a message could not be written: not sent");
    return;
  }
  ZuMultiplayerManager::SendMessageToOpponent(text);
}

void MultiplayerManager::SendMainPlayerIdentifierMessage(bool newNumber) {
  // One number per round: a re-send of the same round repeats it, so both sides elect alike.
  if (newNumber || !hasLocalIdentifier) mainPlayerRandomNumber = random.value();
  hasLocalIdentifier = true;
  MultiplayerMessageMainPlayerIdentifier message;
  message.randomNumber = mainPlayerRandomNumber;
  message.characterID = matchSettings.currentPlayerSettings.characterID;
  message.playerCountryCode = matchSettings.currentPlayerSettings.countryCode;
  message.playerNickname = matchSettings.currentPlayerSettings.nickname;
  Send(message);
}

void MultiplayerManager::SendLevelSettingsMessage() {
  MultiplayerMessageLevelSettings message;
  message.levelSettings = matchSettings.levelSettings;
  Send(message);
}

void MultiplayerManager::SendWeaponShootMessage(float angle, float velocity, MultiplayerMessageType kind) {
  MultiplayerMessageShootSettings message;
  message.messageType = kind;
  message.shootAngle = angle;
  message.shootVelocity = velocity;
  Send(message);
}

// Fits only kinds whose branch in Apply reads no fields, such as ReadyToStart or TurnTimeExceeded;
// the others need their own record.
void MultiplayerManager::SendMessageWithoutParams(MultiplayerMessageType kind) {
  MultiplayerMessage message;
  message.messageType = kind;
  Send(message);
}
