#include "match/Level.h"

#include <algorithm>

#include "combat/Character.h"
#include "combat/CharacterDamageHandler.h"
#include "combat/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/core/ArrayExtention.h"
#include "foundation/core/Scheduler.h"
#include "match/CameraController.h"

namespace {
constexpr float kTurnEndDelay = 0.5f;
constexpr float kBoundsMargin = 600;
constexpr float kWinnerDelay = 1.5f;
constexpr float kEndLevelDelay = 5;
}  // namespace

Character* Level::InactiveArcher() const {
  return activeCharacter.get() == characterFirst.get() ? characterSecond.get() : characterFirst.get();
}

Character* Level::AnotherCharacter(const Character* character) const {
  return character == characterFirst.get() ? characterSecond.get() : characterFirst.get();
}

bool Level::IsMainBattleFinished() const {
  const Character* first = characterFirst.get();
  const Character* second = characterSecond.get();
  return (first && first->IsFinishHim()) || (second && second->IsFinishHim()) || isLevelFinished;
}

engine::Vector2 Level::DefaultCameraPositionForCharacter(const CharacterBase& character) const {
  const engine::Transform* body = character.BodyTransform();
  const engine::Vector3 p = body ? body->position() : character.transform()->position();
  return engine::Vector2(p.x, p.y) + CharacterOffset();
}

Level::WeaponUnfollowBounds Level::WeaponTargetUnfollowBounds() const {
  const Character* first = characterFirst.get();
  const Character* second = characterSecond.get();
  if (!first && !second) return {};
  const float a = (first ? first : second)->transform()->position().x;
  const float b = (second ? second : first)->transform()->position().x;
  return {std::min(a, b) - weaponDeactivationDistance, std::max(a, b) + weaponDeactivationDistance};
}

engine::Rect Level::Bounds() const {
  const WeaponUnfollowBounds range = WeaponTargetUnfollowBounds();
  return engine::Rect::MinMaxRect(range.min - kBoundsMargin, weaponLimitLow, range.max + kBoundsMargin,
                                  weaponLimitHigh);
}

// --- open turn actions ---

void Level::TurnActionsChangeCount(int exchangeCount) {
  if (!isForceTurnsChangeDisabled || exchangeCount == 0) return;
  turnActiveActions += exchangeCount;
  if (turnActiveActions == 0 && isWeaponReleased) TurnFinished(kTurnEndDelay);
}

void Level::set_TurnActiveActions(int value) {
  if (value == turnActiveActions) return;
  turnActiveActions = value;
  if (value == 0) {
    ++turnActionsGeneration;
    if (isWeaponReleased) TurnFinished(kTurnEndDelay);
  }
}

int Level::OpenTurnAction() {
  TurnActionsChangeCount(+1);
  return turnActionsGeneration;
}

void Level::CloseTurnAction(int generation) {
  if (generation != turnActionsGeneration) return;
  TurnActionsChangeCount(-1);
}

void Level::TurnFinished(float delay) {
  if (isLevelFinished || isNextTurnScheduled) return;
  const Character* active = activeCharacter.get();
  if (active && active->IsSuicide()) delay = kSuicideTurnDelay;
  isNextTurnScheduled = true;
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] {
                                               isNextTurnScheduled = false;
                                               NextTurn(isTurnable);
                                             }),
                                             delay);
}

// --- the turn loop ---

void Level::UpdateLevel(float deltaTime) {
  if (Character* first = characterFirst.get()) first->UpdateCharacter(deltaTime);
  if (Character* second = characterSecond.get()) second->UpdateCharacter(deltaTime);
  UpdateWeapons(deltaTime);

  if (isWeaponReleased) {
    activeTurnTimeoutTimer += deltaTime;
    if (activeTurnTimeoutTimer > maxActiveTurnTime && turnActiveActions != 0) set_TurnActiveActions(0);
  }
}

void Level::NextTurn(bool switchArcher) {
  turnTimer = 0;
  wasWeaponCreated = false;
  // The turn passes: whoever becomes active next begins its turn anew.
  if (Character* active = activeCharacter.get()) active->set_IsActive(false);
  if (switchArcher) {
    SwitchActiveArcher();
  } else if (Character* active = activeCharacter.get()) {
    active->SetCollidersEnabled(false, false);
  }
  UpdateArcherPosition();
  UpdateCameraPosition();
}

void Level::SwitchActiveArcher() {
  Character* first = characterFirst.get();
  Character* second = characterSecond.get();
  int player = 1;
  if (activeCharacter.get() == first && first) {
    if (second) {
      activeCharacter = second;
      second->SetCollidersEnabled(false, false);
      first->SetCollidersEnabled(true, false);
      player = 2;
    }
  } else if (first) {
    activeCharacter = first;
    first->SetCollidersEnabled(false, false);
    if (second) second->SetCollidersEnabled(true, false);
  }
  OnPlayerChanged.Invoke(player);
}

void Level::UpdateArcherPosition() {
  if (Character* active = activeCharacter.get()) {
    const engine::Vector3 p = active->transform()->position();
    active->UpdatePosition({p.x, p.y, 0});
  }
}

void Level::UpdateCameraPosition() {
  // The turn's weapon and the camera's move to the shooter join here with the spawner and the
  // camera's tweens; until then the turn starts at once.
  UpdateCameraFinished();
}

void Level::UpdateCameraFinished() {
  if (isLevelFinished) return;
  Character* active = activeCharacter.get();
  if (!active) return;
  if (active->IsFinishHim()) {
    active->KillCharacter();
    return;
  }
  if (!wasWeaponCreated) {
    wasWeaponCreated = true;
    isWeaponReleased = false;
    active->set_IsActive(true);
  }
  isActiveForcedSwitchPlayerTimer = true;
}

void Level::WeaponAlreadyReleased() { isWeaponReleased = true; }

// --- the weapons of the match ---

void Level::UpdateWeapons(float deltaTime) {
  // Newest first; a weapon may queue its own removal (or another's) while it is updated.
  const std::vector<engine::Ref<WeaponGeneral>> stepped(weapons.rbegin(), weapons.rend());
  for (const engine::Ref<WeaponGeneral>& ref : stepped)
    if (WeaponGeneral* weapon = ref.get()) weapon->UpdateWeapon(deltaTime);

  std::vector<engine::Ref<WeaponGeneral>> removed;
  removed.swap(removedWeapons);
  for (const engine::Ref<WeaponGeneral>& ref : removed) {
    WeaponGeneral* weapon = ref.get();
    std::erase_if(weapons,
                  [&](const engine::Ref<WeaponGeneral>& w) { return w.get() == weapon || !w.get(); });
    if (!weapon) continue;
    for (Character* fighter : {characterFirst.get(), characterSecond.get()})
      if (fighter) fighter->RemoveDriveIntoWeapon(weapon);
    engine::Object::Destroy(weapon->gameObject());
  }
}

WeaponGeneral* Level::CreateWeapon(const engine::TemplateRef& weaponTemplate) {
  Character* shooter = activeCharacter.get();
  if (!weaponTemplate || !shooter) return nullptr;
  engine::GameObject* object = engine::Instantiate(weaponTemplate);
  WeaponGeneral* weapon = object ? object->GetComponent<WeaponGeneral>() : nullptr;
  if (!weapon) {
    engine::Log::Error("Level: the weapon template ", weaponTemplate->name, " holds no weapon");
    if (object) engine::Object::Destroy(object);
    return nullptr;
  }
  const engine::Ref<engine::Transform>& anchorRef = weapon->LaunchType() == WeaponLaunchType::Bow
                                                        ? shooter->arrowAnchorTransform
                                                        : shooter->handAnchorTransform;
  engine::Transform* anchor = anchorRef.get() ? anchorRef.get() : shooter->transform();
  if (anchorRef.get()) anchor->set_localEulerAngles({0, 0, weapon->BoneAngle()});
  engine::Transform* t = weapon->transform();
  t->SetParent(anchor, false);
  t->set_localPosition({weapon->AnchorPointOffset().x, weapon->AnchorPointOffset().y, 0});
  t->set_localRotation(engine::Quaternion::identity());
  t->set_localScale({1, 1, 1});
  weapon->Init(this);
  weapons.emplace_back(weapon);
  currentWeapon = weapon;
  // The match keeps at most its cache of weapons: the oldest go first.
  const int excess = static_cast<int>(weapons.size()) - std::max(weaponsCacheSize, 1);
  for (int i = 0; i < excess; ++i)
    if (WeaponGeneral* old = weapons[static_cast<size_t>(i)].get()) old->Remove();
  return weapon;
}

void Level::AddEmittedWeapon(WeaponGeneral* weapon) {
  if (!weapon) return;
  if (engine::Transform* node = weaponsTransform.get()) weapon->transform()->SetParent(node, true);
  weapon->Init(this);
  weapon->set_IsEmittedWeapon(true);
  weapons.emplace_back(weapon);
}

void Level::RemoveWeapon(WeaponGeneral* weapon) {
  if (!weapon) return;
  for (const engine::Ref<WeaponGeneral>& queued : removedWeapons)
    if (queued.get() == weapon) return;
  removedWeapons.emplace_back(weapon);
}

void Level::ReleaseWeapon() {
  activeTurnTimeoutTimer = 0;
  if (Character* active = activeCharacter.get()) active->PlayReleaseAnimation();
}

void Level::WeaponShoot(WeaponGeneral* weapon, Character* /*shooter*/) {
  if (!weapon) return;
  weapon->transform()->SetParent(weaponsTransform.get() ? weaponsTransform.get() : transform(), true);
}

void Level::WeaponCollidedWithObject(const engine::GameObject* object) {
  Character* active = activeCharacter.get();
  const Character* inactive = InactiveArcher();
  if (!active || !inactive || !IsCharacterOnScreen(*active) || object == inactive->gameObject()) return;
  if (CharacterAnimationCache* animations = active->AnimationChache())
    animations->SetAnimation(CharacterAnimationType::EmoteAnger, 30, CharacterAnimationType::None);
}

bool Level::IsCharacterOnScreen(const Character& character) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::Vector3 p = camera->WorldToViewportPoint(character.transform()->position());
  return p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1;
}

void Level::IncreaseShotStatisticsForBodyType(BodyPartsHelper::BodyPartsType type) {
  if (type == BodyPartsHelper::BodyPartsType::BodyPartsTypeBody) ++bodyShotsStatistics.bodyShots;
  if (type == BodyPartsHelper::BodyPartsType::BodyPartsTypeHead) ++bodyShotsStatistics.headShots;
}

void Level::Explode(const ExplosionInfo& info) {
  for (Character* fighter : {InactiveArcher(), ActiveCharacter()}) {
    if (fighter && !fighter->IsInvincible() && fighter->IsAffectedInRadius(info.position, info.radius))
      fighter->ApplyExlosionForce(info);
  }
}

void Level::ApplyPeriodicalDamage(const PeriodicalDamageInfo& info) {
  if (!isWeaponReleased) return;
  const int ragdollLayer = engine::LayerMask::NameToLayer(CharacterBase::kCharacterPartsLayer);
  for (Character* fighter : {InactiveArcher(), ActiveCharacter()}) {
    if (!fighter || fighter->IsInvincible()) continue;
    std::vector<engine::Collider*> parts;
    for (const engine::Ref<engine::Collider>& c : fighter->AffectedObjects(info.position, info.radius))
      if (engine::Collider* collider = c.get(); collider && collider->gameObject()->layer() != ragdollLayer)
        parts.push_back(collider);
    if (parts.empty()) continue;
    if (CharacterDamageHandler* handler = fighter->DamageHandler())
      handler->ApplyPeriodicalDamage(info, ArrayExtention::RandomObject(parts));
  }
}

void Level::OnCharacterDead(Character* character) {
  // The match ends once, whatever reports a death after the first.
  if (isLevelFinished) return;
  isLevelFinished = true;
  if (const Character* active = activeCharacter.get();
      active && (active->IsAI() || active->IsMultiplayerEnemy))
    SwitchActiveArcher();
  engine::Ref<Character> winner(AnotherCharacter(character));
  engine::Ref<Character> loser(character);
  Scheduler* scheduler = Scheduler::Instance();
  scheduler->CallMethodWithDelay(this, SchedulerMethod([this, winner] {
                                   Character* w = winner.get();
                                   if (!w) return;
                                   w->PlayHappyAnimation();
                                   if (CameraController* camera = cameraController.get()) {
                                     const engine::Vector2 p = DefaultCameraPositionForCharacter(*w);
                                     camera->TweenMoveToPosition(p, cameraMoveToWinnerDuration);
                                   }
                                 }),
                                 kWinnerDelay);
  scheduler->CallMethodWithDelay(this, SchedulerMethod([this, loser] { EndLevel(loser.get()); }),
                                 kEndLevelDelay);
}

void Level::EndLevel(Character* /*loseCharacter*/) {
  // The statistics, achievements and the result screen of the match's end come with the modes.
}

// --- first bodies of the mode slots ---
int Level::MatchesForFloorSettings() const { return 0; }
void Level::Init(GameManager*, ObjectsSpawner*, CameraController*, LocationsManager*) {}
void Level::EnableDragging() { isDraggingEnabled = ActiveCharacter() == CharacterFirst(); }
void Level::UnfollowWeaponWithVelocity(engine::Vector2, float) { cameraTargetWeapon.reset(); }
void Level::SetWeapon(WeaponType, int) {}
void Level::WeaponWasActivatedByTap(WeaponGeneral*) {}
void Level::UpdateLevelWithForcedSwitchPlayer(float deltaTime, float) { turnTimer += deltaTime; }
void Level::CreateObjectsForTurn() {}
std::optional<FloorSettings> Level::CurrentFloorSettings(int) const { return std::nullopt; }
WeaponType Level::CreateWeapon(WeaponType type) { return type; }
WeaponType Level::CurrentWeaponType() { return WeaponType::None; }
CharacterBase* Level::CreateBaseCharacter(bool, int, float) { return nullptr; }
engine::Vector3 Level::LeftArcherPosition() { return {}; }
engine::Vector3 Level::RightArcherPosition() { return {}; }
engine::Vector2 Level::CharacterPosition() const { return {}; }
void Level::IncreaseScore(int) {}
Character* Level::CreateCharacter(bool, int) { return nullptr; }
engine::Vector2 Level::CharacterOffset() const { return cameraSettings.characterOffset; }
void Level::NavigateToCharacter(const CharacterBase&, float, const engine::AnimationCurve*) {}
void Level::SetVolumeForSound(const std::string&, float) {}
void Level::AddEmittedObject(LevelEmittedObject*) {}
void Level::RemoveEmittedObject(LevelEmittedObject*) {}
void Level::ForceEmittedObjectsCollidersDisable() {}
void Level::RefreshDistanceMark() {}
void Level::RemoveLevel() {}
void Level::ShowResultScreen(Character* loser) { lostCharacter = loser; }
int Level::HammingWeight(long long value) {
  int n = 0;
  for (; value > 0; value >>= 1) n += static_cast<int>(value & 1);
  return n;
}
void Level::Seed(std::uint32_t seed) { random.Seed(seed); }
void Level::OnDestroy() {}
void Level::SetCameraTargetWeapon(WeaponGeneral* weapon) { cameraTargetWeapon = weapon; }
