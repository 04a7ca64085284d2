// The match controller of an online match. Of the two devices the main player simulates the match
// and tells every result the other device must show; the other device (the secondary player)
// mirrors what the messages say. The first (left) fighter is always the main player's. Aiming, the
// release and tap activations are sent by whichever device owns the active fighter. A received
// message is applied only when it fits the turn: an aim or a release only on the opponent's turn,
// a hit or a tap only with a current weapon, a pose only with one entry per ragdoll body.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "match/Level.h"
#include "match/online/MultiplayerManager.h"

class LevelMultiplayer : public Level {
 public:
  using M = MultiplayerManager;

  float leftCharacterPositionLeftBorder = -2500;
  float leftCharacterPositionRightBorder = -1500;
  bool isActivationMessageEnabled = true;
  engine::Ref<Character> loseCharacter;
  bool ClientReceivedCollideMessage = false;
  std::optional<std::vector<engine::TemplateRef>> LastEmittedObjectsTemplates;

  // --- outgoing, each relayed by the manager as one message kind ---
  static inline engine::Event<> OnSwitchCharacterApprove;
  static inline engine::Event<> OnTurnTimeExceeded;
  static inline engine::Event<float, float> OnWeaponAiming;
  static inline engine::Event<float, float> OnWeaponShoot;
  static inline engine::Event<float, bool> OnHealthChanged;
  static inline engine::Event<const M::MultiplayerMessageWeaponParams&> OnWeaponTapActivation;
  static inline engine::Event<const M::MultiplayerMessageRagdollRestore&> OnRagdollRestore;
  static inline engine::Event<const M::MultiplayerMessageSwitchCharacter&> OnSwitchCharacter;
  static inline engine::Event<const M::MultiplayerMessageRagdollTransform&> OnRagdollPositionChanged;
  static inline engine::Event<const M::MultiplayerMessageWeaponParams&> OnWeaponParamsChanged;
  static inline engine::Event<const M::MultiplayerMessageRagdollApply&> OnRagdollApply;
  static inline engine::Event<const M::MultiplayerMessageWeaponCollideCharacter&> OnWeaponCollideCharacter;
  static inline engine::Event<const M::MultiplayerMessageEmissionSettings&> OnObjectsEmitted;
  static inline engine::Event<const M::MultiplayerMessageWeaponCollideGround&> OnWeaponCollideGround;
  // A fighter of an online match died while the local one lives: the turn timer hides.
  static inline engine::Event<> OnTurnTimerHideRequested;
  // The turn clock's remaining share (1 full, 0 out of time), each physics step it runs.
  static inline engine::Event<float, float> OnTurnTimerFill;  // and the seconds left
  // A disconnect finished the match (true: the local player dropped); the loser is recorded, the
  // end runs when the popup that tells the player hides (NoInternetPopup_OnPopupHide).
  static inline engine::Event<bool> OnMatchInterrupted;

  Character* LocalPlayerCharacter() const;
  Character* EnemyCharacter() const;
  std::optional<FloorSettings> MultiplayerFloorSetings() const;
  float GenerateLeftCharacterXPosition();
  float GenerateRightCharacterXPosition(float leftX);
  // One more open turn action, closed again after `duration` seconds of game time.
  void IncreaseTurnCountTemporally(float duration);
  // The forced or received switch of fighter.
  void SwitchCharacter();
  Character* LoseCharacter() const { return loseCharacter.get(); }
  // Ends the match interrupted by a disconnect with the recorded loser.
  void NoInternetPopup_OnPopupHide();

  // --- Level ---
  void Init(GameManager* gameManager, ObjectsSpawner* objectsSpawner, CameraController* cameraController,
            LocationsManager* locationsManager) override;
  void ReleaseWeapon() override;
  void OnCharacterDead(Character* character) override;
  void EnableDragging() override;
  void WeaponWasActivatedByTap(WeaponGeneral* weapon) override;
  void UpdateLevelWithForcedSwitchPlayer(float deltaTime, float timerDuration) override;
  void NextTurn(bool switchArcher) override;
  void EndLevel(Character* loseCharacter) override;
  engine::Vector3 LeftArcherPosition() override;
  engine::Vector3 RightArcherPosition() override;
  // The agreed terrain settings (made safe to build from), else the base's choice.
  std::optional<FloorSettings> CurrentFloorSettings(int duelsCount) const override;
  std::optional<LocationType> OnlineLocationType() const override;
  const std::vector<engine::Vector2>* OnlineFloorHeights() const override;

  // --- the actors' notices ---
  void WeaponAiming(const WeaponGeneral& weapon) override;
  void ApplyCharacterRagdoll(const CharacterBase& fighter) override;
  void WeaponCollideCharacter(const CharacterBase& fighter, int weaponColliderIndex,
                              int characterColliderIndex, bool isDriveIntoLegs) override;
  void ObjectsWasEmitted(const std::vector<EmissionSettings>& settings,
                         const std::vector<int>* picks) override;
  void HealthChanged(const CharacterBase& fighter, float health) override;
  void CharacterWasRestored(const CharacterBase& fighter, float x) override;
  void RagdollPositionChanged(const CharacterBase& fighter, const std::vector<engine::Vector3>& positions,
                              const std::vector<engine::Vector3>& rotations) override;
  void StoreEmittedObjectsTemplates(const std::vector<engine::TemplateRef>& templates) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  MultiplayerManager* Manager() const;
  bool IsLeft(const CharacterBase& fighter) const;
  Character* Side(bool isLeft) const { return isLeft ? characterFirst.get() : characterSecond.get(); }
  bool IsLocalTurn() const;
  static WeaponParams PoseOf(const WeaponGeneral& weapon);
  void RestoreMenuSelection();
  // A received message that does not fit the match: dropped, logged at a bounded rate.
  void Refuse(const char* what);

  void OnAimReceived(float angle, float velocity, bool release);
  void OnTapReceived(const M::MultiplayerMessageWeaponParams& message);
  void OnRestoreReceived(const M::MultiplayerMessageRagdollRestore& message);
  void OnSwitchReceived();
  void OnPoseReceived(const M::MultiplayerMessageRagdollTransform& message);
  void OnRagdollApplyReceived(const M::MultiplayerMessageRagdollApply& message);
  void OnCollideReceived(const M::MultiplayerMessageWeaponCollideCharacter& message);
  void OnEmissionReceived(const M::MultiplayerMessageEmissionSettings& message);
  void OnHealthReceived(float health, bool isLeft);
  void OnDisconnected(bool isLocalPlayerDisconnected);

  engine::Ref<MultiplayerManager> cachedMultiplayerManager;
  MultiplayerManager::MultiplayerMatchSettings agreed;
  bool isSelectionRestored = false;
  bool isEndedAfterDisconnect = false;
  int refusals = 0;
  engine::Subscriptions received;
  engine::Subscription popupHide;
};
