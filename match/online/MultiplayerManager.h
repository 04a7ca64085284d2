// The online match manager: pairs the local player with one opponent through the match service's
// bridge, elects the device that simulates the match (the main player), agrees on the battlefield
// and then carries the match's events between the two devices as JSON messages. Every received
// message is read and checked (MultiplayerMessageReader), then checked against the manager's state
// and the sender's role before anything applies it; a refused one is dropped and logged at a
// bounded rate, never answered.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "foundation/core/SceneSingleton.h"
#include "match/online/EmojiType.h"
#include "match/online/MultiplayerMessages.h"

class LevelMultiplayer;
class LocationsManager;
class GUIPopup;
class ObjectsSpawner;

class MultiplayerManager : public SceneSingleton<MultiplayerManager> {
 public:
  using LevelSettings = MultiplayerLevelSettings;
  struct MultiplayerMatchSettings {
    LocalPlayerSettings currentPlayerSettings;
    LocalPlayerSettings enemySettings;
    LevelSettings levelSettings;
  };
  enum class MultiplayerMatchState : int32_t { None = 0, ReadyToStart = 1, Game = 2 };

  // The message records under the names the match controller uses.
  using MultiplayerMessageType = ::MultiplayerMessageType;
  using MultiplayerMessageRagdollRestore = ::MultiplayerMessageRagdollRestore;
  using MultiplayerMessageRagdollTransform = ::MultiplayerMessageRagdollTransform;
  using MultiplayerMessageEmissionSettings = ::MultiplayerMessageEmissionSettings;
  using MultiplayerMessageWeaponParams = ::MultiplayerMessageWeaponParams;
  using MultiplayerMessageRagdollApply = ::MultiplayerMessageRagdollApply;
  using MultiplayerMessageWeaponCollideCharacter = ::MultiplayerMessageWeaponCollideCharacter;
  using MultiplayerMessageSwitchCharacter = ::MultiplayerMessageSwitchCharacter;
  using MultiplayerMessageWeaponCollideGround = ::MultiplayerMessageWeaponCollideGround;

  // --- authored ---
  engine::Ref<LocationsManager> locationsManager;
  engine::Ref<LevelMultiplayer> levelMultiplayer;  // the online controller's template object
  float turnTimerDuration = 20;
  float finishHimTimerDuration = 10;
  // The country codes the name plate has flags for; empty: every well-formed code is kept. Any
  // other code is stored as "XX".
  std::vector<std::string> knownCountryCodes;
  // Seconds the disconnect news waits in the menu before it is raised.
  float menuDisconnectDelay = 5;
  // Identifier rounds that end equal before the election gives up and the match is stopped.
  int maxElectionRounds = 8;

  // --- received messages ---
  static inline engine::Event<> OnMatchCreated;
  static inline engine::Event<> OnSwitchCharacterApproveReceived;
  static inline engine::Event<> OnTurnTimeExceeded;
  static inline engine::Event<float, float> OnWeaponAimingReceived;
  static inline engine::Event<float, float> OnWeaponShootReceived;
  static inline engine::Event<float, bool> OnHealthMessageReceived;
  static inline engine::Event<EmojiType> OnEmojiReceived;
  static inline engine::Event<bool> OnPlayerDisconnected;  // true: the local player dropped
  static inline engine::Event<const MultiplayerMessageWeaponParams&> OnWeaponTapActivationReceived;
  static inline engine::Event<const MultiplayerMessageRagdollRestore&> OnRagdollRestoreReceived;
  static inline engine::Event<const MultiplayerMessageSwitchCharacter&> OnSwitchCharacterReceived;
  static inline engine::Event<const MultiplayerMessageRagdollTransform&> OnRagdollPositionsReceived;
  static inline engine::Event<const MultiplayerMessageWeaponParams&> OnWeaponParamsReceived;
  static inline engine::Event<const MultiplayerMessageRagdollApply&> OnRagdollApplyReceived;
  static inline engine::Event<const MultiplayerMessageWeaponCollideCharacter&>
      OnWeaponCollideCharacterReceived;
  static inline engine::Event<const MultiplayerMessageEmissionSettings&> OnEmissionSettingsReceived;
  static inline engine::Event<const MultiplayerMessageWeaponCollideGround&> OnWeaponCollideGround;

  // --- for the menu ---
  // An invitation was accepted on this device: the menu lets the player pick a character, calls
  // SetLocalPlayerSettings and then runs the callback.
  static inline engine::Event<std::function<void()>> OnInvitationReceived;
  // Matchmaking for the picked character; false (and nothing else) without internet reachability.
  bool CreateMatch(const std::string& characterID);
  void SetLocalPlayerSettings(const std::string& characterID);
  // The player left the search or the match: the service's match stops and the state is None.
  void StopMatch();
  void SendEmojiToOpponent(EmojiType type);
  // Whether a match service is there to play online with (none in the shipped game), and whether
  // the device reaches it.
  static bool IsServiceAvailable();
  static bool IsReachable();

  bool IsMainPlayer() const { return matchSettings.currentPlayerSettings.isMainPlayer; }
  const LocalPlayerSettings& LeftPlayerSettings() const;
  const LocalPlayerSettings& RightPlayerSettings() const;
  MultiplayerMatchSettings MatchSettings() const { return matchSettings; }
  MultiplayerMatchState MatchState() const { return matchState; }
  float TurnTimerDuration() const { return turnTimerDuration; }
  float FinishHimTimerDuration() const { return finishHimTimerDuration; }
  float MainPlayerRandomNumber() const { return mainPlayerRandomNumber; }
  // Whether the election has decided the roles of this match.
  bool IsRoleDecided() const { return isRoleDecided; }
  // How many received messages were dropped since the manager woke.
  int DroppedMessagesCount() const { return droppedMessages; }
  void SeedRandom(std::uint32_t seed) { random.Seed(seed); }

  // --- factories of the records the match controller sends ---
  static MultiplayerMessageWeaponParams CreateWeaponParamsMessage(const WeaponParams& params, float time);
  static MultiplayerMessageWeaponParams CreateWeaponActivationMessage(const WeaponParams& params, float time);
  static MultiplayerMessageSwitchCharacter CreateSwitchCharacterMessage(float time);
  static MultiplayerMessageWeaponCollideCharacter CreateWeaponCollideCharacterMessage(
      const WeaponParams& params, int weaponColliderIndex, int characterColliderIndex, bool isDriveIntoLegs,
      bool isLeftCharacter, float time);
  static MultiplayerMessageRagdollApply CreateRagdollApplyMessage(bool isLeftCharacter, float time);
  static MultiplayerMessageRagdollRestore CreateRagdollRestoreMessage(float restoreXPosition,
                                                                      bool isLeftCharacter, float time);
  static MultiplayerMessageRagdollTransform CreateRagdollTransformMessage(const RagdollParams& params,
                                                                          float time);
  static MultiplayerMessageEmissionSettings CreateEmissionSettingsMessage(
      const std::vector<EmissionSettings>& settings, float time, const std::vector<int>* picks);
  static MultiplayerMessageWeaponCollideGround CreateWeaponCollideGroundMessage(const WeaponParams& params,
                                                                                float time);

  // The tier of a character for the election: 2 medium, 3 hard, 4 boss in the tournament's lists,
  // else 1.
  static int CharacterDifficultByID(const std::string& characterID);

  // The secondary player's match puts the opponent's character first in the menu's selection; the
  // player's own is kept here until the match gives it back, so a crash loses it neither.
  static constexpr std::string_view kRestoreSelectionKey = "online.restoreFirstCharacter";
  static void SaveSelectionToRestore(const std::string& ownCharacterID);
  static void ClearSavedSelection();
  static void RestoreSavedSelection(ObjectsSpawner& spawner);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnLocalPlayerAuthenticatedHandler();
  void OnAllOpponentsFoundHandler();
  void OnPlayerAcceptedInvitationHandler();
  void OnPlayerConnectedHandler();
  void OnReceiveMessage(const std::string& text);
  void OnDisconnect(bool isLocalPlayerDisconnected);
  void OnGameStop();
  void OnOverlayedPopupHide();

  // The reason a checked message does not fit the state or the sender's role; empty when it does.
  std::string Refusal(const AnyMultiplayerMessage& message) const;
  void Apply(const AnyMultiplayerMessage& message);
  void ReceiveIdentifier(const MultiplayerMessageMainPlayerIdentifier& message);
  void Drop(const std::string& text, const std::string& why);

  void SendMainPlayerIdentifierMessage(bool newNumber);
  void SendLevelSettingsMessage();
  void SendWeaponShootMessage(float angle, float velocity, MultiplayerMessageType kind);
  void SendMessageWithoutParams(MultiplayerMessageType kind);
  template <class T>
  void Send(const T& record);

  void CheckMainCharacter();
  void set_IsMainPlayer(bool value);
  void GenerateLevelSettings();
  void ResetRound();

  MultiplayerMatchSettings matchSettings;
  MultiplayerMatchState matchState = MultiplayerMatchState::None;
  float mainPlayerRandomNumber = 0;
  float opponentRandomNumber = 0;
  bool invitedCharacterSet = false;
  bool inviteMode = false;
  bool invitedPlayerChoseCharacter = false;
  bool wasFirstIdentifierMessageSended = false;
  // The election's inputs and outcome for the current match.
  bool hasLocalIdentifier = false;
  bool hasOpponentIdentifier = false;
  bool isRoleDecided = false;
  int electionRounds = 0;
  int droppedMessages = 0;
  engine::RandomGenerator random{0x0A11u};
  engine::Subscriptions subscriptions;
};
