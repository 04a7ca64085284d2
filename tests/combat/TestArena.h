// A small arena for the duel's actors: two fighters, a flat floor at y 0, a camera that records
// what it is asked, and the fighters and the pieces in play stepped each physics step (the
// fighters, then the weapons newest first, then the emitted pieces). It keeps
// the turn's open actions and records the rest of what the actors tell the match (turn ends,
// deaths, releases), so a fighter test needs no match controller, game manager, HUD or profile.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "FighterBench.h"
#include "combat/Arena.h"
#include "combat/ArenaCamera.h"
#include "combat/ArenaFloor.h"
#include "combat/ArenaGround.h"
#include "combat/fighter/Character.h"
#include "combat/fighter/CharacterDamageHandler.h"
#include "combat/weapon/LevelEmittedObject.h"
#include "combat/weapon/WeaponGeneral.h"
#include "combat/weapon/WeaponLaunchType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace fighter_test {

// Flat ground at y 0 everywhere, with no steps.
class FlatFloor : public ArenaFloor {
 public:
  engine::Vector3 GetPositionOnFloor(float x) const override { return {x, 0, 0}; }
  std::vector<float> GetFloorHeightsForRange(float /*start*/, float /*end*/) const override { return {}; }
  std::vector<engine::Vector3> GetHighChangePositionsForRange(float /*start*/, float /*end*/) const override {
    return {};
  }
};

// A flat piece of terrain: takes every weapon, takes no damage, its surface the object's height.
class FlatGround : public ArenaGround {
 public:
  FloorPartType Type() const override { return FloorPartType::None; }
  engine::Vector3 GroundPosition(float x) const override { return {x, transform()->position().y, 0}; }
  engine::Vector3 GetHightChangePosition() const override { return engine::Vector3::zero(); }
  bool OnCollision(const CollisionInfo& /*hit*/) override { return true; }
  void ApplyDamage(const CollisionInfo& /*hit*/) override {}
  void ApplyForce(float /*force*/, engine::ForceMode /*mode*/, const CollisionInfo& /*hit*/) override {}
  bool IsAffectedInRadius(engine::Vector3 /*position*/, float /*radius*/) override { return false; }
  std::vector<engine::Ref<engine::Collider>> AffectedObjects(engine::Vector3 /*position*/,
                                                             float /*radius*/) override {
    return {};
  }
};

// Remembers what it was asked; its scale and settings read back what was set.
class RecordingCamera : public ArenaCamera {
 public:
  // One recorded shake request, its fields in the order ApplyShakeWithDuration takes them.
  struct Shake {
    float duration, amplitude;
    bool restore;
  };
  std::vector<Shake> shakes;
  engine::Ref<engine::Transform> target;
  std::vector<engine::Vector2> moves;
  float scale = 1;
  bool blurred = false;
  LevelCameraSettings settings;

  // Only records: no camera moves here, and the entries stay in call order, so a test can check
  // both how often and how strongly the screen was shaken.
  void ApplyShakeWithDuration(float duration, float amplitude, bool isRestoreAfterShake) override {
    shakes.push_back({duration, amplitude, isRestoreAfterShake});
  }
  // Keeps the newest target and drops the velocity, offset and blend time. A test that wants those
  // for an unfollow reads unfollowVelocity and unfollowDuration on TestArena instead.
  void SetTarget(engine::Transform* newTarget, engine::Vector2 /*startVelocity*/, engine::Vector2 /*offset*/,
                 float /*blendDur*/) override {
    target = newTarget;
  }
  void MoveToPosition(engine::Vector2 targetPos, float /*duration*/) override { moves.push_back(targetPos); }
  engine::Transform* Target() const { return target.get(); }
  float Scale() const override { return scale; }
  void SetScaleImmediately(float size) override { scale = size; }
  void StartBlur() override { blurred = true; }
  void RemoveBlur() override { blurred = false; }
  const LevelCameraSettings& LevelSettings() const override { return settings; }
  const engine::Camera* ScreenCamera() override { return nullptr; }
};

// The actors call the overrides below, which either append to a record for the test or change the
// turn's state; FixedUpdate then steps the actors and carries out the removals they queued. The
// fighters and the active one are set from outside, and each may be null, so the methods check
// before use.
class TestArena : public Arena {
 public:
  // CreateWeapon reads a value under 1 as 1, so the weapon it has just made is never among those
  // it retires.
  int weaponsCacheSize = 10;
  // Checked on each AddEmittedObject. With 0 the piece just added is itself asked to go.
  int emittedObjectsCacheSize = 10;
  int drivenIntoWeaponsCacheSize = 1;
  float weaponLimitLow = -600;
  float weaponLimitHigh = 2000;
  // Parent of launched weapons, emitted weapons and emitted pieces; null until Awake.
  engine::Ref<engine::Transform> weaponsTransform;
  engine::Ref<FlatFloor> floor;
  engine::Ref<RecordingCamera> camera;
  ComputerAimContext aimContext;
  std::optional<engine::Vector3> apple;  // the fruit of an apple-shoot match
  bool gameRunning = true;
  float releaseTimeout = 15;  // seconds, as the match's

  // What the actors told the match.
  std::vector<float> turnsFinished;  // the delays asked for
  // One entry for each report, so a fighter reported dead twice appears twice.
  std::vector<engine::Ref<Character>> deaths;
  int releases = 0;
  int taps = 0;
  int unfollows = 0;
  engine::Vector2 unfollowVelocity;  // of the last unfollow
  float unfollowDuration = 0;
  int secondLifeOffers = 0;
  int shotResets = 0;
  std::vector<BodyPartsHelper::BodyPartsType> bodyShots;

  std::optional<engine::Vector3> ApplePosition() const override { return apple; }

  // ArenaWorld reads camera straight after adding this component, so the camera has to be made
  // here and not at a later step.
  void Awake() override {
    floor = gameObject()->AddComponent<FlatFloor>();
    camera = gameObject()->AddComponent<RecordingCamera>();
    weaponsTransform = engine::GameObject::Create("Weapons", transform())->transform();
    fxsTransform = engine::GameObject::Create("FXs", transform())->transform();
  }

  // Removals are deferred: RemoveWeapon and RemoveEmittedObject only queue, and each queue is
  // emptied after its list has been stepped. An actor can therefore ask for its own removal in the
  // middle of its update without the list shifting under the loop or its object being destroyed
  // there.
  void FixedUpdate() override {
    const float dt = engine::Time::deltaTime();
    for (Character* fighter : {CharacterFirst(), CharacterSecond()})
      if (fighter) fighter->UpdateCharacter(dt);
    // Goes by index from the end because an update may append through AddEmittedWeapon, which can
    // reallocate the list and would invalidate iterators. With three weapons, one added while
    // index 2 is stepped lands at index 3, and the loop goes on to 1 and 0; the new one gets its
    // first step next time.
    for (size_t i = weapons.size(); i-- > 0;) {
      if (i >= weapons.size()) continue;
      if (WeaponGeneral* weapon = weapons[i].get()) weapon->UpdateWeapon(dt);
    }
    std::vector<engine::Ref<WeaponGeneral>> removed;
    // The swap empties the queue first, so a removal asked for while this batch is handled goes
    // into a fresh queue and waits for the next step, instead of growing the vector being walked.
    removed.swap(removedWeapons);
    for (const engine::Ref<WeaponGeneral>& ref : removed) {
      WeaponGeneral* weapon = ref.get();
      // Also sweeps out entries whose object no longer exists, so a queued reference that has gone
      // null still cleans the list before it is skipped.
      std::erase_if(weapons,
                    [&](const engine::Ref<WeaponGeneral>& w) { return w.get() == weapon || !w.get(); });
      if (!weapon) continue;
      // Both fighters drop the weapon from what is stuck in them before its object is destroyed.
      for (Character* fighter : {ActiveCharacter(), InactiveArcher()})
        if (fighter) fighter->RemoveDriveIntoWeapon(weapon);
      // From here WeaponShoot falls back on the weapon passed to it.
      if (currentWeapon.get() == weapon) currentWeapon.reset();
      engine::Object::Destroy(weapon->gameObject());
    }
    // Stepped from a copy, because an update may call AddEmittedObject and reallocate the live
    // list. Pieces added during this pass are first stepped next time.
    const std::vector<engine::Ref<LevelEmittedObject>> stepped = emittedObjects;
    for (const engine::Ref<LevelEmittedObject>& ref : stepped)
      if (LevelEmittedObject* object = ref.get()) object->UpdateEmittedObject(dt);
    std::vector<engine::Ref<LevelEmittedObject>> gone;
    gone.swap(removedEmittedObjects);
    for (const engine::Ref<LevelEmittedObject>& ref : gone) {
      LevelEmittedObject* object = ref.get();
      std::erase_if(emittedObjects,
                    [&](const engine::Ref<LevelEmittedObject>& o) { return o.get() == object || !o.get(); });
      if (object) engine::Object::Destroy(object->gameObject());
    }
    // The match's release time-out: open actions are forced to zero this long after the release.
    if (isWeaponReleased) {
      // The clock advances only once WeaponAlreadyReleased has set the flag; ReleaseWeapon just
      // puts it back to zero.
      sinceRelease += dt;
      // Strictly greater, so at exactly releaseTimeout the actions are still open. The clock is
      // not reset here: an action opened after the time-out is forced to zero in the next step as
      // well, until another ReleaseWeapon.
      if (sinceRelease > releaseTimeout && turnActiveActions != 0) set_TurnActiveActions(0);
    }
  }

  // The turn's weapon from its template in the active fighter's anchor, as the match hands it out.
  WeaponGeneral* CreateWeapon(const engine::TemplateRef& weaponTemplate) {
    Character* shooter = activeCharacter.get();
    // Null without an active fighter or a template, which makes the whole call return null. An
    // instance lacking a WeaponGeneral is destroyed below, so a failed call leaves neither an
    // object nor a list entry.
    engine::GameObject* object = shooter && weaponTemplate ? engine::Instantiate(weaponTemplate) : nullptr;
    WeaponGeneral* weapon = object ? object->GetComponent<WeaponGeneral>() : nullptr;
    if (!weapon) {
      if (object) engine::Object::Destroy(object);
      return nullptr;
    }
    shooter->HoldWeapon(*weapon);
    weapon->Init(this);
    weapons.emplace_back(weapon);
    currentWeapon = weapon;
    // Until the new weapon is released, a count that falls to zero does not end the turn and the
    // time-out does not run.
    isWeaponReleased = false;
    // With a cache of 10 and 11 weapons the excess is 1, so the one at index 0, the oldest, is
    // asked to remove itself. RemoveWeapon erases nothing at once, so the indices hold throughout
    // the loop. Emitted weapons share the list and count as well.
    const int excess = static_cast<int>(weapons.size()) - std::max(weaponsCacheSize, 1);
    for (int i = 0; i < excess; ++i)
      if (WeaponGeneral* old = weapons[static_cast<size_t>(i)].get()) old->Remove();
    return weapon;
  }
  const std::vector<engine::Ref<WeaponGeneral>>& Weapons() const { return weapons; }
  const std::vector<engine::Ref<LevelEmittedObject>>& EmittedObjects() const { return emittedObjects; }
  int TurnActiveActions() const { return turnActiveActions; }
  // Forces the count (the match's release time-out); actions opened before close into nothing.
  void set_TurnActiveActions(int value) {
    // Stored as given, without the clamp of TurnActionsChangeCount; a value other than zero
    // neither ends the turn nor touches the generation.
    turnActiveActions = value;
    if (value != 0) return;
    // Makes the numbers handed out by OpenTurnAction stale. An action opened in generation 0 and
    // closed after this carries 0 against 1 and is ignored, so it cannot take away the count of an
    // action opened since.
    ++generation;
    // Records a turn end even if the count was already zero, unlike TurnActionsChangeCount with a
    // change of 0.
    if (isWeaponReleased) TurnFinished(0.5f);
  }

  // --- the port ---
  Character* InactiveArcher() const override {
    // While a first fighter is set, having no active fighter also gives the first one, since only
    // the first being active selects the second.
    return activeCharacter.get() == characterFirst.get() ? characterSecond.get() : characterFirst.get();
  }
  Character* AnotherCharacter(const Character* character) const override {
    return character == characterFirst.get() ? characterSecond.get() : characterFirst.get();
  }
  // Besides the record, this makes IsMainBattleFinished true from now on. It leaves the open
  // actions alone and ends no turn.
  void OnCharacterDead(Character* character) override {
    deaths.emplace_back(character);
    isLevelFinished = true;
  }
  void EnableDragging() override { isDraggingEnabled = true; }
  bool IsCharacterOnScreen(const Character& /*character*/) const override { return true; }
  engine::Vector2 DefaultCameraPositionForCharacter(const CharacterBase& character) const override {
    const engine::Vector3 p = character.transform()->position();
    return {p.x, p.y};
  }
  void IncreaseShotStatisticsForBodyType(BodyPartsHelper::BodyPartsType type) override {
    bodyShots.push_back(type);
  }
  // Counts the offer and declines it.
  bool OfferSecondLife() override {
    ++secondLifeOffers;
    return false;
  }
  void ResetShotSettings() override { ++shotResets; }
  ComputerAimContext CurrentAimContext() const override { return aimContext; }

  void TurnActionsChangeCount(int exchangeCount) override {
    // Clamped, so a surplus close cannot leave a debt that would swallow the next open.
    turnActiveActions = std::max(turnActiveActions + exchangeCount, 0);
    // The turn ends when a change leaves the count at zero after the release: 1 with -1 gives 0
    // and records a delay of 0.5. Before the release the same change ends nothing, and a change of
    // 0 never does.
    if (exchangeCount != 0 && turnActiveActions == 0 && isWeaponReleased) TurnFinished(0.5f);
  }
  // The caller keeps the returned number and hands it back to CloseTurnAction, which uses it to
  // tell a current action from one that was forced closed.
  int OpenTurnAction() override {
    TurnActionsChangeCount(+1);
    return generation;
  }
  void CloseTurnAction(int openedIn) override {
    if (openedIn == generation) TurnActionsChangeCount(-1);
  }
  // Only records the delay; the active fighter stays the same here.
  void TurnFinished(float delay) override { turnsFinished.push_back(delay); }
  // Starts the throw without marking the weapon released; that waits for WeaponAlreadyReleased, so
  // the count reaching zero during the animation does not end the turn.
  void ReleaseWeapon() override {
    ++releases;
    sinceRelease = 0;
    if (Character* active = activeCharacter.get()) active->PlayReleaseAnimation();
  }
  // The turn's current weapon takes precedence, and the argument counts only when there is none.
  // The new parent takes the weapon off the fighter, so it no longer moves with the hand.
  void WeaponShoot(WeaponGeneral* weapon, Character* /*shooter*/) override {
    WeaponGeneral* flying = currentWeapon.get() ? currentWeapon.get() : weapon;
    if (flying) flying->transform()->SetParent(weaponsTransform.get(), true);
  }
  void WeaponWasActivatedByTap(WeaponGeneral* /*weapon*/) override { ++taps; }
  void WeaponAlreadyReleased() override { isWeaponReleased = true; }
  void WeaponCollidedWithObject(const engine::GameObject* /*object*/) override {}
  // The camera goes to the fighter not shooting (its body while it lies as a ragdoll).
  void UnfollowWeaponWithVelocity(engine::Vector2 velocity, float duration) override {
    // Counted before the checks below, so the request is on record even when the camera stays
    // where it is.
    ++unfollows;
    unfollowVelocity = velocity;
    unfollowDuration = duration;
    Character* other = InactiveArcher();
    if (!other || !cameraSettings.isMoving) return;
    engine::Transform* body = other->BodyTransform() ? other->BodyTransform() : other->transform();
    // A root rigid body marks the ragdoll state, in which the body is followed; otherwise the
    // fighter's own transform is. A fighter without a body transform is followed by its own in
    // both cases.
    camera->SetTarget(other->RootRigidBody() ? body : other->transform(), velocity, {0, 0}, duration);
  }
  bool IsMainBattleFinished() const override {
    const Character* first = characterFirst.get();
    const Character* second = characterSecond.get();
    return (first && first->IsFinishHim()) || (second && second->IsFinishHim()) || isLevelFinished;
  }
  bool IsGameRunning() const override { return gameRunning; }

  // Joins the list without becoming the current weapon and without changing the release state, so
  // the turn's own weapon stays in charge. Nothing is retired here; the next CreateWeapon does
  // that.
  void AddEmittedWeapon(WeaponGeneral* weapon) override {
    if (!weapon) return;
    weapon->transform()->SetParent(weaponsTransform.get(), true);
    weapon->Init(this);
    weapon->set_IsEmittedWeapon(true);
    weapons.emplace_back(weapon);
  }
  // A weapon is queued once however often it asks, since a second entry would take it through the
  // removal pass twice.
  void RemoveWeapon(WeaponGeneral* weapon) override {
    if (!weapon) return;
    for (const engine::Ref<WeaponGeneral>& queued : removedWeapons)
      if (queued.get() == weapon) return;
    removedWeapons.emplace_back(weapon);
  }
  void AddEmittedObject(LevelEmittedObject* object) override {
    if (!object) return;
    object->transform()->SetParent(weaponsTransform.get(), true);
    emittedObjects.emplace_back(object);
    const int count = static_cast<int>(emittedObjects.size());
    const int cache = std::max(emittedObjectsCacheSize, 0);
    // With a cache of 10 the 11th piece retires index 0. If a 12th arrives before the queue is
    // emptied, the index is 1, so each addition reaches the next oldest piece and not the same one
    // again.
    if (count > cache)
      if (LevelEmittedObject* old = emittedObjects[static_cast<size_t>(count - cache - 1)].get())
        old->RemoveObject();
  }
  void RemoveEmittedObject(LevelEmittedObject* object) override {
    if (!object) return;
    for (const engine::Ref<LevelEmittedObject>& queued : removedEmittedObjects)
      if (queued.get() == object) return;
    removedEmittedObjects.emplace_back(object);
  }

  // The fighter who is not shooting comes first. The shooter is not exempt: standing inside the
  // radius, it is pushed too.
  void Explode(const ExplosionInfo& info) override {
    for (Character* fighter : {InactiveArcher(), ActiveCharacter()})
      if (fighter && !fighter->IsInvincible() && fighter->IsAffectedInRadius(info.position, info.radius))
        fighter->ApplyExlosionForce(info);
  }
  // Hits at most one collider of each fighter per call, picked at random among those in reach, so
  // a fighter covered by many colliders is not hurt many times over. Does nothing until the weapon
  // is released.
  void ApplyPeriodicalDamage(const PeriodicalDamageInfo& info) override {
    if (!isWeaponReleased) return;
    const int ragdollLayer = engine::LayerMask::NameToLayer(CharacterBase::kCharacterPartsLayer);
    for (Character* fighter : {InactiveArcher(), ActiveCharacter()}) {
      if (!fighter || fighter->IsInvincible()) continue;
      std::vector<engine::Collider*> parts;
      for (const engine::Ref<engine::Collider>& c : fighter->AffectedObjects(info.position, info.radius))
        if (engine::Collider* collider = c.get(); collider && collider->gameObject()->layer() != ragdollLayer)
          parts.push_back(collider);
      // Nothing in reach ends it for this fighter; a pick from an empty list would have no valid
      // index.
      if (parts.empty()) continue;
      if (CharacterDamageHandler* handler = fighter->DamageHandler())
        handler->ApplyPeriodicalDamage(
            info, parts[static_cast<size_t>(random.Range(0, static_cast<int>(parts.size())))]);
    }
  }
  // Reaches 600 beyond the outermost fighters. With fighters at -500 and 500 the x range is -1100
  // to 1100, and y runs from weaponLimitLow to weaponLimitHigh.
  engine::Rect Bounds() const override {
    const Character* first = characterFirst.get();
    const Character* second = characterSecond.get();
    if (!first && !second) return engine::Rect::MinMaxRect(-600, weaponLimitLow, 600, weaponLimitHigh);
    // With a single fighter both a and b take its position, giving a range 1200 wide around it.
    const float a = (first ? first : second)->transform()->position().x;
    const float b = (second ? second : first)->transform()->position().x;
    return engine::Rect::MinMaxRect(std::min(a, b) - 600, weaponLimitLow, std::max(a, b) + 600,
                                    weaponLimitHigh);
  }
  const ArenaFloor* Floor() const override { return floor.get(); }
  ArenaCamera* Camera() const override { return camera.get(); }
  DraggerGizmos* AimerGizmos() const override { return nullptr; }
  bool IsTouchOnGameField(const TouchInfo& /*touch*/) const override { return true; }
  const StatisticsManager* Statistics() const override { return nullptr; }

 private:
  int turnActiveActions = 0;
  // Raised each time the count is forced to zero; it tells which open actions are still valid.
  int generation = 0;
  float sinceRelease = 0;
  std::vector<engine::Ref<WeaponGeneral>> weapons;
  std::vector<engine::Ref<WeaponGeneral>> removedWeapons;
  std::vector<engine::Ref<LevelEmittedObject>> emittedObjects;
  std::vector<engine::Ref<LevelEmittedObject>> removedEmittedObjects;
  // A fixed seed, so the colliders picked for periodical damage are the same on each run.
  engine::RandomGenerator random{0x1E7Eu};
};

// The fighters on the bench in a test arena, the first one's turn, the camera's horizontal limits
// wide open.
class ArenaWorld : public FighterBench {
 protected:
  void SetUp() override {
    SetUpClocks();
    // What the field is seen through (snapshots, the on-screen tests).
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    ConfigureSounds();
    MakeGround<FlatGround>();
    // The arena exists before the fighters because their Init takes it, and it knows both fighters
    // and the active one before either Init runs.
    level = engine::GameObject::Create("Arena")->AddComponent<TestArena>();
    level->gameType = GameType::VSComputer;
    camera = level->camera.get();
    camera->settings.minX = -3000;
    camera->settings.maxX = 3000;
    // The arena holds its own copy: a later SetCameraLimit changes the camera's settings and not
    // these.
    level->cameraSettings = camera->settings;
    first = MakeFighter("First", -500, false, CharacterVoiceType::ManNormal);
    second = MakeFighter("Second", 500, true, CharacterVoiceType::Woman);
    level->characterFirst = first;
    level->characterSecond = second;
    level->activeCharacter = first;
    for (Character* f : {first, second}) {
      f->Init(level, -1);
      f->PlayIdleAnimation();
    }
    Steps(5);
  }
  // Read from the arena at each call, so a test can change the limit halfway through.
  int DrivenIntoWeaponsCacheSize() const override { return level->drivenIntoWeaponsCacheSize; }
  // Changes one of the camera's settings (its horizontal limits, say).
  void SetCameraLimit(float LevelCameraSettings::*field, float value) { camera->settings.*field = value; }

  // Null until SetUp has run.
  TestArena* level = nullptr;
  RecordingCamera* camera = nullptr;
};

}  // namespace fighter_test
