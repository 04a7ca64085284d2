/*
 * Gives hits, blasts and replayed values to the fighters of a two-fighter arena and checks health,
 * sounds, pushes and the way back to standing. A hit turns the fighter into a ragdoll and opens a
 * turn action; after it comes to rest it stands up, the ragdoll bodies go and the action closes.
 * So a null RootRigidBody() marks a standing fighter, and TurnActiveActions() at 0 means that no
 * action is open. Tests that need ragdoll bodies hit the fighter first, sometimes with a damage of
 * 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "TestArena.h"

namespace fighter_test {
namespace {

using CharacterTest = ArenaWorld;

// The weapon's share of a hit: its damage for the collider times speed over its maximum speed
// (1600 by default), capped at 1.
float WeaponDamage(float damage, float speed) { return damage * std::min(speed / 1600.0f, 1.0f); }

TEST_F(CharacterTest, BodyPartsTakeTheirShareOfTheHitForEachSpeed) {
  struct Case {
    const char* bone;
    float speed;
    float lost;
  };
  // The factors are 1.75 for the head, 1 for the body and 0.75 for the legs. A shin hit at 800
  // loses 10 x 0.5 x 0.75 = 3.75.
  const Case cases[] = {
      {"head", 1600, 17.5f},  {"head", 800, 8.75f},      {"head", 3200, 17.5f},  // capped at full speed
      {"body", 1600, 10},     {"body", 400, 2.5f},       {"thigh_r", 1600, 7.5f},
      {"shin_l", 800, 3.75f}, {"lower_arm_r", 1600, 10}, {"Head", 1600, 10},  // no body part: factor 1
  };
  for (const Case& c : cases) {
    // A fighter starts with a health of 3, too little to show a loss of 17.5, so each case refills
    // it.
    second->health = 100;
    const float before = second->Health();
    second->ApplyDamage(Hit(c.bone, WeaponDamage(10, c.speed)));
    EXPECT_FLOAT_EQ(before - second->Health(), c.lost) << c.bone << " at " << c.speed;
  }
}

// The threshold itself stays silent: 10 gives only the hit sound, 10.5 adds the voice. Body hits
// have factor 1, so these amounts are not scaled.
TEST_F(CharacterTest, PainVoiceOnlyAboveTheThreshold) {
  second->ApplyDamage(Hit("body", 10));  // exactly minDamageForPainSound
  Steps(5);
  EXPECT_EQ(Playing("character_woman_pain"), 0);
  EXPECT_EQ(Playing("character_hit_body"), 1);
  second->ApplyDamage(Hit("body", 10.5f));
  Steps(5);
  EXPECT_EQ(Playing("character_woman_pain"), 1);
  first->ApplyDamage(Hit("body", 50));  // a plain man's voice says nothing
  Steps(5);
  EXPECT_EQ(Playing("character_man_beefy_pain"), 0);
}

// States in which ApplyDamage must leave both the health and the turn's damage count alone.
enum class Gate { AppleBoy, OnlineMirror, NoInactiveFighter, OpponentInFinishHim };

class HealthGates : public ArenaWorld, public ::testing::WithParamInterface<Gate> {};

TEST_P(HealthGates, HealthChangesAreIgnored) {
  Character* target = second;
  switch (GetParam()) {
    case Gate::AppleBoy:
      second->IsAppleBoy = true;
      break;
    case Gate::OnlineMirror:
      level->IsMultiplayerSecondaryPlayer = true;
      break;
    case Gate::NoInactiveFighter:
      // With the second fighter gone from the level, the hit goes to the one that remains.
      level->characterSecond.reset();
      target = first;
      break;
    case Gate::OpponentInFinishHim:
      // The thrower hits itself while the opponent lies in the finish-him state.
      second->health = 0;
      // A fighter made active with no health left is in the finish-him state.
      second->set_IsActive(true);
      ASSERT_TRUE(second->IsFinishHim());
      target = first;
      break;
  }
  const float before = target->Health();
  // A hit of 1 is below the starting health of 3, so a loss would show as a plain difference.
  target->ApplyDamage(Hit("body", 1));
  EXPECT_FLOAT_EQ(target->Health(), before);
  EXPECT_FLOAT_EQ(target->LastTurnDamageAmount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fighter, HealthGates,
                         ::testing::Values(Gate::AppleBoy, Gate::OnlineMirror, Gate::NoInactiveFighter,
                                           Gate::OpponentInFinishHim));

TEST_F(CharacterTest, AFinishingBlowThatMayNotStartAFatalityLeavesTheState) {
  second->health = 0;
  level->activeCharacter = second;
  second->set_IsActive(true);
  ASSERT_TRUE(second->IsFinishHim());
  CollisionInfo blow = Hit("body", 5);
  blow.isDisableFatality = true;
  // OnCollision accepts the blow but leaves the fighter in the finish-him state; the checks that
  // nothing is held come after ApplyDamage.
  EXPECT_TRUE(second->OnCollision(blow));
  EXPECT_TRUE(second->IsFinishHim());
  second->ApplyDamage(blow);
  EXPECT_FALSE(second->HoldsStandUpAction());
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

TEST_F(CharacterTest, AFighterDestroyedMidFallReleasesItsTurnAction) {
  second->ApplyDamage(Hit("body", 1));
  Steps(3);
  ASSERT_EQ(level->TurnActiveActions(), 1);
  engine::Object::Destroy(second->gameObject());
  Steps(1);
  EXPECT_EQ(level->TurnActiveActions(), 0);
  // The count is read again a second later, because a late second release from the pending
  // stand-up would move it off 0.
  StepSeconds(1);
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

TEST_F(CharacterTest, AFighterThatNeverRestsStandsUpAfterTenSeconds) {
  // A speed is at least 0, so it cannot fall to -1 and only the time limit can end the fall.
  second->restoreVelocityRoot = -1;  // no speed counts as rest
  second->ApplyDamage(Hit("body", 1));
  const float took = SecondsUntil([&] { return second->RootRigidBody() == nullptr; }, 12);
  EXPECT_GE(took, 10);
  // With checks 0.2 s apart the stand-up comes by about 10.2 s; the rest is slack.
  EXPECT_LE(took, 10.3f);  // tested every 0.2 s
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

TEST_F(CharacterTest, ARagdollBeyondTheCameraLimitIsPushedBackInsteadOfStandingUp) {
  SetCameraLimit(&LevelCameraSettings::maxX, 0);  // the second fighter lies beyond the right limit
  second->ApplyDamage(Hit("body", 1));
  // It slides on to the right before it first comes to rest; from there each rest check pushes it
  // back to the left.
  float farthestX = second->RootRigidBody()->position().x;
  SecondsUntil(
      [&] {
        // The root is fetched anew on each call, since it becomes null if the fighter stands up.
        if (const engine::Rigidbody* root = second->RootRigidBody())
          farthestX = std::max(farthestX, root->position().x);
        // The condition is never met, so the full 5 s run and farthestX ends as the rightmost
        // point reached.
        return false;
      },
      5);
  ASSERT_NE(second->RootRigidBody(), nullptr);
  EXPECT_TRUE(second->IsRestoreNeeded());
  EXPECT_LT(second->RootRigidBody()->position().x, farthestX - 50);  // pushed left
  // The turn stays open for as long as the ragdoll is being pushed back.
  EXPECT_EQ(level->TurnActiveActions(), 1);

  // With the limit moved out to 3000 the fighter is inside it again and may stand up.
  SetCameraLimit(&LevelCameraSettings::maxX, 3000);
  EXPECT_GT(SecondsUntil([&] { return second->RootRigidBody() == nullptr; }, 11), 0);
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

class BlastDistances : public ArenaWorld, public ::testing::WithParamInterface<float> {};

TEST_P(BlastDistances, ABlastPushesAwayAndDamagesByDistance) {
  const float offset = GetParam();  // of the blast from the fighter's body, along x
  second->health = 100;
  ExplosionInfo blast;
  // The offsets are negative, so the blast lies to the left and the push goes right.
  blast.position = second->BodyTransform()->position() + engine::Vector3(offset, 0, 0);
  blast.force = 3'000'000;
  blast.minForce = 0.3f;
  blast.radius = 500;
  blast.damage = 10;
  blast.weaponType = WeaponType::JokerGrenade;
  level->Explode(blast);
  ASSERT_NE(second->RootRigidBody(), nullptr);
  // The falloff is taken at the "body" part's centre of mass when the blast arrives.
  engine::Rigidbody* body = second->ragdoll->GetRigidbody("body");
  // Measured before the next physics step, while the body is still where the blast met it.
  const float d = (body->worldCenterOfMass() - blast.position).magnitude();
  // At a distance of 250, k is (500 - 250) / 500 = 0.5 and the damage 5. At 450 it would be 0.1,
  // so minForce raises it to 0.3 and the damage is 3.
  const float k = std::max((blast.radius - d) / blast.radius, blast.minForce);
  EXPECT_NEAR(100 - second->Health(), 10 * k, 1e-3f);
  EXPECT_EQ(level->TurnActiveActions(), 1);  // a stand-up is held
  EXPECT_FLOAT_EQ(first->Health(), 3);       // out of reach
  // Pushed away (to the right) by 3e6 x k x mass / 100 for one step: 600 k units a second on the
  // body alone, shared with the parts joined to it.
  Steps(1);
  // For k = 0.5 the speed has to lie between 100 and 300.
  EXPECT_GT(body->velocity().x, 200 * k);
  EXPECT_LT(body->velocity().x, 600 * k);
}

INSTANTIATE_TEST_SUITE_P(Fighter, BlastDistances, ::testing::Values(-20.0f, -250.0f, -450.0f));

TEST_F(CharacterTest, BlastReachIsOneColliderWithinTheRadius) {
  const engine::Vector3 head = second->HeadCollider()->bounds().center;
  // The point is 60 above the head's centre but the radius is only 50: reach goes by the
  // collider's extent, not its centre.
  auto near = second->AffectedObjects(head + engine::Vector3(0, 60, 0), 50);
  EXPECT_EQ(near.size(), 1u);
  EXPECT_TRUE(second->IsAffectedInRadius(head, 500));
  // A radius of 500 covers many parts, yet one collider comes back, so a blast counts once for
  // each fighter.
  EXPECT_EQ(second->AffectedObjects(head, 500).size(), 1u);
  EXPECT_FALSE(second->IsAffectedInRadius(head + engine::Vector3(0, 500, 0), 100));
  // Depth does not count.
  EXPECT_TRUE(second->IsAffectedInRadius(head + engine::Vector3(0, 0, 5000), 1));

  // An invincible fighter keeps its health even with the blast right at its head.
  second->set_IsInvincible(true);
  ExplosionInfo blast;
  blast.position = head;
  blast.radius = 500;
  blast.damage = 10;
  level->Explode(blast);
  EXPECT_FLOAT_EQ(second->Health(), 3);
}

TEST_F(CharacterTest, BlastReachIgnoresCarriedWeaponsAndWhatTheyHold) {
  // Far from the body: only colliders placed here can be within reach.
  const engine::Vector3 away = second->HeadCollider()->bounds().center + engine::Vector3(0, 3000, 0);
  auto place = [&](const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->set_position(away);
    go->AddComponent<engine::BoxCollider>();
    return go;
  };
  engine::GameObject* weapon = place("weapon", second->transform());
  weapon->AddComponent<RecordingWeapon>();
  // The blade has no weapon component of its own; it is left out because its parent is a weapon.
  place("blade", weapon->transform());
  EXPECT_TRUE(second->AffectedObjects(away, 10).empty());

  // The plate shares the spot with weapon and blade but hangs directly on the fighter, so it alone
  // is found.
  engine::Collider* own = place("plate", second->transform())->GetComponent<engine::Collider>();
  const auto hit = second->AffectedObjects(away, 10);
  ASSERT_EQ(hit.size(), 1u);
  EXPECT_EQ(hit[0].get(), own);
}

TEST_F(CharacterTest, KnockBackPushesTheHitPartAndHalfAsMuchSidewaysTheOther) {
  // A hit without damage still creates the ragdoll bodies that the pushes act on.
  second->ApplyDamage(Hit("body", 0));
  engine::Rigidbody* root = second->RootRigidBody();
  engine::Rigidbody* head = second->HeadRigidBody();
  ASSERT_NE(head, nullptr);
  struct Case {
    // Head at full ratio: 100 x 0.8 x 1 = 80 to the left, and 40 for the root. Body at 0.1: the
    // ratio is raised to 0.3, giving 24 and 12. "Head" is no body part, so nothing moves.
    const char* bone;
    float speedRatio;
    float hitPart, otherPart;  // expected x velocity changes of the head and the root
  };
  // F = direction x force x 0.8 x clamp(speed ratio, 0.3, 1).
  for (const Case c : {Case{"head", 1, -80, -40}, Case{"body", 0.1f, -24, -12}, Case{"Head", 1, 0, 0}}) {
    // Pushes add to the present velocity, so both bodies start each case at rest.
    root->set_velocity({0, 0, 0});
    head->set_velocity({0, 0, 0});
    CollisionInfo hit = Hit(c.bone, 0);
    hit.speedRatio = c.speedRatio;
    // VelocityChange ignores mass, so the force can be read directly as a change of speed.
    second->ApplyForce(100, engine::ForceMode::VelocityChange, hit);
    const bool onHead = std::string(c.bone) == "head";
    EXPECT_NEAR(head->velocity().x, onHead ? c.hitPart : c.otherPart, 1e-3f) << c.bone;
    EXPECT_NEAR(root->velocity().x, onHead ? c.otherPart : c.hitPart, 1e-3f) << c.bone;
  }
}

TEST_F(CharacterTest, StuckWeaponsKeepTheCacheSizeAndLegWeaponsDropAtTheStandUp) {
  auto weapon = [] { return engine::GameObject::Create("weapon")->AddComponent<RecordingWeapon>(); };
  RecordingWeapon* a = weapon();
  RecordingWeapon* b = weapon();
  RecordingWeapon* legs = weapon();
  second->AddDriveIntoWeapon(a);
  second->AddDriveIntoWeapon(b);  // cache size 1: the oldest drops
  EXPECT_EQ(a->dropped, 1);
  EXPECT_EQ(b->dropped, 0);
  ASSERT_EQ(second->DrivenIntoWeapons().size(), 1u);
  second->RemoveDriveIntoWeapon(b);
  EXPECT_TRUE(second->DrivenIntoWeapons().empty());

  // Weapons stuck in the legs have a list of their own, which is emptied when the fighter stands
  // up.
  second->AddDriveIntoLegsWeapon(legs);
  second->ApplyDamage(Hit("shin_r", 1));
  EXPECT_GT(SecondsUntil([&] { return second->RootRigidBody() == nullptr; }, 12), 0);
  EXPECT_EQ(legs->dropped, 1);
  EXPECT_TRUE(second->DrivenIntoLegsWeapons().empty());
}

TEST_F(CharacterTest, CollidersSwitchUnlessInvincibleAndStuckOnesStayOn) {
  engine::Collider* head = second->HeadCollider();
  auto* stuck = engine::GameObject::Create("stuck", second->transform())->AddComponent<engine::BoxCollider>();
  // Registering the collider is what exempts it when the fighter's other colliders are switched
  // off.
  second->AddDriveIntoWeaponColliders({stuck});
  second->SetCollidersEnabled(false, false);
  EXPECT_FALSE(head->enabled());
  EXPECT_TRUE(stuck->enabled());
  EXPECT_FALSE(second->PartsCollidersEnabled());
  second->set_IsInvincible(true);
  // While the fighter is invincible, the switch has no effect unless the second argument is true.
  second->SetCollidersEnabled(true, false);
  EXPECT_FALSE(head->enabled());
  second->SetCollidersEnabled(true, true);
  EXPECT_TRUE(head->enabled());
}

TEST_F(CharacterTest, FlippingTurnsTheRoot) {
  // The second fighter starts flipped, which is a half turn of its root about the y axis.
  EXPECT_NEAR(second->rootTransform->localEulerAngles().y, 180, 1e-3f);
  second->set_IsFlipped(false);
  EXPECT_NEAR(second->rootTransform->localEulerAngles().y, 0, 1e-3f);
  EXPECT_FALSE(second->IsFlipped());
}

TEST_F(CharacterTest, ALandingRagdollDragsOnTheGroundWithVolumeBySpeed) {
  second->ApplyDamage(Hit("body", 1));
  // Knocked over backwards, it lands and slides.
  second->RootRigidBody()->AddForce({-600, 300, 0}, engine::ForceMode::VelocityChange);
  second->RootRigidBody()->AddTorque({0, 0, 20}, engine::ForceMode::VelocityChange);
  EXPECT_GT(SecondsUntil([&] { return second->IsCharacterDragSoundPlaying(); }, 3), 0);
  ASSERT_EQ(Playing("character_ground_drag"), 1);
  SoundObject* drag = nullptr;
  for (SoundObject* sound : SoundObject::LiveInstances())
    if (engine::IsAlive(sound) && sound->SoundID() == "character_ground_drag") drag = sound;
  // Full volume at 100 units a second and more, none at the rest speed of 1.5.
  for (int i = 0; i < 5; ++i) {
    // The speed is read before the step because the volume set during the step follows from it. At
    // 50.75 it is (50.75 - 1.5) / 98.5 = 0.5.
    const float v = second->RootRigidBody()->velocity().magnitude();
    Steps(1);
    // The sound may end within these steps if the ragdoll slows down to rest, and then there is no
    // volume to compare.
    if (!second->IsCharacterDragSoundPlaying()) break;
    EXPECT_FLOAT_EQ(drag->Volume(), engine::Mathf::InverseLerp(1.5f, 100, v));
  }
  EXPECT_GT(SecondsUntil([&] { return second->RootRigidBody() == nullptr; }, 12), 0);
  EXPECT_FALSE(second->IsCharacterDragSoundPlaying());
  Steps(2);
  EXPECT_EQ(Playing("character_ground_drag"), 0);
}

TEST_F(CharacterTest, ReplayedValuesFromAPeerAreCheckedFirst) {
  // NaN is dropped and the health stays at 3. The valid 1 that follows counts as 2 damage in this
  // turn.
  second->ForceHealth(std::nanf(""));
  EXPECT_FLOAT_EQ(second->Health(), 3);
  second->ForceHealth(1);
  EXPECT_FLOAT_EQ(second->Health(), 1);
  EXPECT_FLOAT_EQ(second->LastTurnDamageAmount(), 2);

  second->ApplyDamage(Hit("body", 0));
  const std::vector<engine::Rigidbody*> bodies = second->RagdollRigidbodies();
  ASSERT_GE(bodies.size(), 2u);
  const engine::Vector3 before = bodies[0]->position();
  std::vector<engine::Vector3> positions(bodies.size(), {10, 20, 0});
  std::vector<engine::Vector3> rotations(bodies.size());
  // There must be one position for each body, otherwise the whole set is refused.
  second->ForceRagdollTransform({positions.begin(), positions.end() - 1}, rotations);  // one short
  EXPECT_EQ(bodies[0]->position(), before);
  // Only the second position is bad, yet the first body must not move either: all values are
  // checked before one is applied.
  positions[1].y = std::numeric_limits<float>::infinity();
  second->ForceRagdollTransform(positions, rotations);
  EXPECT_EQ(bodies[0]->position(), before);
  positions[1].y = 20;
  second->ForceRagdollTransform(positions, rotations);
  EXPECT_NEAR(bodies[0]->position().x, 10, 1e-3f);

  second->ForceRestore(std::nanf(""));  // dropped: still down
  EXPECT_NE(second->RootRigidBody(), nullptr);
  // A valid value stands the fighter up within the call, without a physics step, and closes its
  // turn action.
  second->ForceRestore(0);
  EXPECT_EQ(second->RootRigidBody(), nullptr);
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

}  // namespace
}  // namespace fighter_test
