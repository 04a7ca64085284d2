/*
 * Checks how FatalityManager picks, runs and ends fatalities, and the timing of several single
 * kinds. The fixture gives the second fighter a list of templates, records end events and puts the
 * fighter in the finish-him state, so the next accepted blow starts a fatality. Nearly all tests
 * then strike through the fighter, as the game would, and pick their kind by the weapon in the
 * blow. Running looks at the active fatality by type, and UntilEnded steps the world until there
 * is none. The last two tests call static FatalitySatelite functions and need no world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FatalityWorld.h"
#include "combat/fighter/SkeletonRagdoll.h"
#include "engine/core/AnimationCurve.h"
#include "fatalities/FatalityAnimatedDeaths.h"
#include "fatalities/FatalityBreak.h"
#include "fatalities/FatalityExplodingDeaths.h"
#include "fatalities/FatalityManager.h"
#include "fatalities/FatalityRagdollKinds.h"

namespace fatality_test {
namespace {

using F = FatalityActivationType;

// A kind that would never finish by itself.
class EndlessFatality : public FatalityBase {
 public:
  // Because this override is empty, the duration of 1 s in its template never gets to end it,
  // which leaves the manager's time limit as the way out.
  void UpdateFatality(float /*deltaTime*/) override {}
};

// Holds one kind per weapon, except for Hatchet, which has two so that order and refusal can be
// tested. A new test can add a kind under an unused weapon without disturbing the others.
class FatalityManagerTest : public FatalityWorld {
 protected:
  void SetUp() override {
    // The order of the two Hatchet entries matters: the first takes collisions only, so an
    // explosion has to pass over it to reach the second. The null between them must neither stop
    // the reading of the list nor take a place in it.
    fatalityTemplates = {
        MakeFor<FatalityBreak>("BladeOnly", WeaponType::Hatchet, 1,
                               [](FatalityBreak& k) { k.activationType = F::Collision; }),
        nullptr,  // an empty entry
        MakeFor<FatalityExplode>("AnyBurst", WeaponType::Hatchet, 1, [](FatalityExplode& k) { k.explodeForce = 500; }),
        MakeFor<FatalityBleeding>("HeadBleeding", WeaponType::Spear, 1,
                                  [](FatalityBleeding& k) { k.bleedingParts = FatalityParts::Head; }),
        MakeFor<EndlessFatality>("Endless", WeaponType::Stick, 1),
        MakeFor<FatalityFreeze>("Freeze", WeaponType::Arrow, 1,
                                [](FatalityFreeze& k) { k.boneSystems = {{"head", Flames()}}; }),
        MakeFor<FatalityFreeze>("PlainFreeze", WeaponType::OlympicSpear, 1),
        MakeFor<FatalityHole>("Hole", WeaponType::RoadSign, 5, [](FatalityHole& k) { k.delayBeforeStart = 5; }),
        MakeFor<FatalityTurtleShell>("TurtleShell", WeaponType::AxeGuitar, 1),
        MakeFor<FatalityPulse>("Pulse", WeaponType::TronDisk, 3,
                               [](FatalityPulse& k) {
                                 k.pulseCurve = engine::AnimationCurve::Linear(0, 1, 1, 1.5f);
                                 k.timePulse = 1;
                               }),
        MakeFor<FatalityJokerGrenade>("Joker", WeaponType::JokerGrenade, 1,
                                      [](FatalityJokerGrenade& k) { k.explodeForce = 500; }),
    };
    // The base SetUp comes first because Manager() is needed for the subscription. Listening
    // starts before FinishHim, so an end event raised at once is recorded too.
    FatalityWorld::SetUp();
    listening = Manager()->OnFatalityEnd.Add([this](WeaponType w) { ended.push_back(w); });
    FinishHim();
  }
  template <typename T>
  T* Running() const {
    // Null means either that nothing is running or that the running fatality is of another kind,
    // since casting a null pointer gives null.
    return dynamic_cast<T*>(Manager()->ActiveFatality());
  }
  // Gives the simulated seconds that passed, or a negative number when the fatality is still
  // active at the limit.
  float UntilEnded(float maxSeconds) {
    return SecondsUntil([&] { return !Manager()->HasActiveFatality(); }, maxSeconds);
  }

  // Declared before the subscription and so destroyed after it, as the handler writes here.
  std::vector<WeaponType> ended;
  engine::Subscription listening;
};

TEST_F(FatalityManagerTest, FatalitiesAreGroupedByWeaponInListOrderSkippingEmptyEntries) {
  const std::vector<FatalityBase*> hatchet = Manager()->FatalitiesOf(WeaponType::Hatchet);
  ASSERT_EQ(hatchet.size(), 2u);
  EXPECT_NE(dynamic_cast<FatalityBreak*>(hatchet[0]), nullptr);
  EXPECT_NE(dynamic_cast<FatalityExplode*>(hatchet[1]), nullptr);
  EXPECT_TRUE(Manager()->FatalitiesOf(WeaponType::Chainsaw).empty());
  // The manager holds its own instances, parented under its transform.
  for (FatalityBase* f : hatchet) EXPECT_EQ(f->transform()->parent(), Manager()->transform());
}

TEST_F(FatalityManagerTest, TheFirstFatalityAcceptingHowTheBlowArrivedRuns) {
  // The blow arrives as an explosion, which the collision-only break refuses although it stands
  // first. The values are position, force 1, minimum share 0.3, radius 500, damage 10 and the
  // weapon.
  second->ApplyExlosionForce({second->transform()->position(), 1, 0.3f, 500, 10, WeaponType::Hatchet});
  ASSERT_NE(Running<FatalityExplode>(), nullptr);
  EXPECT_EQ(level->TurnActiveActions(), 1);
  // The burst: the torso up, every other part a quarter turn counter-clockwise from the way out.
  engine::Rigidbody* torso = second->ragdoll->GetRigidbody("body");
  // No step has run since the blast, so this is exactly the speed that the burst set, before
  // gravity or drag could change it.
  EXPECT_EQ(torso->velocity(), engine::Vector3(0, 500, 0));
  for (engine::Rigidbody* part : second->RagdollRigidbodies()) {
    if (part == torso) continue;
    engine::Vector3 out = part->position() - torso->position();
    out.z = 0;
    out = out.normalized();
    const engine::Vector3 v = part->velocity();
    EXPECT_NEAR(v.magnitude(), 500, 1) << part->name();
    // The dot product with the outward direction is 0, so no speed goes outwards. The cross
    // product below is the full 500 and positive, which means counter-clockwise: for a part at (1,
    // 0) from the torso the velocity is (0, 500).
    EXPECT_NEAR(out.x * v.x + out.y * v.y, 0, 1) << part->name();
    EXPECT_NEAR(out.x * v.y - out.y * v.x, 500, 1) << part->name();
  }
}

TEST_F(FatalityManagerTest, ABlowOfTheSameWeaponReachesTheRunningFatalityAnotherWeaponChangesNothing) {
  second->OnCollision(Blow(WeaponType::Hatchet, "head"));
  auto* running = Running<FatalityBreak>();
  ASSERT_NE(running, nullptr);
  // The blow that started the fatality has already torn off the part it hit.
  EXPECT_EQ(running->BreakBonesNames(), std::vector<std::string>{"head"});
  second->OnCollision(Blow(WeaponType::Spear, "thigh_r"));
  EXPECT_EQ(Manager()->ActiveFatality(), running);
  EXPECT_EQ(level->TurnActiveActions(), 1);
  // Cuts tear off a limb at most once, and never the torso.
  for (const char* part : {"thigh_r", "thigh_r", "body", "head"}) running->BreakPart(Blow(WeaponType::Hatchet, part));
  // Of the four cuts only the first thigh_r adds a name: the second repeats it, the torso is left
  // out, and the head went with the opening blow.
  EXPECT_EQ(running->BreakBonesNames(), (std::vector<std::string>{"head", "thigh_r"}));
  // The joint is looked for after a step, which gives its removal time to take effect. The other
  // thigh keeps its joint, so the cut stayed with the limb that was hit.
  Steps(1);
  EXPECT_EQ(second->ragdoll->GetRigidbody("thigh_r")->GetComponent<engine::HingeJoint>(), nullptr);
  EXPECT_NE(second->ragdoll->GetRigidbody("thigh_l")->GetComponent<engine::HingeJoint>(), nullptr);
}

// With no list for the weapon there is nothing to wait for: the end event comes within the blow
// and the level finishes, yet no action was opened, so the count stays at 0.
TEST_F(FatalityManagerTest, AWeaponWithoutFatalitiesEndsAtOnceWithoutTurnAction) {
  second->OnCollision(Blow(WeaponType::Chainsaw, "head"));
  EXPECT_EQ(ended, std::vector<WeaponType>{WeaponType::Chainsaw});
  EXPECT_FALSE(Manager()->HasActiveFatality());
  EXPECT_EQ(level->TurnActiveActions(), 0);
  EXPECT_TRUE(level->IsLevelFinished());
}

// A blow and whether a fatality is running after it; the camera has to behave alike in both cases.
struct KillingBlow {
  WeaponType weapon;
  const char* bone;
  bool runs;
};

class KillingBlowCamera : public FatalityManagerTest, public ::testing::WithParamInterface<KillingBlow> {};

// A killing blow sends the camera from the weapon to the fighter, at rest, over 3 seconds, before
// the fatality lists are read: so with a fatality, with none for the weapon and with a fatality
// that refuses the blow alike.
TEST_P(KillingBlowCamera, SendsTheCameraToTheFighterWhateverTheListsHold) {
  const KillingBlow row = GetParam();
  // The camera starts on the other fighter and the recorded velocity on (1, 1), so the values
  // checked below can only come from the blow.
  level->camera->SetTarget(first->transform(), {0, 0}, {0, 0}, 0);
  level->unfollowVelocity = {1, 1};
  const int before = level->unfollows;
  second->OnCollision(Blow(row.weapon, row.bone));
  EXPECT_EQ(level->unfollows, before + 1);
  EXPECT_EQ(level->unfollowVelocity, engine::Vector2(0, 0));
  EXPECT_FLOAT_EQ(level->unfollowDuration, 3);
  ASSERT_NE(level->camera->Target(), nullptr);
  // The camera follows some transform inside the fighter, not necessarily its root, so the owner
  // is found by going up through the parents.
  EXPECT_EQ(level->camera->Target()->GetComponentInParent<Character>(), second);
  EXPECT_EQ(Manager()->HasActiveFatality(), row.runs);
}

INSTANTIATE_TEST_SUITE_P(Lists, KillingBlowCamera,
                         ::testing::Values(KillingBlow{WeaponType::Hatchet, "head", true},  // a fatality runs
                                           KillingBlow{WeaponType::Chainsaw, "head", false},    // no list
                                           KillingBlow{WeaponType::Spear, "thigh_r", false}));  // refused

// While a fatality runs a blow leaves the camera alone, of its weapon or of another.
TEST_F(FatalityManagerTest, ABlowWhileAFatalityRunsDoesNotMoveTheCamera) {
  second->OnCollision(Blow(WeaponType::Hatchet, "head"));
  ASSERT_NE(Running<FatalityBreak>(), nullptr);
  // The opening blow moves the camera itself, so the count is taken after it and the target is
  // then put back on the first fighter.
  const int before = level->unfollows;
  level->camera->SetTarget(first->transform(), {0, 0}, {0, 0}, 0);
  second->OnCollision(Blow(WeaponType::Hatchet, "thigh_r"));
  second->OnCollision(Blow(WeaponType::Spear, "head"));
  EXPECT_EQ(level->unfollows, before);
  EXPECT_EQ(level->camera->Target(), first->transform());
}

TEST_F(FatalityManagerTest, ARefusedBlowLeavesNothingRunningAndALaterBlowStartsIt) {
  // HeadBleeding accepts the head alone, so a blow to the thigh starts nothing. The fighter must
  // stay in the finish-him state, or the second blow could not start the fatality.
  second->OnCollision(Blow(WeaponType::Spear, "thigh_r"));
  EXPECT_FALSE(Manager()->HasActiveFatality());
  EXPECT_EQ(level->TurnActiveActions(), 0);
  EXPECT_TRUE(second->IsFinishHim());
  second->OnCollision(Blow(WeaponType::Spear, "head"));
  ASSERT_NE(Running<FatalityBleeding>(), nullptr);
  EXPECT_GE(UntilEnded(3), 0);
  EXPECT_EQ(ended, std::vector<WeaponType>{WeaponType::Spear});
}

TEST_F(FatalityManagerTest, AFatalityThatNeverFinishesIsFinishedAtTheTimeLimit) {
  second->OnCollision(Blow(WeaponType::Stick, "head"));
  ASSERT_NE(Running<EndlessFatality>(), nullptr);
  // The wait goes 1 s past the limit, so a fatality that overruns shows up as a wrong time. The
  // tolerance of two steps covers the stepwise count.
  const float took = UntilEnded(FatalityManager::kTimeLimit + 1);
  EXPECT_NEAR(took, FatalityManager::kTimeLimit, 2 * fighter_test::kStep);
  EXPECT_EQ(ended, std::vector<WeaponType>{WeaponType::Stick});
  EXPECT_TRUE(level->IsLevelFinished());
}

TEST_F(FatalityManagerTest, WithoutListenerTheFinishGivesBackTheActionItOpened) {
  // Both listeners have to go, the fighter's and the fixture's. With nobody to take over the open
  // action at the end, the manager must close it itself.
  second->set_enabled(false);  // the fighter stops listening
  listening.Reset();
  // The disabled fighter is bypassed: the test starts the fatality on the manager and advances it
  // by hand. The loop is bounded, so a fatality that does not end fails the test instead of
  // hanging it.
  Manager()->StartFatality(Blow(WeaponType::Hatchet, "head"));
  EXPECT_EQ(level->TurnActiveActions(), 1);
  for (int i = 0; i < 100 && Manager()->HasActiveFatality(); ++i) Manager()->UpdateFatality(fighter_test::kStep);
  EXPECT_FALSE(Manager()->HasActiveFatality());
  EXPECT_EQ(level->TurnActiveActions(), 0);
  EXPECT_FALSE(level->IsLevelFinished());
}

TEST_F(FatalityManagerTest, BoneLookUps) {
  FatalityManager* m = Manager();
  EXPECT_EQ(m->GetUtilityBone(std::string_view{}), nullptr);
  // The result keeps the length and order of the names, with null for a name that has no bone, so
  // callers can match the two by index but must check each entry.
  const std::vector<engine::BoneFollower*> bones = m->GetUtilityBone(std::vector<std::string>{"shin_l", "", "tail", "head"});
  ASSERT_EQ(bones.size(), 4u);
  ASSERT_NE(bones[0], nullptr);
  EXPECT_EQ(bones[0]->boneName, "shin_l");
  EXPECT_EQ(bones[1], nullptr);
  EXPECT_EQ(bones[2], nullptr);
  EXPECT_EQ(bones[3], m->GetUtilityBoneHead());
  EXPECT_EQ(m->GetUtilityBone(Part("head")), m->GetUtilityBoneHead());
  // Bone and collider lead to each other, so going from one to the other and back must give the
  // same object.
  EXPECT_EQ(m->GetCollider(m->GetUtilityBoneHead()), Part("head"));
  EXPECT_TRUE(m->WithCharacterCollision(Part("shin_r")));
  // Both fighters have a head, so this passes only if the collider itself is compared and not the
  // name of its part.
  EXPECT_FALSE(m->WithCharacterCollision(first->fatalityManager->GetCollider(first->fatalityManager->GetUtilityBoneHead())));
}

TEST_F(FatalityManagerTest, TheFreezeTimerRunsFromTheFreezeOnWithIceParticlesFromTheStartWithout) {
  // The freeze waits the grenade death's 1 s before it freezes.
  second->OnCollision(Blow(WeaponType::Arrow, "head"));
  ASSERT_TRUE(Running<FatalityFreeze>()->IsFreezing());
  // The fatality's own 1 s starts counting at the freeze: 1 s of waiting and 1 s of freezing make
  // 2 s.
  EXPECT_NEAR(UntilEnded(5), 2, 0.1f);
}

TEST_F(FatalityManagerTest, AFreezeWithoutIceParticlesTimesFromTheStart) {
  second->OnCollision(Blow(WeaponType::OlympicSpear, "head"));
  // This template has no bone systems, so there is no freeze to wait for and the 1 s counts from
  // the blow.
  ASSERT_FALSE(Running<FatalityFreeze>()->IsFreezing());
  EXPECT_NEAR(UntilEnded(5), 1, 0.1f);
}

TEST_F(FatalityManagerTest, TheHoleHidesTheFighterBeforeTheEndOfItsAnimationAndBurstsItLater) {
  second->OnCollision(Blow(WeaponType::RoadSign, "head"));
  engine::GameObject* skeleton = second->SkeletonAnimation()->gameObject();
  // A 2 s animation and 5 s before the burst: hidden at 1.8 s, the burst at 4.6 s.
  EXPECT_NEAR(SecondsUntil([&] { return !skeleton->activeSelf(); }, 3), 1.8f, 0.05f);
  EXPECT_EQ(Count("brain"), 0);
  // This wait begins at the moment of hiding, so the 1.8 s already spent is added; about 2.8 s
  // more should pass until the burst.
  EXPECT_NEAR(SecondsUntil([&] { return Count("brain") > 0; }, 4) + 1.8f, 4.6f, 0.1f);
}

TEST_F(FatalityManagerTest, TheTurtleShellOnALegThrowsTheTorsoUpAndTearsOffTheLegs) {
  second->OnCollision(Blow(WeaponType::AxeGuitar, "thigh_l"));
  auto* shell = Running<FatalityTurtleShell>();
  ASSERT_NE(shell, nullptr);
  // Both legs come off whichever was hit, and the right one is listed first even though the blow
  // landed on the left.
  EXPECT_EQ(shell->BreakBonesNames(), (std::vector<std::string>{"thigh_r", "thigh_l"}));
  EXPECT_NEAR(second->ragdoll->GetRigidbody("body")->velocity().y, 2000, 1);
}

TEST_F(FatalityManagerTest, PulsingPartsBurstTogetherWithoutRandomDelay) {
  second->OnCollision(Blow(WeaponType::TronDisk, "head"));
  auto* pulse = Running<FatalityPulse>();
  ASSERT_NE(pulse, nullptr);
  EXPECT_EQ(pulse->SwellingParts(), 6u);  // head, two arms, two legs, torso
  // The pulse lasts 1 s and the template sets no random delay. At 0.9 s nothing may have burst,
  // and at 1.1 s all six parts must have. The crowd's cheer waits for the bursts.
  StepSeconds(0.9f);
  EXPECT_EQ(pulse->BurstParts(), 0);
  EXPECT_FALSE(pulse->ShouldCrowdHappySoundPlay());
  StepSeconds(0.2f);
  EXPECT_EQ(pulse->BurstParts(), 6);
  EXPECT_TRUE(pulse->ShouldCrowdHappySoundPlay());
}

TEST_F(FatalityManagerTest, TheJokerGrenadeOnTheHeadIsSwallowedBeforeTheBurst) {
  auto* grenadeObject = engine::GameObject::Create("JokerGrenade");
  // Placed 20 units beside the head, so that the grenade has some way to travel before it is
  // swallowed.
  grenadeObject->transform()->set_position(Part("head")->transform()->position() + engine::Vector3(20, 0, 0));
  auto* grenade = grenadeObject->AddComponent<WeaponGeneral>();
  grenade->weaponType = WeaponType::JokerGrenade;
  auto* part = engine::GameObject::Create("Collider", grenadeObject->transform());
  CollisionInfo blow = Blow(WeaponType::JokerGrenade, "head");
  // The blow carries a collider on a child of the grenade, so the fatality can get from the
  // collider to the weapon that it has to move.
  blow.collider = part->AddComponent<engine::BoxCollider>();
  second->OnCollision(blow);
  auto* joker = Running<FatalityJokerGrenade>();
  ASSERT_NE(joker, nullptr);
  EXPECT_TRUE(joker->IsMoveGrenade());
  // Swallowed in 1 s, then the grenade death plays to 0.2 s before its end.
  const float burst = SecondsUntil([&] { return joker->IsExplode(); }, 3);
  // 1 s of swallowing and the 1 s death less 0.2 s make 1.8 s.
  EXPECT_NEAR(burst, 1.8f, 0.1f);
  // The swallowed grenade is shrunk to nothing rather than destroyed, so the pointer can still be
  // read here.
  EXPECT_EQ(grenade->transform()->localScale(), engine::Vector3::zero());
  EXPECT_GE(UntilEnded(3), 0);
}

TEST_F(FatalityManagerTest, TheJokerGrenadeElsewhereBurstsAtOnce) {
  // Away from the head there is nothing to swallow, so the burst comes within the blow itself.
  second->OnCollision(Blow(WeaponType::JokerGrenade, "body"));
  ASSERT_TRUE(Running<FatalityJokerGrenade>()->IsExplode());
}

TEST(FatalitySatelite, HorizontalSpeedBringsTheObjectDownOnTheTorso) {
  // The expected speed is -x / t, with t the positive time at which y + v t + g t^2 / 2 reaches 0.
  // In the first row t is 0.676 s and the speed about -444. The last row starts at height 0, so t
  // = 0 is a root as well and the later one, 2 x 1000 / 981 = 2.0387 s, must be taken.
  const struct {
    float x, y, v, g, speed;
  } table[] = {
      {300, 900, -1000, -981, -300 / 0.6760f},  // t solves 900 - 1000 t - 490.5 t^2 = 0
      {-200, 500, -500, -981, 200 / 0.6211f},
      {300, 900, -1000, 0, 0},    // no gravity: straight down
      {300, 900, 1000, 981, 0},   // never comes down: a finite fallback, straight down
      {300, 100, 1000, 981, 0},   // only at negative times
      {300, 0, 1000, -981, -300 / 2.0387f},
  };
  for (const auto& row : table)
    EXPECT_NEAR(FatalitySatelite::HorizontalSpeed(row.x, row.y, row.v, row.g), row.speed, 0.5f)
        << row.x << " " << row.y << " " << row.v << " " << row.g;
}

TEST(FatalitySatelite, TheSpawnXStaysBetweenTheAngleLimits) {
  // The fixed seed makes the random positions the same on each run.
  engine::Random::InitState(7);
  for (int i = 0; i < 20; ++i) {
    const float x = FatalitySatelite::SpawnX({0, 1000}, 30, 30);
    // At a height of 1000 an angle of 30 degrees reaches 1000 x tan 30 = 577.35 to either side.
    EXPECT_GE(x, -577.4f);
    EXPECT_LE(x, 577.4f);
  }
  EXPECT_EQ(FatalitySatelite::SpawnX({0, 0}, 0, 0), 0);  // no range: kept
}

}  // namespace
}  // namespace fatality_test
