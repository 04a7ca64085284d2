// Bird hunt's and apple shoot's templates: their match controllers (with the countdown, the
// targets' parents, the waves and the weapons), the bird, the power-up, the meat and the six
// fruits. The numbers come from content/resources/modes/modes.json, the pictures from
// content/tools/make_targets.py.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/LevelObjectType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/core/GameType.h"
#include "foundation/data/Json.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/modes/Apple.h"
#include "match/modes/Bird.h"
#include "match/modes/LevelAppleShoot.h"
#include "match/modes/LevelBirdsHunt.h"
#include "match/modes/LevelTimer.h"
#include "match/modes/PowerUp.h"
#include "templates/ContentFile.h"
#include "templates/ModeTemplates.h"
#include "templates/WeaponBody.h"
#include "templates/WeaponNames.h"

namespace {

// Turns the content of the two target modes into templates: the flying targets, the fruits and the
// two match controllers. RegisterTargetModeTemplates reads one JSON file into the row structs,
// checks names and pictures, and then registers builders that hold copies of the rows. Bird,
// power-up and fruits are also kept in one static store, from which AddModeObjects fills a
// spawner, so registration has to run first. The controllers are registered last, and only when
// every picture, weapon and fruit was found.
constexpr const char* kContent = "modes/modes";
constexpr const char* kBirdTemplate = "Bird";
constexpr const char* kPowerUpTemplate = "PowerUp";
constexpr const char* kMeatTemplate = "BirdMeat";
constexpr float kPixelsPerUnit = 2;
// Half the width in which the camera may move: bird hunt uses -3000 to 3000, while apple shoot
// doubles the right side and reaches 6000.
constexpr float kStandRange = 3000;

// One wave of birds as the file gives it. Each number is checked against its own limit only, so
// keeping a Min at or below its Max is up to the content.
struct WaveRow {
  int birdsCountMin = 1;
  int birdsCountMax = 2;
  float birdsDelayMin = 0.1f;
  float birdsDelayMax = 0.2f;
  float timeSpawnPowerUpMin = 1;
  float timeSpawnPowerUpMax = 2;
  static const JsonRecordInfo& JsonDescription() {
    using R = WaveRow;
    // The quoted names are the keys in the JSON file; renaming a member leaves the file valid as
    // long as its string stays. The record is built once, on the first call.
    static const JsonRecordInfo info =
        JsonRecord<R>("Wave")
            .Field("birdsCountMin", &R::birdsCountMin, JsonFieldOptions::AtLeast(0))
            .Field("birdsCountMax", &R::birdsCountMax, JsonFieldOptions::AtLeast(0))
            .Field("birdsDelayMin", &R::birdsDelayMin, JsonFieldOptions::AtLeast(0))
            .Field("birdsDelayMax", &R::birdsDelayMax, JsonFieldOptions::AtLeast(0))
            .Field("timeSpawnPowerUpMin", &R::timeSpawnPowerUpMin, JsonFieldOptions::AtLeast(0.1))
            .Field("timeSpawnPowerUpMax", &R::timeSpawnPowerUpMax, JsonFieldOptions::AtLeast(0.1))
            .Build();
    return info;
  }
};

// The two lists are treated differently when empty: no waves means one default wave is used, while
// no weapons stops the registration of both modes.
struct BirdsHuntRow {
  float time = 45;
  float timeNextWaveMin = 2;
  float timeNextWaveMax = 3;
  std::vector<WaveRow> waves;
  std::vector<std::string> weapons;
  std::string tutorialWeapon = "Spear";
  int birdsForTrickShot = 15;
  float cameraSize = 1.6f;
  float cameraRaise = 300;  // the camera looks this far above the fighter, into the sky
  static const JsonRecordInfo& JsonDescription() {
    using R = BirdsHuntRow;
    static const JsonRecordInfo info =
        JsonRecord<R>("BirdsHunt")
            .Field("time", &R::time, JsonFieldOptions::AtLeast(1))
            .Field("timeNextWaveMin", &R::timeNextWaveMin, JsonFieldOptions::AtLeast(0.1))
            .Field("timeNextWaveMax", &R::timeNextWaveMax, JsonFieldOptions::AtLeast(0.1))
            .Field("waves", &R::waves)
            .Field("weapons", &R::weapons)
            .Field("tutorialWeapon", &R::tutorialWeapon)
            .Field("birdsForTrickShot", &R::birdsForTrickShot, JsonFieldOptions::AtLeast(1))
            .Field("cameraSize", &R::cameraSize, JsonFieldOptions::Between(0.5, 4))
            .Field("cameraRaise", &R::cameraRaise, JsonFieldOptions::Between(0, 2000))
            .Build();
    return info;
  }
};

// Used for the bird and for the power-up, each with its own section in the file. The spot
// positions carry no limits, so negative ones are accepted; the periods start at 0.1, so a zero
// period cannot come from the file.
struct FlightRow {
  float edgeWidth = 1800, velocityXMin = 280, velocityXMax = 400, velocityIncreaseByWave = 100,
        velocityLimit = 1000;
  float spotPositionXMin = 1500, spotPositionXMax = 1700, spotPositionYMin = 500, spotPositionYMax = 1000;
  float amplitudeMin = 40, amplitudeMax = 100, periodMin = 1.5f, periodMax = 3;
  int goldMin = 5, goldMax = 15;
  float radius = 40, timeAddMin = 1, timeAddMax = 2;
  static const JsonRecordInfo& JsonDescription() {
    using R = FlightRow;
    static const JsonRecordInfo info =
        JsonRecord<R>("Flight")
            .Field("edgeWidth", &R::edgeWidth, JsonFieldOptions::AtLeast(100))
            .Field("velocityXMin", &R::velocityXMin, JsonFieldOptions::AtLeast(0))
            .Field("velocityXMax", &R::velocityXMax, JsonFieldOptions::AtLeast(0))
            .Field("velocityIncreaseByWave", &R::velocityIncreaseByWave, JsonFieldOptions::AtLeast(0))
            .Field("velocityLimit", &R::velocityLimit, JsonFieldOptions::AtLeast(1))
            .Field("spotPositionXMin", &R::spotPositionXMin)
            .Field("spotPositionXMax", &R::spotPositionXMax)
            .Field("spotPositionYMin", &R::spotPositionYMin)
            .Field("spotPositionYMax", &R::spotPositionYMax)
            .Field("amplitudeMin", &R::amplitudeMin, JsonFieldOptions::AtLeast(0))
            .Field("amplitudeMax", &R::amplitudeMax, JsonFieldOptions::AtLeast(0))
            .Field("periodMin", &R::periodMin, JsonFieldOptions::AtLeast(0.1))
            .Field("periodMax", &R::periodMax, JsonFieldOptions::AtLeast(0.1))
            .Field("goldMin", &R::goldMin, JsonFieldOptions::AtLeast(0))
            .Field("goldMax", &R::goldMax, JsonFieldOptions::AtLeast(0))
            .Field("radius", &R::radius, JsonFieldOptions::Between(1, 500))
            .Field("timeAddMin", &R::timeAddMin, JsonFieldOptions::AtLeast(0))
            .Field("timeAddMax", &R::timeAddMax, JsonFieldOptions::AtLeast(0))
            .Build();
    return info;
  }
};

// What happens to a bird after the hit, plus the beat of its wings; the bird's builder merges this
// with the FlightRow into one component.
struct FallRow {
  float velocityImpulseMin = 300, velocityImpulseMax = 600, destroyBirdDelay = 1.5f, flapPeriod = 0.3f;
  static const JsonRecordInfo& JsonDescription() {
    using R = FallRow;
    static const JsonRecordInfo info =
        JsonRecord<R>("BirdFall")
            .Field("velocityImpulseMin", &R::velocityImpulseMin, JsonFieldOptions::AtLeast(0))
            .Field("velocityImpulseMax", &R::velocityImpulseMax, JsonFieldOptions::AtLeast(0))
            .Field("destroyBirdDelay", &R::destroyBirdDelay, JsonFieldOptions::AtLeast(0))
            .Field("flapPeriod", &R::flapPeriod, JsonFieldOptions::AtLeast(0.05))
            .Build();
    return info;
  }
};

// Weapons and fruits are given by name and turned into types during registration; an unknown name
// in either list stops it. Names given twice stay twice in the resulting list.
struct AppleShootRow {
  std::vector<std::string> weapons;
  std::string tutorialWeapon = "Spear";
  std::vector<std::string> fruits;
  float characterStepValue = 300, characterDistanceMinBorder = 1100;
  float minEnemySpotDistance = 1300, maxEnemySpotDistance = 1700;
  int scoreForSkillShotAchievement = 10;
  float cameraSize = 1.4f;
  float appleBoyHeightOffset = 52;
  static const JsonRecordInfo& JsonDescription() {
    using R = AppleShootRow;
    static const JsonRecordInfo info =
        JsonRecord<R>("AppleShoot")
            .Field("weapons", &R::weapons)
            .Field("tutorialWeapon", &R::tutorialWeapon)
            .Field("fruits", &R::fruits)
            .Field("characterStepValue", &R::characterStepValue, JsonFieldOptions::AtLeast(0))
            .Field("characterDistanceMinBorder", &R::characterDistanceMinBorder, JsonFieldOptions::AtLeast(0))
            .Field("minEnemySpotDistance", &R::minEnemySpotDistance, JsonFieldOptions::AtLeast(100))
            .Field("maxEnemySpotDistance", &R::maxEnemySpotDistance, JsonFieldOptions::AtLeast(100))
            .Field("scoreForSkillShotAchievement", &R::scoreForSkillShotAchievement,
                   JsonFieldOptions::AtLeast(1))
            .Field("cameraSize", &R::cameraSize, JsonFieldOptions::Between(0.5, 4))
            .Field("appleBoyHeightOffset", &R::appleBoyHeightOffset, JsonFieldOptions::Between(0, 400))
            .Build();
    return info;
  }
};

// One row serves all six fruits: they differ in kind and picture, not in force, coins or radius.
struct FruitRow {
  float forceCoeficent = 300, forceDivider = 50;
  int coinsMin = 5, coinsMax = 15;
  float radius = 20;
  static const JsonRecordInfo& JsonDescription() {
    using R = FruitRow;
    static const JsonRecordInfo info = JsonRecord<R>("Fruit")
                                           .Field("forceCoeficent", &R::forceCoeficent)
                                           .Field("forceDivider", &R::forceDivider)
                                           .Field("coinsMin", &R::coinsMin, JsonFieldOptions::AtLeast(0))
                                           .Field("coinsMax", &R::coinsMax, JsonFieldOptions::AtLeast(0))
                                           .Field("radius", &R::radius, JsonFieldOptions::Between(1, 200))
                                           .Build();
    return info;
  }
};

// The top level of the file, one member for each section. It lives only during registration, so
// the builders copy the sections they need.
struct ModesContent {
  BirdsHuntRow birdsHunt;
  FlightRow bird;
  FlightRow powerUp;
  FallRow birdFall;
  AppleShootRow appleShoot;
  FruitRow fruit;
  static const JsonRecordInfo& JsonDescription() {
    using R = ModesContent;
    static const JsonRecordInfo info = JsonRecord<R>("Modes")
                                           .Field("birdsHunt", &R::birdsHunt)
                                           .Field("bird", &R::bird)
                                           .Field("powerUp", &R::powerUp)
                                           .Field("birdFall", &R::birdFall)
                                           .Field("appleShoot", &R::appleShoot)
                                           .Field("fruit", &R::fruit)
                                           .Build();
    return info;
  }
};

// Serves twice: it translates the names in the file's fruit list, and it drives the loop that
// makes one template for each kind. The name also yields the picture and template names, so a new
// row needs a picture to go with it.
constexpr std::pair<std::string_view, LevelObjectType> kFruitNames[] = {
    {"Apple", LevelObjectType::Apple}, {"AppleGreen", LevelObjectType::AppleGreen},
    {"Lemon", LevelObjectType::Lemon}, {"Orange", LevelObjectType::Orange},
    {"Pear", LevelObjectType::Pear},   {"Pineapple", LevelObjectType::Pineapple},
};

// The fruits' templates by kind, and the bird and power-up templates, registered last.
struct ModeObjects {
  // The power-up is kept here with the fruits, by type, while birds have a list of their own, as
  // the spawner does.
  std::vector<TemplateRegistry<LevelObjectType>::Entry> objects;
  std::vector<engine::TemplateRef> birds;
};
// Being a local static, the store is created on first use, whichever function asks first. Before a
// registration it is empty, and AddModeObjects then has nothing to add.
ModeObjects& Objects() {
  static ModeObjects objects;
  return objects;
}

// The flag is only ever cleared, never set, so one flag can gather the result of many calls and a
// later success does not hide an earlier failure. The name "bird_up" leads to the resource
// "modes/bird_up" and the picture "modes/bird_up.png".
WeaponPicture Picture(const std::string& name, bool& ok) {
  const std::string resource = "modes/" + name;
  WeaponPicture picture = LoadWeaponPicture(resource, kPixelsPerUnit, resource + ".png", name);
  if (!picture) ok = false;
  return picture;
}

// Adds a child that carries the picture, apart from the root with its body and colliders, so a
// look can be hidden on its own. An empty picture gives a sprite with nothing set.
engine::vorlSprite* AddLook(engine::GameObject& root, const char* name, const WeaponPicture& picture) {
  engine::GameObject* look = engine::GameObject::Create(name, root.transform());
  auto* sprite = look->AddComponent<engine::vorlSprite>();
  if (picture) sprite->SetSprite(picture, 0);
  return sprite;
}

// Copies the fields that bird and power-up share through FlyingObject. The radius and the added
// time are not among them; each builder sets those itself.
void ApplyFlight(FlyingObject& target, const FlightRow& row) {
  target.edgeWidth = row.edgeWidth;
  target.velocityXMin = row.velocityXMin;
  target.velocityXMax = row.velocityXMax;
  target.velocityIncreaseByWave = row.velocityIncreaseByWave;
  target.velocityLimit = row.velocityLimit;
  target.spotPositionXMin = row.spotPositionXMin;
  target.spotPositionXMax = row.spotPositionXMax;
  target.spotPositionYMin = row.spotPositionYMin;
  target.spotPositionYMax = row.spotPositionYMax;
  target.amplitudeMin = row.amplitudeMin;
  target.amplitudeMax = row.amplitudeMax;
  target.periodMin = row.periodMin;
  target.periodMax = row.periodMax;
  target.goldMin = row.goldMin;
  target.goldMax = row.goldMax;
}

// A kinematic body with the trigger the weapons enter.
engine::SphereCollider* AddTargetBody(engine::GameObject& root, float radius) {
  // Kinematic and without gravity, the body is not moved by forces, so the flight stays under the
  // control of the code. The trigger reports contacts without pushing the weapon away.
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->set_isKinematic(true);
  body->set_useGravity(false);
  auto* trigger = root.AddComponent<engine::SphereCollider>();
  trigger->set_radius(radius);
  trigger->set_isTrigger(true);
  return trigger;
}

// Goes through the whole list even after an unknown name, so one run covers all of them. A list
// whose names are all unknown ends up empty and is logged as such as well.
std::vector<WeaponType> Weapons(const std::vector<std::string>& names, bool& ok) {
  std::vector<WeaponType> list;
  for (const std::string& name : names) {
    if (std::optional<WeaponType> type = ThrownWeaponTypeNamed(name, kContent)) {
      list.push_back(*type);
    } else {
      ok = false;
    }
  }
  if (list.empty()) {
    engine::Log::Error(kContent, ".json: a mode without weapons");
    ok = false;
  }
  return list;
}

}  // namespace

void AddModeObjects(ObjectsSpawner& spawner) {
  const ModeObjects& made = Objects();
  for (const auto& entry : made.objects) {
    bool present = false;
    // An entry the spawner already has for a type wins, and the one from here is skipped. The
    // check runs against the growing list, so a second call adds no duplicates.
    for (const auto& own : spawner.objectsTemplates) present = present || own.first == entry.first;
    if (!present) spawner.objectsTemplates.push_back(entry);
  }
  // Birds are all or nothing: a spawner with any bird of its own gets none from here.
  if (spawner.birdsTemplates.empty()) spawner.birdsTemplates = made.birds;
  // Init comes after both registries are filled, and it is called even when nothing was added.
  spawner.Init();
}

bool RegisterTargetModeTemplates(const std::vector<FloorSettings>& floors, const char* aimerTemplate) {
  ModesContent content;
  // A failed read returns before the shared store is touched, so whatever an earlier registration
  // left there stays.
  if (!ReadContentFile(kContent, content)) return false;
  bool ok = true;
  const WeaponPicture up = Picture("bird_up", ok), down = Picture("bird_down", ok),
                      dead = Picture("bird_dead", ok);
  const WeaponPicture coin = Picture("powerup_coin", ok), clock = Picture("powerup_time", ok);
  const WeaponPicture meatPicture = Picture("bird_meat", ok);
  const std::vector<WeaponType> huntWeapons = Weapons(content.birdsHunt.weapons, ok);
  const std::vector<WeaponType> appleWeapons = Weapons(content.appleShoot.weapons, ok);
  // A missing tutorial weapon does not clear the flag; the empty optional is tested separately in
  // the check below.
  const std::optional<WeaponType> huntTutorial =
      ThrownWeaponTypeNamed(content.birdsHunt.tutorialWeapon, kContent);
  const std::optional<WeaponType> appleTutorial =
      ThrownWeaponTypeNamed(content.appleShoot.tutorialWeapon, kContent);
  std::vector<LevelObjectType> fruits;
  for (const std::string& name : content.appleShoot.fruits) {
    if (std::optional<LevelObjectType> kind = NamedValue(kFruitNames, name, kContent, "the fruit")) {
      fruits.push_back(*kind);
    } else {
      ok = false;
    }
  }
  // Everything so far only gathers results, so a fault found here leaves no template registered.
  // The check also makes it valid to read both tutorial weapons through the optionals later on.
  if (!ok || !huntTutorial || !appleTutorial || fruits.empty()) {
    engine::Log::Error(kContent, ".json: bird hunt and apple shoot are not registered");
    return false;
  }

  ModeObjects& objects = Objects();
  // The store is emptied first, so registering again replaces the lists and does not double them.
  objects = {};

  engine::TemplateRef meat = engine::MakeTemplate(
      kMeatTemplate, [meatPicture](engine::GameObject& root) { AddLook(root, "Look", meatPicture); });
  engine::Templates::Register(meat);

  const FlightRow birdRow = content.bird;
  const FallRow fall = content.birdFall;
  // The builder captures copies, because the content and the pictures are locals of this function
  // and the template outlives it.
  engine::TemplateRef bird = engine::MakeTemplate(kBirdTemplate, [=](engine::GameObject& root) {
    auto* target = root.AddComponent<Bird>();
    target->type = LevelObjectType::Bird;
    ApplyFlight(*target, birdRow);
    target->timeAddMin = birdRow.timeAddMin;
    target->timeAddMax = birdRow.timeAddMax;
    target->velocityImpulseMin = fall.velocityImpulseMin;
    target->velocityImpulseMax = fall.velocityImpulseMax;
    target->destroyBirdDelay = fall.destroyBirdDelay;
    target->flapPeriod = fall.flapPeriod;
    target->bodyCollider = AddTargetBody(root, birdRow.radius);
    // The rigidbody comes from the AddTargetBody call just above, so this line has to follow it.
    target->birdRagdollDead = root.GetComponent<engine::Rigidbody>();
    engine::GameObject* solid = engine::GameObject::Create("Solid", root.transform());
    auto* sphere = solid->AddComponent<engine::SphereCollider>();
    // The solid collider is half the size of the trigger: a radius of 40 gives 20. The living bird
    // is thus easier to hit than its dead body is wide.
    sphere->set_radius(birdRow.radius * 0.5f);
    target->deadCollider = sphere;
    target->birdRendererAnimationFly = AddLook(root, "Fly", up);
    target->flyFrames = {up, down};
    target->birdRendererAnimationDead = AddLook(root, "Dead", dead);
    // The bird starts alive: the dead look is hidden and, in the next line, the solid collider is
    // disabled. Both are handed to the component, which has them ready for the fall.
    target->birdRendererAnimationDead->gameObject()->SetActive(false);
    sphere->set_enabled(false);
    // The meat is found by name when this builder runs; its template was registered a few lines
    // earlier.
    target->birdMeat = engine::Templates::Find(kMeatTemplate);
  });
  engine::Templates::Register(bird);
  objects.birds.push_back(bird);

  const FlightRow powerRow = content.powerUp;
  engine::TemplateRef powerUp = engine::MakeTemplate(kPowerUpTemplate, [=](engine::GameObject& root) {
    auto* target = root.AddComponent<PowerUp>();
    target->type = LevelObjectType::PowerUp;
    ApplyFlight(*target, powerRow);
    target->timeAddMin = powerRow.timeAddMin;
    target->timeAddMax = powerRow.timeAddMax;
    target->bodyCollider = AddTargetBody(root, powerRow.radius);
    target->spriteCoin = AddLook(root, "Coin", coin)->gameObject();
    target->spriteTime = AddLook(root, "Time", clock)->gameObject();
    // The kind is set after both looks are assigned, so the setter finds the coin and the clock in
    // place.
    target->set_TypePowerUp(PowerUpType::Gold);
  });
  engine::Templates::Register(powerUp);
  objects.objects.emplace_back(LevelObjectType::PowerUp, powerUp);

  const FruitRow fruitRow = content.fruit;
  for (const auto& [name, kind] : kFruitNames) {
    std::string lower = "fruit_";
    // Lowers the letters A to Z only, so "AppleGreen" gives the picture "fruit_applegreen", while
    // the template below keeps the capitals and is called "FruitAppleGreen".
    for (char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // A missing picture does not end the loop, so the remaining fruits are still tried; the flag
    // is looked at after it.
    const WeaponPicture picture = Picture(lower, ok);
    // Copied to a plain variable because a structured binding cannot be captured by a lambda
    // before C++20.
    const LevelObjectType fruitKind = kind;
    engine::TemplateRef fruit =
        engine::MakeTemplate("Fruit" + std::string(name), [=](engine::GameObject& root) {
          auto* apple = root.AddComponent<Apple>();
          apple->type = fruitKind;
          apple->forceCoeficent = fruitRow.forceCoeficent;
          apple->forceDivider = fruitRow.forceDivider;
          apple->coinsMin = fruitRow.coinsMin;
          apple->coinsMax = fruitRow.coinsMax;
          auto* body = root.AddComponent<engine::Rigidbody>();
          // Unlike the birds, a fruit has a body that physics moves, with gravity on. The hinge
          // joint added further down works on this body, so the body is made first.
          body->set_useGravity(true);
          apple->body = body;
          auto* trigger = root.AddComponent<engine::SphereCollider>();
          trigger->set_radius(fruitRow.radius);
          trigger->set_isTrigger(true);
          apple->appleDestroyCollider = trigger;
          apple->joint = root.AddComponent<engine::HingeJoint>();
          AddLook(root, "Look", picture);
        });
    engine::Templates::Register(fruit);
    objects.objects.emplace_back(kind, fruit);
  }
  // A fruit without a picture stops here: the target templates above are registered by now, but
  // neither of the two controllers is.
  if (!ok) return false;

  const BirdsHuntRow hunt = content.birdsHunt;
  const WeaponType huntTutorialWeapon = *huntTutorial;
  engine::Templates::Register(
      engine::MakeTemplate(LevelsData::TemplateName(GameType::BirdsHunt), [=](engine::GameObject& root) {
        auto* level = root.AddComponent<LevelBirdsHunt>();
        level->gameType = GameType::BirdsHunt;
        level->isSecondArcherEnabled = false;
        level->isTurnable = false;
        level->isForceTurnsChangeDisabled = false;
        level->charactersTransfrom = engine::GameObject::Create("Characters", root.transform())->transform();
        level->weaponsTransform = engine::GameObject::Create("Weapons", root.transform())->transform();
        level->fxsTransform = engine::GameObject::Create("FXs", root.transform())->transform();
        level->birdsParent = engine::GameObject::Create("Birds", root.transform())->transform();
        level->powerUpParent = engine::GameObject::Create("PowerUps", root.transform())->transform();
        level->floorSettings = floors;
        level->cameraSettings.minX = -kStandRange;
        level->cameraSettings.maxX = kStandRange;
        // The size and both scale limits get the same number, so the zoom stays fixed, at 1.6 by
        // default. The offset lifts the view by cameraRaise, 300 by default, towards the birds.
        level->cameraSettings.size = hunt.cameraSize;
        level->cameraSettings.characterOffset = {0, hunt.cameraRaise};
        level->cameraSettings.minScale = hunt.cameraSize;
        level->cameraSettings.maxScale = hunt.cameraSize;
        level->weaponLimitHigh = 2400;
        level->weaponDeactivationDistance = 2000;
        level->timeNextWaveMin = hunt.timeNextWaveMin;
        level->timeNextWaveMax = hunt.timeNextWaveMax;
        // Cleared first, so the waves come from the file alone. The values are matched by
        // position, so their order must follow the members of the wave type.
        level->waves.clear();
        for (const WaveRow& w : hunt.waves)
          level->waves.push_back({w.birdsCountMin, w.birdsCountMax, w.birdsDelayMin, w.birdsDelayMax,
                                  w.timeSpawnPowerUpMin, w.timeSpawnPowerUpMax});
        // An empty list in the file is allowed; the level then gets a single default wave and is
        // never left without one.
        if (level->waves.empty()) level->waves.push_back(WaveParametrs::WaveDefault());
        level->availableWeapons = huntWeapons;
        level->tutorialWeaponBirds = huntTutorialWeapon;
        level->birdsForTrickShot = hunt.birdsForTrickShot;
        // The length of the hunt sits on a LevelTimer on the same root, not on the level itself.
        root.AddComponent<LevelTimer>()->time = hunt.time;
        // The captured name is a bare pointer, not a copy of the text, so the caller must pass a
        // string that lives as long as the template, such as a literal.
        level->arrowDraggerTemplate = engine::Templates::Find(aimerTemplate);
      }));

  const AppleShootRow shoot = content.appleShoot;
  const WeaponType appleTutorialWeapon = *appleTutorial;
  engine::Templates::Register(
      engine::MakeTemplate(LevelsData::TemplateName(GameType::AppleShoot), [=](engine::GameObject& root) {
        auto* level = root.AddComponent<LevelAppleShoot>();
        level->gameType = GameType::AppleShoot;
        level->isSecondArcherEnabled = false;
        level->isTurnable = false;
        level->charactersTransfrom = engine::GameObject::Create("Characters", root.transform())->transform();
        level->weaponsTransform = engine::GameObject::Create("Weapons", root.transform())->transform();
        level->fxsTransform = engine::GameObject::Create("FXs", root.transform())->transform();
        level->applesParent = engine::GameObject::Create("Apples", root.transform())->transform();
        level->floorSettings = floors;
        level->cameraSettings.minX = -kStandRange;
        level->cameraSettings.maxX = kStandRange * 2;
        // Here the size is only the starting value, since the scale may run from 1 to 4, in
        // contrast to the fixed view of the bird hunt.
        level->cameraSettings.size = shoot.cameraSize;
        level->cameraSettings.minScale = 1;
        level->cameraSettings.maxScale = 4;
        level->weaponDeactivationDistance = 400;
        level->availableWeapons = appleWeapons;
        level->tutorialWeaponApple = appleTutorialWeapon;
        // The kinds come in the order of the file's list, which may be shorter than the six
        // templates made above.
        level->appleTypes = fruits;
        level->characterStepValue = shoot.characterStepValue;
        level->characterDistanceMinBorder = shoot.characterDistanceMinBorder;
        level->minEnemySpotDistance = shoot.minEnemySpotDistance;
        level->maxEnemySpotDistance = shoot.maxEnemySpotDistance;
        level->scoreForSkillShotAchievement = shoot.scoreForSkillShotAchievement;
        level->appleBoyHeightOffset = shoot.appleBoyHeightOffset;
        level->arrowDraggerTemplate = engine::Templates::Find(aimerTemplate);
      }));
  return true;
}
