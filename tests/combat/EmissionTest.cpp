// A weapon's emission: the fan of sub-objects, emitted weapons and damaging drops, the trash can's
// random handful and its replay, trails and idle effects for their moment, and the one turn action
// each emitted drop holds and closes once.
#include <gtest/gtest.h>

#include <vector>

#include "WeaponWorld.h"
#include "combat/weapon/Emission.h"
#include "combat/fighter/EmissionCharacter.h"
#include "combat/weapon/EmittedObject.h"
#include "combat/weapon/EmittedSystemInfo.h"
#include "combat/weapon/WeaponActivation.h"

namespace fighter_test {
namespace {

// Builds an effect template with an offset of (5, 7, 0) and a scale of (2, 2, 1), so a test can
// tell whether the template's own placement survived. A markerless effect gets no
// EmittedSystemInfo, and then emitType and local are ignored.
engine::TemplateRef Effect(const char* name, EmitType emitType, bool markerless = false, bool local = false) {
  return engine::MakeTemplate(name, [=](engine::GameObject& root) {
    root.transform()->set_localPosition({5, 7, 0});
    root.transform()->set_localScale({2, 2, 1});
    if (markerless) return;
    auto* info = root.AddComponent<EmittedSystemInfo>();
    info->emitType = emitType;
    info->isEmitAtLocaleSpace = local;
  });
}

// A burning drop without a body of its own: its contacts are the test's to make.
engine::TemplateRef Drop() {
  return engine::MakeTemplate("Drop", [](engine::GameObject& root) {
    auto* drop = root.AddComponent<EmittedObject>();
    drop->weaponType = WeaponType::Hatchet;
    drop->emitRadius = 200;
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->set_size({10, 10, 10});
    drop->objectCollider = box;
  });
}

class Emitting : public WeaponWorld {
 protected:
  void SetUp() override {
    WeaponWorld::SetUp();
    level->fxsTransform = engine::GameObject::Create("Effects", level->transform())->transform();
    holder = engine::GameObject::Create("Emitter", level->transform());
    emission = holder->AddComponent<Emission>();
  }

  // Picks the drops out of everything the level tracks as emitted. The cast gives null for other
  // kinds and for emptied references, so both are left out. The pointers are plain and hold only
  // while the objects live.
  std::vector<EmittedObject*> Drops() const {
    std::vector<EmittedObject*> out;
    for (const auto& ref : level->EmittedObjects())
      if (auto* d = dynamic_cast<EmittedObject*>(ref.get())) out.push_back(d);
    return out;
  }

  // Needs a fighter with at least one part, since front() on an empty list is undefined.
  engine::Collider* BodyPart(Character& fighter) const { return fighter.PartsColliders().front().get(); }
  engine::Collider* GroundCollider() const {
    return engine::GameObject::Find("Ground")->GetComponent<engine::BoxCollider>();
  }
  // Makes a contact with one point and an upward normal, enough to call OnCollisionEnter by hand
  // without the physics.
  static engine::Collision Contact(engine::Collider* other, engine::Vector3 point) {
    engine::Collision c;
    c.collider = other;
    c.gameObject = other->gameObject();
    c.contacts.push_back({point, {0, 1, 0}, nullptr, other, 0});
    return c;
  }

  engine::GameObject* holder = nullptr;
  Emission* emission = nullptr;
};

// One row of the fan table. The own values are set on the emitter and the caller values are passed
// to the call; which of them wins is what the rows test.
struct FanCase {
  int templates;
  bool evenly, dependent;
  float spread, ownAngle, ownSpeed;
  float callerAngle, callerSpeed;
  std::vector<float> angles;
  float speed;
};

class EmissionFan : public Emitting, public ::testing::WithParamInterface<FanCase> {};

TEST_P(EmissionFan, SpreadsAsConfigured) {
  const FanCase c = GetParam();
  // The same drop is repeated, because only the number of templates matters to the fan.
  emission->emittedObjectsTemplates.assign(static_cast<size_t>(c.templates), Drop());
  emission->isEvenlySpread = c.evenly;
  emission->isDependentByEmitAngle = c.dependent;
  emission->spreadAngle = c.spread;
  emission->angle = c.ownAngle;
  emission->velocity = c.ownSpeed;
  const engine::Vector3 at{10, 300, 0};
  const auto settings = emission->CreateEmissionObjectsSettings(at, c.callerAngle, c.callerSpeed);
  // One setting per template, so an empty list gives an empty result. ASSERT keeps the loop below
  // from reading past the expected angles.
  ASSERT_EQ(settings.size(), c.angles.size());
  for (size_t i = 0; i < settings.size(); ++i) {
    EXPECT_NEAR(settings[i].emissionAngle, c.angles[i], 1e-3f) << i;
    EXPECT_FLOAT_EQ(settings[i].emissionVelocity, c.speed);
    EXPECT_EQ(settings[i].emissionPosition, at);
  }
}

// In the first row 90 degrees over four objects make steps of 90 / 3 = 30, starting at 10 - 45 =
// -35. A full circle is divided by 4 instead, giving steps of 90, because the first and last would
// otherwise fly the same way. The third row is not tied to the caller's angle and counts up from
// the emitter's own 30. An own speed of -1 takes the caller's 700, while 0 is a real speed and
// stays 0.
INSTANTIATE_TEST_SUITE_P(
    Table, EmissionFan,
    ::testing::Values(FanCase{4, true, true, 90, 0, -1, 10, 700, {-35, -5, 25, 55}, 700},
                      FanCase{4, true, true, 360, 0, -1, 10, 700, {-170, -80, 10, 100}, 700},
                      FanCase{4, true, false, 360, 30, 400, 10, 700, {30, 120, 210, 300}, 400},
                      FanCase{3, false, false, 90, 20, 0, 10, 700, {20, 20, 20}, 0},
                      FanCase{3, false, true, 90, 20, 250, -60, 700, {-60, -60, -60}, 250},
                      // One sub-object of a narrower fan flies along its centre.
                      FanCase{1, true, true, 90, 0, -1, 10, 700, {10}, 700},
                      FanCase{0, true, true, 90, 0, -1, 10, 700, {}, 700}));

TEST_F(Emitting, ARandomAngleIsDrawnOnceForTheWholeFan) {
  emission->emittedObjectsTemplates.assign(3, Drop());
  emission->isRandomEmitAngle = true;
  // Repeated because each call draws a new angle; within one call the three must agree exactly.
  for (int i = 0; i < 20; ++i) {
    const auto settings = emission->CreateEmissionObjectsSettings({}, 10, 100);
    ASSERT_EQ(settings.size(), 3u);
    EXPECT_GE(settings[0].emissionAngle, -180);
    EXPECT_LE(settings[0].emissionAngle, 180);
    EXPECT_EQ(settings[1].emissionAngle, settings[0].emissionAngle);
    EXPECT_EQ(settings[2].emissionAngle, settings[0].emissionAngle);
  }
}

TEST_F(Emitting, EmittedWeaponsAreAdoptedAimedAndLaunched) {
  const engine::TemplateRef spear = WeaponTemplates().Get(WeaponType::Spear);
  // The gap in the middle must be skipped without ending the loop, or the second spear would be
  // missing.
  emission->emittedObjectsTemplates = {spear, nullptr, spear};
  emission->isEvenlySpread = true;
  emission->isDependentByEmitAngle = true;
  emission->spreadAngle = 60;
  // Negative, so the 800 passed to EmitObjects is used.
  emission->velocity = -1;
  const size_t before = level->Weapons().size();
  const int actions = level->TurnActiveActions();
  emission->EmitObjects(level, {0, 400, 0}, 0, 800);
  ASSERT_EQ(level->Weapons().size(), before + 2);  // the missing template is skipped
  const float expected[] = {-30, 30};
  for (size_t i = 0; i < 2; ++i) {
    WeaponGeneral* w = level->Weapons()[before + i].get();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsEmittedWeapon());
    EXPECT_TRUE(w->IsFlying());
    EXPECT_FLOAT_EQ(w->EmissionAngle(), expected[i]);
    EXPECT_FLOAT_EQ(w->StartVelocity(), 800);
    EXPECT_EQ(w->transform()->parent(), level->weaponsTransform.get());
  }
  // Each launched weapon holds the turn with an action of its own.
  EXPECT_EQ(level->TurnActiveActions(), actions + 2);
  // A settings list of another length creates nothing.
  Emission::CreateEmittedObjects(level, {spear, spear}, {EmissionSettings{}});
  // Two templates with one setting cannot be paired up, so the whole call is refused and not just
  // its tail.
  EXPECT_EQ(level->Weapons().size(), before + 2);
}

TEST_F(Emitting, AWeaponEmitsAlongItsFlightAndEnds) {
  WeaponGeneral* weapon = Arm(WeaponType::Spear);
  auto* own = weapon->gameObject()->AddComponent<Emission>();
  own->emittedObjectsTemplates.assign(2, WeaponTemplates().Get(WeaponType::Stick));
  // No even spread is asked for, so both sticks take the same angle, that of the spear's flight.
  own->isDependentByEmitAngle = true;
  own->velocity = -1;
  Launch(*weapon, 30, 900);
  // Gravity bends the path in these steps, so the flight angle is no longer the 30 degrees of the
  // launch and the two can be told apart.
  Steps(5);
  const engine::Vector3 v = weapon->Velocity();
  const size_t before = level->Weapons().size();
  weapon->EmitObjects();
  ASSERT_EQ(level->Weapons().size(), before + 2);
  for (size_t i = before; i < before + 2; ++i) {
    EXPECT_NEAR(level->Weapons()[i]->EmissionAngle(), std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg, 1e-3f);
    EXPECT_NEAR(level->Weapons()[i]->StartVelocity(), v.magnitude(), 1e-2f);
  }
  EXPECT_FALSE(weapon->IsActive());
  // A reference instead of the raw pointer, because it can still be asked after the weapon is
  // gone.
  const engine::Ref<WeaponGeneral> emitter(weapon);
  Steps(2);
  EXPECT_FALSE(emitter);
}

TEST_F(Emitting, EveryDropOpensAndClosesItsTurnActionOnce) {
  emission->emittedObjectsTemplates.assign(4, Drop());
  emission->isEvenlySpread = true;
  emission->spreadAngle = 90;
  const int base = level->TurnActiveActions();
  emission->EmitObjects(level, {0, 400, 0}, 0, 500);
  std::vector<EmittedObject*> drops = Drops();
  ASSERT_EQ(drops.size(), 4u);
  EXPECT_EQ(level->TurnActiveActions(), base + 4);
  for (EmittedObject* d : drops) EXPECT_TRUE(d->HoldsTurnAction());

  // A fighter touched within the first 0.1 s does not count.
  drops[0]->OnCollisionEnter(Contact(BodyPart(*second), {500, 100, 0}));
  EXPECT_FALSE(drops[0]->IsActivated());
  // One update of 0.15 s takes all four past the 0.1 s limit; the same contact then counts.
  for (EmittedObject* d : drops) d->UpdateObject(0.15f);
  drops[0]->OnCollisionEnter(Contact(BodyPart(*second), {500, 100, 0}));
  EXPECT_TRUE(drops[0]->IsActivated());
  EXPECT_EQ(level->TurnActiveActions(), base + 3);

  // The contact is at y = 3, and the drop has to come to rest at y = 0, without its collider.
  drops[1]->OnCollisionEnter(Contact(GroundCollider(), {120, 3, 0}));
  EXPECT_TRUE(drops[1]->IsActivated());
  EXPECT_EQ(drops[1]->transform()->position(), engine::Vector3(120, 0, 0));  // on the floor
  EXPECT_EQ(drops[1]->objectCollider.get(), nullptr);
  EXPECT_EQ(level->TurnActiveActions(), base + 2);

  // Removal without any contact must close the action too, or the turn would keep waiting for this
  // drop.
  drops[2]->RemoveObject();
  EXPECT_EQ(level->TurnActiveActions(), base + 1);

  // The last flies until the limit.
  for (int i = 0; i < 250; ++i) drops[3]->UpdateObject(kStep);
  EXPECT_TRUE(drops[3]->IsActivated());
  EXPECT_EQ(level->TurnActiveActions(), base);

  // Later events close nothing more.
  for (EmittedObject* d : drops) {
    // Contact, removal and a long update again on all four; a second closing would bring the count
    // below its start and could end the turn while others still act.
    d->OnCollisionEnter(Contact(GroundCollider(), {0, 0, 0}));
    d->RemoveObject();
    d->UpdateObject(6);
    EXPECT_FALSE(d->HoldsTurnAction());
  }
  EXPECT_EQ(level->TurnActiveActions(), base);
}

TEST_F(Emitting, ADropOnTheGroundBurnsTheFirstRagdolledFighterThatComesNearAfterARelease) {
  emission->emittedObjectsTemplates = {Drop()};
  emission->EmitObjects(level, {0, 400, 0}, 0, 500);
  ASSERT_EQ(Drops().size(), 1u);
  EmittedObject* drop = Drops().front();
  // Landing at the fighter's own x puts it in reach, so the checks below depend only on the fall
  // and the release.
  drop->OnCollisionEnter(Contact(GroundCollider(), {second->transform()->position().x, 0, 0}));
  ASSERT_TRUE(drop->IsActivated());
  drop->UpdateObject(kStep);
  // Standing, or before a release, nobody burns.
  EXPECT_FALSE(drop->IsNeedDestroy());
  second->ApplyDamage(Hit("body", 0.1f));
  ASSERT_NE(second->RootRigidBody(), nullptr);
  level->isWeaponReleased = false;
  drop->UpdateObject(kStep);
  EXPECT_FALSE(drop->IsNeedDestroy());
  level->isWeaponReleased = true;
  drop->UpdateObject(kStep);
  EXPECT_TRUE(drop->IsNeedDestroy());
  // With its effect gone the match controller lets it go after the step's emitted objects.
  drop->UpdateObject(kStep);
  // The drop's own update does not take it off the level's list; that happens in the level's step.
  EXPECT_EQ(Drops().size(), 1u);
  Steps(1);
  EXPECT_TRUE(Drops().empty());
}

TEST_F(Emitting, ATrashCanBurstSendsItsPicksAndTheReplayMakesExactlyThose) {
  const std::vector<engine::TemplateRef> templates = {WeaponTemplates().Get(WeaponType::Spear),
                                                      WeaponTemplates().Get(WeaponType::Arrow),
                                                      WeaponTemplates().Get(WeaponType::Stick)};
  // Picks between two and four objects per burst. With three templates, four picks mean at least
  // one repeats.
  auto* can = holder->AddComponent<EmissionTrashCan>();
  can->emittedObjectsTemplates = templates;
  can->isEvenlySpread = true;
  can->spreadAngle = 120;
  can->velocity = -1;
  // Ten bursts, since the number and choice of the picks are random.
  for (int burst = 0; burst < 10; ++burst) {
    const size_t before = level->Weapons().size();
    can->EmitObjects(level, {0, 300, 0}, 90, 900);
    const std::vector<int> picks = can->emittedWeaponsNumbers;
    ASSERT_GE(picks.size(), 2u);
    ASSERT_LE(picks.size(), 4u);
    ASSERT_EQ(level->Weapons().size(), before + picks.size());
    // Gives the same fan as the burst, since the arguments are equal and no random angle is set. A
    // pick indexes this list as well as the templates: pick 2 takes template 2 and the angle at
    // index 2.
    const auto settings = can->CreateEmissionObjectsSettings({0, 300, 0}, 90, 900);
    for (size_t i = 0; i < picks.size(); ++i) {
      WeaponGeneral* w = level->Weapons()[before + i].get();
      EXPECT_EQ(w->gameObject()->name(), templates[static_cast<size_t>(picks[i])]->name + "(Clone)");
      EXPECT_FLOAT_EQ(w->MaxSpeed(), 1500);
      EXPECT_FLOAT_EQ(w->DamagePercent(), 0.33f);
      EXPECT_FLOAT_EQ(w->EmissionAngle(), settings[static_cast<size_t>(picks[i])].emissionAngle);
    }

    // The other side replays the picks with a default emitter.
    auto* replay = engine::GameObject::Create("Replay")->AddComponent<EmissionTrashCan>();
    const size_t mid = level->Weapons().size();
    // A list of picks replaces the draw; the replaying emitter has been given no templates of its
    // own and works from the arguments.
    replay->CreateEmittedTrashCanObjects(level, templates, settings, &picks);
    ASSERT_EQ(level->Weapons().size(), mid + picks.size());
    for (size_t i = 0; i < picks.size(); ++i)
      EXPECT_EQ(level->Weapons()[mid + i]->gameObject()->name(),
                level->Weapons()[before + i]->gameObject()->name());
    // Replaying does not record picks; that is left to the side that draws.
    EXPECT_TRUE(replay->emittedWeaponsNumbers.empty());
  }
}

TEST_F(Emitting, AReceivedPickOutsideTheTemplatesIsDropped) {
  const std::vector<engine::TemplateRef> templates = {WeaponTemplates().Get(WeaponType::Spear),
                                                      WeaponTemplates().Get(WeaponType::Stick)};
  auto* can = holder->AddComponent<EmissionTrashCan>();
  const auto settings = std::vector<EmissionSettings>(2, EmissionSettings{{0, 300, 0}, 45, 600});
  // With two templates 1 and 0 are valid, while 7 and -1 are out of range and would read outside
  // the list. The valid ones keep their order, so Stick comes before Spear.
  const std::vector<int> picks = {1, 7, -1, 0};
  const size_t before = level->Weapons().size();
  can->CreateEmittedTrashCanObjects(level, templates, settings, &picks);
  ASSERT_EQ(level->Weapons().size(), before + 2);
  EXPECT_EQ(level->Weapons()[before]->Type(), WeaponType::Stick);
  EXPECT_EQ(level->Weapons()[before + 1]->Type(), WeaponType::Spear);
}

TEST_F(Emitting, TheOnlineSecondaryCreatesNothingAndHoldsTheTurnForTwoSeconds) {
  emission->emittedObjectsTemplates.assign(2, Drop());
  level->IsMultiplayerSecondaryPlayer = true;
  const int base = level->TurnActiveActions();
  emission->EmitObjects(level, {0, 300, 0}, 0, 500);
  EXPECT_TRUE(Drops().empty());
  // One action for the whole emission, not one per drop, because no drop was made here that could
  // hold its own.
  EXPECT_EQ(level->TurnActiveActions(), base + 1);
  StepSeconds(1.9f);
  EXPECT_EQ(level->TurnActiveActions(), base + 1);
  StepSeconds(0.2f);
  EXPECT_EQ(level->TurnActiveActions(), base);
}

TEST_F(Emitting, ATrailForActivationsComesWithTheFirstFiredActivationNotAtLaunch) {
  WeaponGeneral* weapon = Arm(WeaponType::Spear);
  auto* own = weapon->gameObject()->AddComponent<Emission>();
  // Marked Activate, so the launch must pass it by; the flash below has the type None and asks to
  // stay local.
  own->trailTemplate = Effect("Sparks", EmitType::Activate);
  own->onActivateTemplate = Effect("Flash", EmitType::None, false, true);
  auto* tap = weapon->gameObject()->AddComponent<WeaponActivation>();
  tap->Init(WeaponActivationType::Tap, CollideObjectType::None, weapon, "OnTapActivation");
  weapon->AddActivation(tap);
  Launch(*weapon, 30, 900);
  EXPECT_EQ(own->Trail(), nullptr);
  weapon->Activate(WeaponActivationType::Tap, nullptr);
  ASSERT_NE(own->Trail(), nullptr);
  EXPECT_EQ(own->Trail()->transform()->parent(), weapon->transform());
  // The activation effect marked to stay attached goes under the weapon.
  bool flashOnWeapon = false;
  for (engine::Transform* child : weapon->transform()->children())
    flashOnWeapon |= child->gameObject()->name() == "Flash(Clone)";
  EXPECT_TRUE(flashOnWeapon);
  // The trail hangs under the weapon and has to go when the weapon is disabled; it is checked one
  // step later.
  weapon->Disabled(true);
  Steps(1);
  EXPECT_EQ(own->Trail(), nullptr);
}

TEST_F(Emitting, AnUnmarkedTrailStartsAtLaunchAndEffectsGoWhereTheyBelong) {
  WeaponGeneral* weapon = Arm(WeaponType::Spear);
  auto* own = weapon->gameObject()->AddComponent<Emission>();
  own->trailTemplate = Effect("Trail", EmitType::None, true);
  own->onShootTemplate = Effect("Puff", EmitType::None, true);
  own->onActivateTemplate = Effect("Flash", EmitType::None, true);
  Launch(*weapon, 30, 900);
  ASSERT_NE(own->Trail(), nullptr);
  const auto names = [](engine::Transform* t) {
    std::vector<std::string> out;
    for (engine::Transform* c : t->children()) out.push_back(c->gameObject()->name());
    return out;
  };
  // Only the shot's puff stands free here: the trail is not in this list and the flash has not
  // been fired.
  EXPECT_EQ(names(level->fxsTransform.get()), std::vector<std::string>{"Puff(Clone)"});
  auto* flash = own->EmitOnActivate(level, weapon->transform(), {1, 2, 0}, {1, 0});
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->transform()->parent(), level->fxsTransform.get());
  EXPECT_EQ(flash->transform()->position(), engine::Vector3(1, 2, 0));
  // A hit effect points back against the flight.
  own->onHitTemplate = Effect("Spark", EmitType::None, true);
  // The flight goes straight down, so the effect's right axis has to point straight up. This call
  // works with a null first argument.
  auto* spark = own->EmitOnHit(nullptr, {0, 0, 0}, {0, -10});
  ASSERT_NE(spark, nullptr);
  EXPECT_NEAR(spark->transform()->right().y, 1, 1e-4f);
}

TEST_F(Emitting, IdleEffectsComeOnlyForTheirMomentAtTheTemplatesOffset) {
  emission->idleEffectTemplate = Effect("Glow", EmitType::Activate);
  // The template is marked Activate, so asking for Shoot makes nothing.
  EXPECT_EQ(emission->StartIdleEffect(holder->transform(), {0, 0, 0}, {}, EmitType::Shoot), nullptr);
  engine::GameObject* glow =
      emission->StartIdleEffect(holder->transform(), {0, 0, 0}, {}, EmitType::Activate);
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->transform()->parent(), holder->transform());
  // The given position is (0, 0, 0); the (5, 7, 0) comes from the template and is taken relative
  // to the parent.
  EXPECT_EQ(glow->transform()->localPosition(), engine::Vector3(5, 7, 0));
  EXPECT_EQ(glow->transform()->localScale(), engine::Vector3(2, 2, 1));

  auto* fighterEffects = first->gameObject()->AddComponent<EmissionCharacter>();
  fighterEffects->backgroundIdleEffectTemplate = Effect("Aura", EmitType::Shoot);
  fighterEffects->rightArmEffectTemplate = Effect("Flame", EmitType::Shoot, true);
  using P = EmissionCharacter::idleEffectPositionType;
  engine::Transform* parent = first->transform();
  EXPECT_NE(fighterEffects->StartIdleEffect(parent, {}, {}, EmitType::Shoot, P::Background), nullptr);
  EXPECT_EQ(fighterEffects->StartIdleEffect(parent, {}, {}, EmitType::Activate, P::Background), nullptr);
  EXPECT_EQ(fighterEffects->StartIdleEffect(parent, {}, {}, EmitType::Shoot, P::RightArm), nullptr);
  // The hand effect goes under the hand bone found below the body.
  auto* hand = engine::GameObject::Create(
      "hand_l", engine::GameObject::Create(
                    "forearm_l", engine::GameObject::Create("arm_l", first->BodyTransform())->transform())
                    ->transform());
  // The bone sits three levels below the body and is found by its name. rightArmEffectTemplate is
  // the only arm template set here, and the LeftArm request still returns an effect.
  engine::GameObject* flame = fighterEffects->StartIdleEffect(parent, {}, {}, EmitType::Shoot, P::LeftArm);
  ASSERT_NE(flame, nullptr);
  EXPECT_EQ(flame->transform()->parent(), hand->transform());
  EXPECT_EQ(flame->transform()->localPosition(), engine::Vector3(5, 7, 0));
}

}  // namespace
}  // namespace fighter_test
