// The weapon kinds' tuning, authored in content/resources/weapons/kinds.json: one row per kind (and
// per sub-object a kind throws), keyed by the kind's template name. Every field is named, typed as
// the code uses it and bounded. A row with any fault is one logged error and leaves the kind at its
// defaults, which are those of the weapon body and of the kind's class. Sizes and distances are in
// world units, speeds in units per second, times in seconds, angles in degrees unless noted, damage
// in fighter health (a fighter starts with 3).
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "combat/weapon/WeaponLaunchType.h"
#include "engine/core/Math.h"
#include "profile/TutorialType.h"
#include "templates/TuningRecord.h"
#include "templates/WeaponBody.h"

// The names the table gives the reactions and the launches.
inline constexpr JsonEnumMember kWeaponReactionMembers[] = {
    {"Bounce", static_cast<int>(WeaponReaction::Bounce)},
    {"DriveInto", static_cast<int>(WeaponReaction::DriveInto)},
    {"BowlDown", static_cast<int>(WeaponReaction::BowlDown)}};
inline std::span<const JsonEnumMember> JsonEnumMembers(WeaponReaction) { return kWeaponReactionMembers; }
inline constexpr JsonEnumMember kWeaponLaunchMembers[] = {{"Hand", static_cast<int>(WeaponLaunchType::Hand)},
                                                          {"Bow", static_cast<int>(WeaponLaunchType::Bow)}};
inline std::span<const JsonEnumMember> JsonEnumMembers(WeaponLaunchType) { return kWeaponLaunchMembers; }
inline constexpr JsonEnumMember kTutorialTypeMembers[] = {
    {"None", static_cast<int>(TutorialType::None)},
    {"Card", static_cast<int>(TutorialType::Card)},
    {"Cat", static_cast<int>(TutorialType::Cat)},
    {"Disk", static_cast<int>(TutorialType::Disk)},
    {"FireworkArrow", static_cast<int>(TutorialType::FireworkArrow)},
    {"Mjolnir", static_cast<int>(TutorialType::Mjolnir)},
    {"Gamepad", static_cast<int>(TutorialType::Gamepad)},
    {"Kunai", static_cast<int>(TutorialType::Kunai)},
    {"AlienProbe", static_cast<int>(TutorialType::AlienProbe)},
    {"Propeller", static_cast<int>(TutorialType::Propeller)},
    {"Shovel", static_cast<int>(TutorialType::Shovel)},
    {"Aiming", static_cast<int>(TutorialType::Aiming)},
    {"Shooting", static_cast<int>(TutorialType::Shooting)},
    {"FrozenSpear", static_cast<int>(TutorialType::FrozenSpear)},
    {"MagicArrow", static_cast<int>(TutorialType::MagicArrow)},
    {"Dog", static_cast<int>(TutorialType::Dog)}};
inline std::span<const JsonEnumMember> JsonEnumMembers(TutorialType) { return kTutorialTypeMembers; }

// A box's size.
struct KindSize {
  static constexpr bool kTuningWhole = true;
  float x = 40;
  float y = 40;
  float z = 20;

  engine::Vector3 vector() const { return {x, y, z}; }
  static const JsonRecordInfo& JsonDescription();
};

// The weapon body's settings (see WeaponShape).
struct KindShape {
  static constexpr bool kTuningWhole = true;
  bool physical = true;
  float spin = 0;  // radians per second
  bool rotateFromDirection = false;
  float damage = 0.5f;
  WeaponReaction reaction = WeaponReaction::Bounce;
  float reactionValue = 0;  // penetration depth or knock-away force
  float bounciness = 0;
  KindSize collider;
  WeaponLaunchType launch = WeaponLaunchType::Hand;
  // The tutorial animation shown the first time the weapon is in a person's hand; Aiming for a
  // weapon without a tap special.
  TutorialType tutorialType = TutorialType::Aiming;

  WeaponShape With(WeaponPicture picture) const;
  static const JsonRecordInfo& JsonDescription();
};

// The blast a kind sets off (see WeaponBlast).
struct KindBlast {
  static constexpr bool kTuningWhole = true;
  float radius = 500;
  float damage = 10;
  float force = 1;
  std::string sound;

  WeaponBlast blast() const { return {radius, damage, force, sound}; }
  static const JsonRecordInfo& JsonDescription();
};

// A fan of sub-objects thrown at once.
struct KindEmission {
  static constexpr bool kTuningWhole = true;
  int count = 0;
  float spreadAngle = 0;  // the whole fan
  float angle = 0;
  float velocity = 0;  // negative: the thrower's own speed
  static const JsonRecordInfo& JsonDescription();
};

// Damage dealt in ticks while it lasts (fire, acid, electricity).
struct KindDamageOverTime {
  static constexpr bool kTuningWhole = true;
  float frequency = 0;  // ticks per second
  float damage = 0;     // of the first tick
  float duration = 0;
  float radius = 0;
  static const JsonRecordInfo& JsonDescription();
};

// A cutting part on a child of the weapon, along its length.
struct KindBlade {
  static constexpr bool kTuningWhole = true;
  float offset = 0;
  KindSize size;
  float damage = 0.5f;
  static const JsonRecordInfo& JsonDescription();
};

// --- rows ---

struct ShapeRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  static const JsonRecordInfo& JsonDescription();
};

struct BlastRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  KindBlast blast;
  static const JsonRecordInfo& JsonDescription();
};

struct MagicArrowRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float rotationTime = 0;
  float activationRadius = 0;
  float rotationVelocity = 0;      // radians per second
  float bodyRotationVelocity = 0;  // degrees per second
  float pushDownForce = 0;
  float groundCollisionDamage = 10;
  float velocityPerTurnMoveCharacterUp = 0;
  float velocityMoveCharacterUp = 0;
  static const JsonRecordInfo& JsonDescription();
};

// The nyan cat, and the base of the dog's.
struct FlyingAnimalRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  int reboundQuantity = 0;
  KindBlast blast;
  static const JsonRecordInfo& JsonDescription();
};

struct NyanCatRow : FlyingAnimalRow {
  float tapSpeedRatio = 2;
  static const JsonRecordInfo& JsonDescription();
};

struct DogRow : FlyingAnimalRow {
  float activatedSpeed = 0;
  static const JsonRecordInfo& JsonDescription();
};

struct ShovelRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float activatedSpeed = 0;
  static const JsonRecordInfo& JsonDescription();
};

struct DubStepGrenadeRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  int reboundQuantity = 0;
  KindBlast blast;
  float minReflectStrength = 500;
  float maxReflectStrength = 1000;
  float reflectSpread = 0.31415927f;  // radians either way
  float rearmDelay = 0.1f;
  static const JsonRecordInfo& JsonDescription();
};

struct FireworkArrowRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float activationTimer = 0;
  KindBlast blast;
  static const JsonRecordInfo& JsonDescription();
};

struct PropellerRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float timeIdle = 0;
  float rotationSpeed = 0;  // degrees per second
  float rotationDamage = 0;
  float rotationRadius = 0;
  float damageInterval = 0;
  static const JsonRecordInfo& JsonDescription();
};

struct SwordRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float headOffset = 0;
  float handleOffset = 0;
  KindSize handleSize;
  static const JsonRecordInfo& JsonDescription();
};

struct CardRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float waveFrequency = 0;
  float waveAmplitude = 0;
  KindBlast blast;
  static const JsonRecordInfo& JsonDescription();
};

// Flown by its own integration, so it has a round trigger instead of the weapon body.
struct EmittedTronDiskRow {
  static constexpr bool kTuningWhole = true;
  float waveFrequency = 0;
  float waveAmplitude = 0;
  float radius = 0.5f;
  float damage = 0.5f;
  float penetrationDepth = 0;
  static const JsonRecordInfo& JsonDescription();
};

struct ChainsawRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  KindBlade blade;
  static const JsonRecordInfo& JsonDescription();
};

struct LightsaberRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  KindBlade blade;
  float bladeShrink = 1;  // the blade's length switched off, a share of its full length
  float bladeShrinkTime = 0;
  static const JsonRecordInfo& JsonDescription();
};

// A burning or corroding drop.
struct DropRow {
  static constexpr bool kTuningWhole = true;
  float emitRadius = 0;
  KindDamageOverTime damageInfo;
  float mass = 1;
  float radius = 0.5f;
  static const JsonRecordInfo& JsonDescription();
};

struct EmittedFrozenShardRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float minSpeedRelativeDeviation = 0;
  float maxSpeedRelativeDeviation = 0;
  KindBlast blast;
  static const JsonRecordInfo& JsonDescription();
};

struct TrashCanRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float spreadAngle = 0;
  float velocity = 0;  // negative: the can's own speed
  static const JsonRecordInfo& JsonDescription();
};

struct PhoneRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float activationTime = 0;
  KindBlast blast;
  static const JsonRecordInfo& JsonDescription();
};

// A kind that throws a fan of sub-objects; the base of the molotov's and the frozen spear's.
struct EmitterRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  KindEmission emission;
  static const JsonRecordInfo& JsonDescription();
};

struct MolotovRow : EmitterRow {
  KindBlast blast;
  static const JsonRecordInfo& JsonDescription();
};

struct FrozenSpearRow : EmitterRow {
  int emissionCount = 0;  // taps that throw a fan
  static const JsonRecordInfo& JsonDescription();
};

struct TridentRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float timeFountain = 0;
  float forceFountain = 0;
  float damageFountain = 0;
  float radiusFountain = 0;
  float activationTimer = 0;
  float activationFatalityTimer = 0;
  float minForceFountain = 0.3f;
  float fountainDepth = 100;
  static const JsonRecordInfo& JsonDescription();
};

struct BurningBallRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float minSpeedForSpawnFire = 0;
  float fireSpacing = 20;
  static const JsonRecordInfo& JsonDescription();
};

// The jellyfish's electricity, the marshmallow's fire.
struct JellyFishRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float reflectionSpeed = 0;
  KindDamageOverTime periodicalDamageInfo;
  static const JsonRecordInfo& JsonDescription();
};

struct MarshmallowRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  KindDamageOverTime periodicalDamageInfo;
  static const JsonRecordInfo& JsonDescription();
};

struct SyringeRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float pistonOffset = 0;
  static const JsonRecordInfo& JsonDescription();
};

struct SwordFishRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float deltaAngle = 0;
  float minYVelosity = 0;
  float minXVelosity = 0;
  static const JsonRecordInfo& JsonDescription();
};

struct AlienProbeRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float activationDelay = 0;
  float activatedSpeed = 0;
  float shotDuration = 0;
  float shotsDelay = 0;
  float rayDamage = 0;
  float lifeTime = std::numeric_limits<float>::infinity();
  float characterOffset = 50;  // half the width of the band under it in which a fighter burns
  float delayBetweenPeriodicalDamage = 0.1f;
  static const JsonRecordInfo& JsonDescription();
};

struct GamepadRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float activationDuration = 0;
  KindDamageOverTime periodicalDamageInfo;
  float lifeTime = std::numeric_limits<float>::infinity();
  float turnExtraTime = 0.2f;
  static const JsonRecordInfo& JsonDescription();
};

struct TurtleShellRow {
  static constexpr bool kTuningWhole = true;
  KindShape shape;
  float groundSpeed = 0;
  float liftPosition = 0;
  float lifeTime = std::numeric_limits<float>::infinity();
  float tossSpeed = 2500;
  float tossSpin = 5;  // radians per second
  static const JsonRecordInfo& JsonDescription();
};

// The whole table: one row per kind and per sub-object, under the template's name. A row it lacks
// or cannot read leaves that kind at its defaults; the other rows stay as read.
struct WeaponKindRows {
  static constexpr bool kTuningWhole = false;
  static constexpr std::string_view kUnknownMember = "names no weapon kind";
  // Sub-objects the kinds throw.
  DropRow emittedFire;
  DropRow emittedMolotovFire;
  DropRow emittedAcidPart;
  EmittedFrozenShardRow emittedFrozenShard;
  BlastRow emittedHeart;
  // The kinds.
  TrashCanRow trashCan;
  BlastRow jokerGrenade;
  BlastRow snowball;
  BlastRow watermelon;
  PhoneRow phone;
  MolotovRow molotov;
  TridentRow trident;
  BurningBallRow burningBall;
  EmitterRow acidBottle;
  FrozenSpearRow frozenSpear;
  EmitterRow loveArrow;
  JellyFishRow jellyFish;
  MarshmallowRow marshmallow;
  SyringeRow syringe;
  ShapeRow cat;
  SwordFishRow swordFish;
  ShapeRow baguette;
  ShapeRow kunai;
  ShapeRow flag;
  AlienProbeRow alienProbe;
  GamepadRow gamepad;
  TurtleShellRow turtleShell;
  MagicArrowRow magicArrow;
  BlastRow mjolnir;
  NyanCatRow nyanCat;
  DogRow dog;
  ShovelRow shovel;
  DubStepGrenadeRow dubStepGrenade;
  PropellerRow propeller;
  SwordRow sword;
  CardRow card;
  ShapeRow tronDisk;
  LightsaberRow lightsaber;
  ChainsawRow chainsaw;
  ShapeRow axe;
  BlastRow emittedCard;
  EmittedTronDiskRow emittedTronDisk;
  FireworkArrowRow fireworkArrow;

  // Keyed by the names of the kinds' registration table (templates/WeaponKindTemplates.cpp).
  static const JsonRecordInfo& JsonDescription();
};

// The packaged table, without its ".json".
inline constexpr std::string_view kWeaponKindsResource = "weapons/kinds";

// Reads a table's text into `out`; false when the text is unusable or any value was refused (each
// logged against `file`).
bool ReadWeaponKindRows(std::string_view text, std::string_view file, WeaponKindRows& out);
