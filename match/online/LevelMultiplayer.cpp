/*
 * Plays an online duel on two devices, with the main player's device deciding hits, health,
 * emissions and turn changes and the secondary player's device replaying them. Actions on this
 * device leave as events; what the other device sends enters through the handlers subscribed in
 * OnEnable, which drop messages that do not fit the role, the turn or the weapon's state. Both
 * devices start from the same agreed settings and a seed made from them. A lost connection picks a
 * loser and ends the match through a popup.
 */
#include "match/online/LevelMultiplayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "combat/aim/LevelAimer.h"
#include "combat/fighter/Character.h"
#include "combat/fighter/ShootingInfo.h"
#include "combat/weapon/Emission.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/Scheduler.h"
#include "foundation/gui/GUIPopup.h"
#include "foundation/gui/GUIPopupManager.h"
#include "match/GameManager.h"
#include "match/Location.h"
#include "match/ObjectsSpawner.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"

namespace {
// Refusals logged one by one before only every hundredth is.
constexpr int kRefusalsLoggedInFull = 20;
constexpr int kRefusalLogInterval = 100;

// The same seed on both devices: a function of the battlefield they agreed on, so the turn's
// weapons and the location's draws match.
std::uint32_t SeedOf(const MultiplayerManager::LevelSettings& s) {
  std::uint32_t h = 2166136261u;
  const auto mix = [&h](float v) {
    // The exact bits are mixed in, not a rounded value, so both devices need bit-identical floats:
    // even 0.0 and -0.0 give different seeds.
    std::uint32_t bits = 0;
    static_assert(sizeof(bits) == sizeof(v));
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 16777619u;
  };
  // The order of these calls is part of the result, since each step multiplies what came before. A
  // field added or moved here must change on both devices alike.
  mix(static_cast<float>(s.locationType));
  mix(s.leftCharacterXPosition);
  mix(s.rightCharacterXPosition);
  for (const engine::Vector2& p : s.floorHeights) {
    mix(p.x);
    mix(p.y);
  }
  return h;
}
}  // namespace

// Falls back to the running instance when the reference kept by Init is empty.
MultiplayerManager* LevelMultiplayer::Manager() const {
  if (MultiplayerManager* m = cachedMultiplayerManager.get()) return m;
  return MultiplayerManager::InstanceIfExist();
}

// The main player's fighter is characterFirst on both devices and the secondary player's is
// characterSecond; only the meaning of local and enemy changes with the role.
Character* LevelMultiplayer::LocalPlayerCharacter() const {
  return IsMultiplayerSecondaryPlayer ? characterSecond.get() : characterFirst.get();
}
Character* LevelMultiplayer::EnemyCharacter() const {
  return IsMultiplayerSecondaryPlayer ? characterFirst.get() : characterSecond.get();
}
bool LevelMultiplayer::IsLeft(const CharacterBase& fighter) const {
  // Compared by address as CharacterBase, the type the callers hold. Any fighter other than
  // characterFirst counts as the right one.
  return &fighter == static_cast<const CharacterBase*>(characterFirst.get());
}

bool LevelMultiplayer::IsLocalTurn() const {
  const Character* active = activeCharacter.get();
  // With no active fighter this is false, so nothing is sent or dragged as a local turn.
  return active && active == LocalPlayerCharacter();
}

std::optional<FloorSettings> LevelMultiplayer::MultiplayerFloorSetings() const {
  return CurrentFloorSettings(MatchesForFloorSettings());
}

float LevelMultiplayer::GenerateLeftCharacterXPosition() {
  return random.Range(leftCharacterPositionLeftBorder, leftCharacterPositionRightBorder);
}
float LevelMultiplayer::GenerateRightCharacterXPosition(float leftX) {
  // The right x is measured from the left one, so the left must be drawn first. With leftX 3 and
  // distances 10 and 20, the draw runs from 13 to 23.
  return random.Range(leftX + minEnemySpotDistance, leftX + maxEnemySpotDistance);
}

void LevelMultiplayer::IncreaseTurnCountTemporally(float duration) {
  // The count goes up at once and the same 1 is taken back after the duration, so the two calls
  // must stay a pair.
  TurnActionsChangeCount(1);
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] { TurnActionsChangeCount(-1); }),
                                             duration);
}

WeaponParams LevelMultiplayer::PoseOf(const WeaponGeneral& weapon) {
  const engine::Transform* t = weapon.transform();
  return {t->position(), t->rotation().eulerAngles()};
}

void LevelMultiplayer::Refuse(const char* what) {
  ++refusals;
  // Refusals 1 to 20 are logged, 21 to 99 only counted, then 100, 200 and so on are logged, so a
  // stream of bad messages cannot flood the log.
  if (refusals <= kRefusalsLoggedInFull || refusals % kRefusalLogInterval == 0)
    engine::Log::Error("[LevelMultiplayer] dropped a received message (", refusals, " so far): ", what);
}

// --- set-up ---

void LevelMultiplayer::Init(GameManager* game, ObjectsSpawner* spawner, CameraController* camera,
                            LocationsManager* locations) {
  MultiplayerManager* manager = MultiplayerManager::InstanceIfExist();
  cachedMultiplayerManager = manager;
  if (manager) {
    agreed = manager->MatchSettings();
    IsMultiplayerSecondaryPlayer = !manager->IsMainPlayer();
    cachedTurnTimerDuration = manager->TurnTimerDuration();
    cachedTurnTimerFinishHimDuration = manager->FinishHimTimerDuration();
    Seed(SeedOf(agreed.levelSettings));
  } else {
    engine::Log::Error("[LevelMultiplayer] no online match manager: the match plays as the main player");
  }
  isForcedSwitchPlayersEnabled = true;
  ClientReceivedCollideMessage = false;
  // The role, the agreed settings and the seed are in place before the base set-up, so whatever it
  // asks of this class, such as floor, positions or random draws, already gets the online answers.
  Level::Init(game, spawner, camera, locations);
  if (Character* enemy = EnemyCharacter()) enemy->IsMultiplayerEnemy = true;
  // On the secondary device the player's own fighter sits in the spawner's second slot, so its ID
  // is saved for RestoreMenuSelection. The fighters' colliders go off because hits arrive as
  // messages there.
  if (IsMultiplayerSecondaryPlayer) {
    if (spawner) MultiplayerManager::SaveSelectionToRestore(spawner->SecondSelectedCharacterID());
    for (Character* fighter : {characterFirst.get(), characterSecond.get()})
      if (fighter) fighter->SetCollidersEnabled(false, true);
  }
}

std::optional<FloorSettings> LevelMultiplayer::CurrentFloorSettings(int duelsCount) const {
  // An agreed floor wins over the one worked out from the number of duels; duelsCount matters only
  // when none was agreed.
  if (const std::optional<FloorSettings>& agreedFloor = agreed.levelSettings.floorSettings)
    return agreedFloor->Sanitized();
  return Level::CurrentFloorSettings(duelsCount);
}

std::optional<LocationType> LevelMultiplayer::OnlineLocationType() const {
  // LocationType::None stands for no agreement and becomes an empty optional, so callers need not
  // know that value.
  if (agreed.levelSettings.locationType == LocationType::None) return std::nullopt;
  return agreed.levelSettings.locationType;
}

const std::vector<engine::Vector2>* LevelMultiplayer::OnlineFloorHeights() const {
  // The pointer leads into this level's own settings, so it must not be kept longer than the
  // level. Null means that no heights were agreed.
  return agreed.levelSettings.floorHeights.empty() ? nullptr : &agreed.levelSettings.floorHeights;
}

// The ground under the agreed x (what the floor's position for the range [x, x] comes to).
engine::Vector3 LevelMultiplayer::LeftArcherPosition() {
  const float x = agreed.levelSettings.leftCharacterXPosition;
  const Location* field = location.get();
  // Without a location the fighter still gets its agreed x, at height 0.
  return field ? field->GetPositionOnFloor(x) : engine::Vector3{x, 0, 0};
}

engine::Vector3 LevelMultiplayer::RightArcherPosition() {
  const float x = agreed.levelSettings.rightCharacterXPosition;
  const Location* field = location.get();
  return field ? field->GetPositionOnFloor(x) : engine::Vector3{x, 0, 0};
}

// --- the turn ---

void LevelMultiplayer::ReleaseWeapon() {
  Level::ReleaseWeapon();
  isActiveForcedSwitchPlayerTimer = false;
  // OnAimReceived also releases through this method on the opponent's turn. Without this check the
  // opponent's throw would be sent back to them as a new one.
  if (!IsLocalTurn()) return;
  if (const WeaponGeneral* weapon = currentWeapon.get())
    OnWeaponShoot.Invoke(weapon->EmissionAngle(), weapon->StartVelocity());
}

void LevelMultiplayer::OnCharacterDead(Character* character) {
  Level::OnCharacterDead(character);
  // The timer is hidden only while the local fighter still has health; its own death raises no
  // request.
  if (const Character* local = LocalPlayerCharacter(); local && local->Health() > 0)
    OnTurnTimerHideRequested.Invoke();
}

void LevelMultiplayer::EnableDragging() {
  // Only the local player's fighter is dragged here, whichever side it stands on.
  isDraggingEnabled = IsLocalTurn();
  if (LevelAimer* aimer = arrowDragger.get(); aimer && isDraggingEnabled) aimer->SetDraggingEnabled(true);
}

void LevelMultiplayer::WeaponWasActivatedByTap(WeaponGeneral* weapon) {
  // OnTapReceived turns this flag off while it replays the opponent's tap, so the replay is not
  // announced as a tap made here.
  if (!isActivationMessageEnabled || !weapon) return;
  OnWeaponTapActivation.Invoke(MultiplayerManager::CreateWeaponActivationMessage(PoseOf(*weapon), 0));
}

void LevelMultiplayer::UpdateLevelWithForcedSwitchPlayer(float deltaTime, float timerDuration) {
  turnTimer += deltaTime;
  // Listeners get the share left and the seconds left. With 10 s allowed and 4 s gone that is 0.6
  // and 6; at 10.5 s the share is held at 0 while the seconds go to -0.5. A duration of 0 or less
  // gives a share of 0 and avoids the division.
  OnTurnTimerFill.Invoke(
      timerDuration > 0 ? std::clamp((timerDuration - turnTimer) / timerDuration, 0.0f, 1.0f) : 0,
      timerDuration - turnTimer);
  // Only strictly over time, and only where the match is simulated.
  if (IsMultiplayerSecondaryPlayer || !(turnTimer > timerDuration)) return;
  // The secondary device runs the same clock for display only and gets here through the message
  // sent below, so a small difference between the clocks cannot switch the turn twice.
  SwitchCharacter();
  OnSwitchCharacter.Invoke(MultiplayerManager::CreateSwitchCharacterMessage(0));
}

// The one path for a forced switch on both devices: the main player's when time runs out, the
// secondary player's when the message comes. A step added here therefore runs on both.
void LevelMultiplayer::SwitchCharacter() {
  wasWeaponCreated = false;
  if (LevelAimer* aimer = arrowDragger.get()) aimer->CancelTouch();
  if (Character* active = activeCharacter.get()) {
    active->TimeOutWithPrepareShooting();
    // As a turn's end does: whoever becomes active next begins its turn anew (a fallen fighter
    // then takes its finish-him state on both devices).
    active->set_IsActive(false);
  }
  isDraggingEnabled = false;
  // The active fighter changes before positions, camera and the turn's objects are set up, since
  // those belong to the new turn. The clock restarts from 0 last.
  SwitchActiveArcher();
  UpdateArcherPosition();
  UpdateCameraPosition();
  CreateObjectsForTurn();
  turnTimer = 0;
  isActiveForcedSwitchPlayerTimer = false;
  // The flag covers one turn, so the next one starts with no hit reported yet.
  if (IsMultiplayerSecondaryPlayer) ClientReceivedCollideMessage = false;
}

void LevelMultiplayer::NextTurn(bool switchArcher) {
  // The secondary player's switch arrives as the main player's message.
  if (IsMultiplayerSecondaryPlayer && switchArcher) return;
  Level::NextTurn(switchArcher);
  if (switchArcher) OnSwitchCharacter.Invoke(MultiplayerManager::CreateSwitchCharacterMessage(0));
}

void LevelMultiplayer::RestoreMenuSelection() {
  if (isSelectionRestored) return;
  // Set before the role check, because EndLevel and OnDestroy both call this and the work must be
  // done once.
  isSelectionRestored = true;
  if (!IsMultiplayerSecondaryPlayer) return;
  ObjectsSpawner* spawner = objectsSpawner.get();
  if (!spawner) return;
  // During the match the player's own fighter was in the second slot. It is looked up by product
  // ID among the available characters and put back into the first; if no ID matches, the first
  // slot stays as it is.
  const std::string own = spawner->SecondSelectedCharacterID();
  if (ShopManager* shop = ShopManager::InstanceIfExist())
    for (const ShopItemCharacter* character : shop->AvailableCharacters())
      if (character && character->ProductID() == own) {
        spawner->SetFirstSelectedCharacter(character);
        break;
      }
  MultiplayerManager::ClearSavedSelection();
}

void LevelMultiplayer::EndLevel(Character* loser) {
  // Restored before the base ends the match, so anything that follows already sees the player's
  // own choice.
  RestoreMenuSelection();
  Level::EndLevel(loser);
}

// --- what the main player's actors tell ---

void LevelMultiplayer::WeaponAiming(const WeaponGeneral& weapon) {
  // The opponent's aim is replayed on this device too, so only the local turn is reported;
  // otherwise it could echo back.
  if (IsLocalTurn()) OnWeaponAiming.Invoke(weapon.EmissionAngle(), weapon.StartVelocity());
}

void LevelMultiplayer::ApplyCharacterRagdoll(const CharacterBase& fighter) {
  if (IsMultiplayerSecondaryPlayer) return;
  OnRagdollApply.Invoke(MultiplayerManager::CreateRagdollApplyMessage(IsLeft(fighter), 0));
}

void LevelMultiplayer::WeaponCollideCharacter(const CharacterBase& fighter, int weaponColliderIndex,
                                              int characterColliderIndex, bool isDriveIntoLegs) {
  const WeaponGeneral* weapon = currentWeapon.get();
  // The message carries the weapon's pose at the moment of the hit, so without a current weapon
  // there is nothing to send.
  if (IsMultiplayerSecondaryPlayer || !weapon) return;
  OnWeaponCollideCharacter.Invoke(MultiplayerManager::CreateWeaponCollideCharacterMessage(
      PoseOf(*weapon), weaponColliderIndex, characterColliderIndex, isDriveIntoLegs, IsLeft(fighter), 0));
}

void LevelMultiplayer::ObjectsWasEmitted(const std::vector<EmissionSettings>& settings,
                                         const std::vector<int>* picks) {
  if (IsMultiplayerSecondaryPlayer) return;
  OnObjectsEmitted.Invoke(MultiplayerManager::CreateEmissionSettingsMessage(settings, 0, picks));
}

void LevelMultiplayer::HealthChanged(const CharacterBase& fighter, float health) {
  if (!IsMultiplayerSecondaryPlayer) OnHealthChanged.Invoke(health, IsLeft(fighter));
}

void LevelMultiplayer::CharacterWasRestored(const CharacterBase& fighter, float x) {
  if (IsMultiplayerSecondaryPlayer) return;
  OnRagdollRestore.Invoke(MultiplayerManager::CreateRagdollRestoreMessage(x, IsLeft(fighter), 0));
}

void LevelMultiplayer::RagdollPositionChanged(const CharacterBase& fighter,
                                              const std::vector<engine::Vector3>& positions,
                                              const std::vector<engine::Vector3>& rotations) {
  // Poses stop once the main battle is finished, even if the bodies still move.
  if (IsMultiplayerSecondaryPlayer || IsMainBattleFinished()) return;
  RagdollParams params{positions, rotations, IsLeft(fighter)};
  OnRagdollPositionChanged.Invoke(MultiplayerManager::CreateRagdollTransformMessage(params, 0));
}

void LevelMultiplayer::StoreEmittedObjectsTemplates(const std::vector<engine::TemplateRef>& templates) {
  // The emission message carries settings but no templates, so the secondary device keeps its own
  // list until OnEmissionReceived uses it up.
  if (IsMultiplayerSecondaryPlayer) LastEmittedObjectsTemplates = templates;
}

// --- what the other device tells ---

void LevelMultiplayer::OnAimReceived(float angle, float velocity, bool release) {
  Character* active = activeCharacter.get();
  if (!active || IsLocalTurn()) return Refuse("an aim on the local player's turn");
  // isWeaponReleased also stops a repeated shoot message from throwing the same weapon again.
  if (!currentWeapon.get() || isWeaponReleased) return Refuse("an aim without a weapon in hand");
  if (!release) active->UserAimingActionDetected();
  // The final angle and velocity are set before the release, so the throw starts from the values
  // in this message and not from the last aiming step.
  active->SetCurrentAngleAndVelocity(ShootingInfo(angle, velocity, ShootType::None, false), 1, false);
  if (release) ReleaseWeapon();
}

void LevelMultiplayer::OnTapReceived(const M::MultiplayerMessageWeaponParams& message) {
  WeaponGeneral* weapon = currentWeapon.get();
  if (!weapon) return;  // nothing to activate: ignored
  if (IsLocalTurn()) return Refuse("a tap on the local player's turn");
  isActivationMessageEnabled = false;
  // The weapon is first moved to the sender's pose and activates only if it accepts that pose, so
  // both devices activate it from the same place.
  if (weapon->ForceWeaponParams(message.weaponParams)) weapon->MultiplayerActivate();
  isActivationMessageEnabled = true;
}

void LevelMultiplayer::OnRestoreReceived(const M::MultiplayerMessageRagdollRestore& message) {
  if (Character* fighter = Side(message.isLeftCharacter)) fighter->ForceRestore(message.restoreXPosition);
}

void LevelMultiplayer::OnSwitchReceived() {
  if (!IsMultiplayerSecondaryPlayer) return Refuse("a switch sent to the main player");
  // A switch can still be on its way when the match ends here, for example after a disconnect; it
  // must not start another turn.
  if (isLevelFinished) return Refuse("a switch after the end of the match");
  SwitchCharacter();
}

void LevelMultiplayer::OnPoseReceived(const M::MultiplayerMessageRagdollTransform& message) {
  if (!IsMultiplayerSecondaryPlayer) return Refuse("a ragdoll pose sent to the main player");
  if (Character* fighter = Side(message.ragdollParams.isLeftCharacter))
    fighter->ForceRagdollTransform(message.ragdollParams.ragdollPositions,
                                   message.ragdollParams.ragdollRotations);
}

void LevelMultiplayer::OnRagdollApplyReceived(const M::MultiplayerMessageRagdollApply& message) {
  if (!IsMultiplayerSecondaryPlayer) return Refuse("a ragdoll sent to the main player");
  if (Character* fighter = Side(message.isLeftCharacter)) fighter->ApplyCharacterRagdoll(false);
  // Marks that the main player's word on this turn's hit has arrived. A ragdoll message sets it in
  // any case, a collision only when the weapon accepts it.
  ClientReceivedCollideMessage = true;
}

void LevelMultiplayer::OnCollideReceived(const M::MultiplayerMessageWeaponCollideCharacter& message) {
  WeaponGeneral* weapon = currentWeapon.get();
  if (!IsMultiplayerSecondaryPlayer) return Refuse("a hit sent to the main player");
  if (!weapon) return;
  if (weapon->ForceWeaponCollide(message.weaponParams, message.weaponColliderIndex,
                                 message.characterColliderIndex, message.isDriveIntoLegs,
                                 Side(message.isLeftCharacter)))
    ClientReceivedCollideMessage = true;
}

void LevelMultiplayer::OnEmissionReceived(const M::MultiplayerMessageEmissionSettings& message) {
  if (!IsMultiplayerSecondaryPlayer) return Refuse("emissions sent to the main player");
  std::vector<engine::TemplateRef> templates;
  if (LastEmittedObjectsTemplates && !LastEmittedObjectsTemplates->empty()) {
    templates = *LastEmittedObjectsTemplates;
  } else if (WeaponGeneral* weapon = currentWeapon.get()) {
    if (const Emission* emission = weapon->GetComponentInChildren<Emission>(true))
      templates = emission->EmittedObjectsTemplates();
  }
  // The list serves one message. It is cleared before the checks below, so a refused message uses
  // it up as well and cannot lend it to the next emission.
  LastEmittedObjectsTemplates.reset();
  if (templates.empty()) return;
  // Templates and settings belong together one to one, so 3 templates with 2 settings are refused
  // as a whole instead of being spawned in part.
  if (templates.size() != message.emissionSettings.size()) return Refuse("emissions of another count");
  if (const auto& picks = message.trashCanEmissionObjectsNumbers) {
    // The trash can's replay is a method of a component, so a short-lived object carries that
    // component and is destroyed when the call is done. The picks say which objects the main
    // player's can threw.
    engine::GameObject* replay = engine::GameObject::Create("TrashCanReplay", transform());
    auto* can = replay->AddComponent<EmissionTrashCan>();
    can->CreateEmittedTrashCanObjects(this, templates, message.emissionSettings, &*picks);
    engine::Object::Destroy(replay);
  } else {
    Emission::CreateEmittedObjects(this, templates, message.emissionSettings);
  }
}

void LevelMultiplayer::OnHealthReceived(float health, bool isLeft) {
  if (!IsMultiplayerSecondaryPlayer) return Refuse("a health sent to the main player");
  if (Character* fighter = Side(isLeft)) fighter->ForceHealth(health);
}

void LevelMultiplayer::OnDisconnected(bool isLocalPlayerDisconnected) {
  if (isLevelFinished) return;
  // Set at once, so a second disconnect report is ignored while the popup is still open.
  isLevelFinished = true;
  Character* local = LocalPlayerCharacter();
  Character* enemy = EnemyCharacter();
  // The side that lost its connection loses, unless the other fighter is already down. If the
  // local player drops while the enemy has 0 health, the enemy loses; with both alive, the local
  // player does.
  if (isLocalPlayerDisconnected) {
    loseCharacter = enemy && enemy->Health() <= 0 ? enemy : local;
  } else {
    loseCharacter = local && local->Health() <= 0 ? local : enemy;
  }
  OnMatchInterrupted.Invoke(isLocalPlayerDisconnected);
  // The player is told, and the match ends when that popup goes; with nothing to tell it by, the
  // match ends at once.
  GUIPopupManager* popups = GUIPopupManager::InstanceIfExist();
  if (popups) popups->HideActivePopup(true);
  GUIPopup* told =
      popups ? popups->ShowPopup(
                   isLocalPlayerDisconnected ? PopupType::NoInternet : PopupType::NoInternetOpponent, true)
             : nullptr;
  if (!told) {
    NoInternetPopup_OnPopupHide();
    return;
  }
  // The popup can outlive the level, so its handler holds a Ref and does nothing if the level is
  // gone.
  engine::Ref<LevelMultiplayer> self(this);
  popupHide = told->OnPopupHide.Add([self](GUIPopup*) {
    if (LevelMultiplayer* level = self.get()) {
      level->popupHide.Reset();  // detached first
      level->NoInternetPopup_OnPopupHide();
    }
  });
}

void LevelMultiplayer::NoInternetPopup_OnPopupHide() {
  // The end can be asked for directly or by the popup, but it runs once.
  if (isEndedAfterDisconnect) return;
  isEndedAfterDisconnect = true;
  EndLevel(loseCharacter.get());
}

// --- lifecycle ---

void LevelMultiplayer::OnEnable() {
  Level::OnEnable();
  using MM = MultiplayerManager;
  // Aiming and shooting share one handler; the last argument tells whether the weapon is let go.
  // All these handlers hold a plain pointer to this level, so received must be cleared before it
  // goes away.
  received += MM::OnWeaponAimingReceived.Add([this](float a, float v) { OnAimReceived(a, v, false); });
  received += MM::OnWeaponShootReceived.Add([this](float a, float v) { OnAimReceived(a, v, true); });
  received += MM::OnWeaponTapActivationReceived.Add([this](const auto& m) { OnTapReceived(m); });
  received += MM::OnRagdollRestoreReceived.Add([this](const auto& m) { OnRestoreReceived(m); });
  received += MM::OnSwitchCharacterReceived.Add([this](const auto&) { OnSwitchReceived(); });
  received += MM::OnRagdollPositionsReceived.Add([this](const auto& m) { OnPoseReceived(m); });
  received += MM::OnRagdollApplyReceived.Add([this](const auto& m) { OnRagdollApplyReceived(m); });
  received += MM::OnWeaponCollideCharacterReceived.Add([this](const auto& m) { OnCollideReceived(m); });
  received += MM::OnEmissionSettingsReceived.Add([this](const auto& m) { OnEmissionReceived(m); });
  received += MM::OnHealthMessageReceived.Add([this](float h, bool left) { OnHealthReceived(h, left); });
  received += MM::OnPlayerDisconnected.Add([this](bool local) { OnDisconnected(local); });
}

void LevelMultiplayer::OnDisable() {
  received.Clear();
  Level::OnDisable();
}

void LevelMultiplayer::OnDestroy() {
  received.Clear();
  // Covers a match that is torn down without reaching EndLevel; after a normal end this call does
  // nothing.
  RestoreMenuSelection();
  Level::OnDestroy();
}
