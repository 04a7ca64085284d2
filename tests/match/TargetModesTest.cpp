// Bird hunt and apple shoot on the game's own templates and content: the waves and the repeat of
// the last one, the power-up draws of a seed, scoring and the best score stored once, the single
// end (also with a bird hit after time is over), a target leaving the flight zone, apple shoot's
// third miss (the first weapon never counts, the tutorial keeps 0, the offer's throw is not counted
// again, the end 4 s later), the ammunition grant's clamp, and blasts that smash the fruit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundsManager.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/CollisionInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "foundation/core/Scheduler.h"
#include "foundation/gui/GUIPopup.h"
#include "foundation/gui/GUIPopupManager.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/modes/Apple.h"
#include "match/modes/Bird.h"
#include "match/modes/LevelAppleShoot.h"
#include "match/modes/LevelBirdsHunt.h"
#include "match/modes/LevelTimer.h"
#include "match/modes/PowerUp.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/AmmoPopup.h"
#include "offers/ProposalManager.h"
#include "offers/TimePopup.h"
#include "profile/MicroachievementsManager.h"
#include "profile/StatisticsManager.h"
#include "support/TestWorld.h"
#include "templates/GameTemplates.h"
#include "templates/ModeTemplates.h"

namespace {

// One step is 1/50 s. Waits in these tests are counted in such steps, and a clock set to this
// value runs out in the next step.
constexpr float kStep = 0.02f;

// gtest builds a new fixture object per test, so each test starts with its own managers and with
// the stop counter at 0.
class TargetModes : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::PhysicsWorld>();
    // The fixed step gets the same length as the steps the tests pass to the engine, so the two
    // advance together.
    engine::Time::set_fixedDeltaTime(kStep);
    using engine::GameObject;
    GameObject::Create("Scheduler")->AddComponent<Scheduler>();
    GameObject::Create("SoundsManager")->AddComponent<SoundsManager>();
    GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    GameObject* camera = engine::Instantiate(engine::Templates::Find("GameCamera"));
    GameObject* managerObject = GameObject::Create("GameManager");
    game = managerObject->AddComponent<GameManager>();
    // Without the camera template the controller stays null, and the game is set up all the same.
    game->cameraController = camera ? camera->GetComponent<CameraController>() : nullptr;
    stats = GameObject::Create("Statistics", managerObject->transform())->AddComponent<StatisticsManager>();
    GameObject::Create("Microachievements", managerObject->transform())
        ->AddComponent<MicroachievementsManager>();
    levels = GameObject::Create("LevelsManager")->AddComponent<LevelsManager>();
    ObjectsSpawner* spawner = levels->GetObjectsSpawner();
    // The list is emptied first, so that afterwards it holds just the named templates that were
    // found. A name without a template is skipped, not stored as null.
    spawner->charactersTemplates.clear();
    for (const std::string& name : CharacterTemplateNames())
      if (engine::TemplateRef t = engine::Templates::Find(name)) spawner->charactersTemplates.push_back(t);
    AddModeObjects(*spawner);
    // The count lets a test tell a match that ended once from one that ended twice.
    stops = GameManager::OnGameStop.Add([this] { ++stopped; });
  }

  // The seed is set before the game starts, so the draws of the match come from it. A failed
  // ASSERT here leaves just this helper, not the calling test, which is why the tests check the
  // level they get for null themselves.
  void Start(GameType type, std::uint32_t seed = 3) {
    levels->SetMatchSeed(seed);
    game->set_CurrentGameType(type);
    ASSERT_TRUE(game->StartGame());
  }
  // Rounds to the nearest whole number of steps: 2.5 s gives 125. Without the added half, a
  // quotient a hair below a whole number would lose a step to the cast.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) engine.Step(kStep);
  }
  template <class L>
  L* Current() const {
    // Gives null when there is no level or it is of another type, so a test that started the wrong
    // mode stops at its null check.
    return dynamic_cast<L*>(levels->CurrentLevel());
  }
  // Steps until the bird hunt has a bird in the sky, at most `seconds`.
  Bird* AnyBird(float seconds = 20) {
    // Looks before it steps, so a bird already in the sky costs no time. With 0.1 s it takes five
    // steps at the most, then gives null.
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
      if (auto* hunt = Current<LevelBirdsHunt>())
        for (const engine::Ref<FlyingObject>& ref : hunt->FlyObjects())
          if (auto* bird = dynamic_cast<Bird*>(ref.get()); bird && bird->IsFlying()) return bird;
      engine.Step(kStep);
    }
    return nullptr;
  }

  GameManager* game = nullptr;
  StatisticsManager* stats = nullptr;
  LevelsManager* levels = nullptr;
  engine::Subscription stops;
  int stopped = 0;
};

TEST_F(TargetModes, WavesComeInOrderAndTheLastOneRepeats) {
  Start(GameType::BirdsHunt);
  auto* hunt = Current<LevelBirdsHunt>();
  ASSERT_NE(hunt, nullptr);
  // One, two, then three birds a wave, the last wave for ever.
  hunt->waves = {{1, 2, 0.1f, 0.1f, 50, 50}, {2, 3, 0.1f, 0.1f, 50, 50}, {3, 4, 0.1f, 0.1f, 50, 50}};
  // Equal bounds take the chance out of the pause between waves, so the 12 s below have room for
  // at least five waves.
  hunt->timeNextWaveMin = hunt->timeNextWaveMax = 1;
  hunt->SkipCameraZooming();
  // Keyed by the wave count at the moment a bird is first seen, so key 0 holds the birds of the
  // first wave.
  std::map<int, int> birdsByWaveCount;
  std::vector<const FlyingObject*> seen;
  for (int i = 0; i < static_cast<int>(12 / kStep); ++i) {
    engine.Step(kStep);
    // A target stays in the list for many steps, so its address is remembered and it is counted
    // once. Power-ups fail the cast and are passed over.
    for (const engine::Ref<FlyingObject>& ref : hunt->FlyObjects()) {
      const FlyingObject* target = ref.get();
      if (!dynamic_cast<const Bird*>(target) || std::find(seen.begin(), seen.end(), target) != seen.end())
        continue;
      seen.push_back(target);
      ++birdsByWaveCount[hunt->WavesCount()];
    }
    // The index of the current wave stops at 2, the last of three, while the count of waves goes
    // on rising.
    EXPECT_LE(hunt->CurrentWave(), 2);
  }
  ASSERT_GE(birdsByWaveCount.size(), 5u);
  // The upper number of a wave's first pair is not reached: {1, 2} gives one bird and {3, 4} gives
  // three. Counts 3 and 4 show the third wave played again.
  EXPECT_EQ(birdsByWaveCount[0], 1);
  EXPECT_EQ(birdsByWaveCount[1], 2);
  EXPECT_EQ(birdsByWaveCount[2], 3);
  EXPECT_EQ(birdsByWaveCount[3], 3);
  EXPECT_EQ(birdsByWaveCount[4], 3);
  EXPECT_EQ(hunt->CurrentWave(), 2);
  EXPECT_GT(hunt->WavesCount(), 4);
}

TEST_F(TargetModes, PowerUpsAreDrawnFromTheMatchSeed) {
  Start(GameType::BirdsHunt, 11);
  auto* hunt = Current<LevelBirdsHunt>();
  ASSERT_NE(hunt, nullptr);
  // The pair 0, 0 asks for no birds, so the run yields power-ups to compare and no bird gets in
  // the way.
  hunt->waves = {{0, 0, 0.1f, 0.1f, 0.2f, 0.3f}};
  hunt->SkipCameraZooming();
  std::vector<PowerUpType> kinds;
  std::vector<const FlyingObject*> seen;
  for (int i = 0; i < static_cast<int>(10 / kStep); ++i) {
    engine.Step(kStep);
    for (const engine::Ref<FlyingObject>& ref : hunt->FlyObjects())
      if (const auto* p = dynamic_cast<const PowerUp*>(ref.get());
          p && std::find(seen.begin(), seen.end(), p) == seen.end()) {
        seen.push_back(p);
        kinds.push_back(p->TypePowerUp());
        // The time bonus may equal either bound, while the gold must stay below its maximum.
        EXPECT_GE(p->CurrentTimeAdd(), p->timeAddMin);
        EXPECT_LE(p->CurrentTimeAdd(), p->timeAddMax);
        EXPECT_LT(p->CurrentGold(), p->goldMax);
      }
  }
  // A dozen draws give both kinds room to turn up and make the comparison with the second match
  // mean something.
  ASSERT_GE(kinds.size(), 12u);
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), PowerUpType::Gold), kinds.end());
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), PowerUpType::Time), kinds.end());
  // The same seed draws the same kinds again.
  game->StopGame(false);
  engine.Step(kStep);
  Start(GameType::BirdsHunt, 11);
  // The second match has a level of its own, so the pointer is fetched again and the authored
  // waves are replaced again.
  hunt = Current<LevelBirdsHunt>();
  ASSERT_NE(hunt, nullptr);
  hunt->waves = {{0, 0, 0.1f, 0.1f, 0.2f, 0.3f}};
  hunt->SkipCameraZooming();
  std::vector<PowerUpType> again;
  // A new target may get the address of one from the first match. Left in the list, that address
  // would hide the new power-up from the count.
  seen.clear();
  for (int i = 0; i < static_cast<int>(10 / kStep); ++i) {
    engine.Step(kStep);
    for (const engine::Ref<FlyingObject>& ref : hunt->FlyObjects())
      if (const auto* p = dynamic_cast<const PowerUp*>(ref.get());
          p && std::find(seen.begin(), seen.end(), p) == seen.end()) {
        seen.push_back(p);
        again.push_back(p->TypePowerUp());
      }
  }
  // Compares length as well as order, so the second match must also bring the same number of
  // power-ups in the same time.
  EXPECT_EQ(kinds, again);
}

TEST_F(TargetModes, ABirdHitScoresAddsTimeAndPaysMeatAndTheBestScoreIsStoredOnceAtTheSingleEnd) {
  Start(GameType::BirdsHunt);
  auto* hunt = Current<LevelBirdsHunt>();
  ASSERT_NE(hunt, nullptr);
  hunt->SkipCameraZooming();
  Bird* bird = AnyBird();
  ASSERT_NE(bird, nullptr);
  Run(2.5f);  // the countdown runs
  LevelTimer* timer = hunt->CachedTimer();
  ASSERT_NE(timer, nullptr);
  // Coins and kills are compared with their values before the hit, so the test does not depend on
  // where the totals start.
  const int coins = stats->Coins();
  const int killed = stats->BirdsKilled();
  CollisionInfo hit;
  hit.direction = {1, 0, 0};
  bird->ApplyDamage(hit);
  bird->ApplyDamage(hit);  // a second hit on the falling bird scores nothing
  EXPECT_EQ(stats->Score(), 1);
  EXPECT_EQ(stats->BirdsKilled(), killed + 1);
  // Read after the hit, so the bonus has to arrive within the next step. A clock that merely runs
  // would show before - kStep; anything above that means time was added.
  const float before = timer->Time();
  engine.Step(kStep);
  EXPECT_GT(timer->Time(), before - kStep) << "the fallen bird adds time";
  // The coins are checked once the fallen bird's removal delay has passed, with 0.1 s to spare.
  Run(bird->destroyBirdDelay + 0.1f);
  EXPECT_GT(stats->Coins(), coins) << "the meat pays";

  // Time over: no more-time offer here, so the match ends 2 s later, once.
  stats->set_HighScoreBirdsKilled(0);
  // The best score was just set to 0, so the one point of this match is enough to beat it. The
  // match count is taken here to see it rise by exactly one.
  const int matches = stats->MathesCount();
  // One step is left on the clock, so the next step brings the end without waiting out the match.
  timer->time = kStep;
  engine.Step(kStep);
  ASSERT_TRUE(hunt->IsLevelFinished());
  EXPECT_FALSE(hunt->IsTimeCounting());
  // A bird hit by a weapon still in flight after the end scores but starts no second end.
  if (Bird* late = AnyBird(0.1f)) late->ApplyDamage(hit);
  // Looking for a late bird took 0.1 s at the most, so this point is still short of the 2 s delay.
  // The 1.5 s that follow go past it.
  Run(1);
  EXPECT_EQ(timer->Time(), 0) << "no time is added once time is over";
  EXPECT_EQ(stopped, 0);
  Run(1.5f);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(stats->MathesCount(), matches + 1);
  // At least 1 and not exactly 1, because the late bird, if one was found, scored too.
  EXPECT_GE(stats->HighScoreBirdsKilled(), 1);
  // Five more seconds would bring out a second end started by the late hit.
  Run(5);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(stats->MathesCount(), matches + 1);
}

TEST_F(TargetModes, ABestScoreEqualToTheMatchScoreStays) {
  // Stored before the match, so that the single point scored below ties with it.
  stats->set_HighScoreBirdsKilled(1);
  Start(GameType::BirdsHunt);
  auto* hunt = Current<LevelBirdsHunt>();
  ASSERT_NE(hunt, nullptr);
  hunt->SkipCameraZooming();
  Bird* bird = AnyBird();
  ASSERT_NE(bird, nullptr);
  // Takes the bird down through the damage call itself, without a weapon or a blast, and still
  // scores one point.
  bird->DamageApplied(FlyingObjectDamageType::Fire, {0, 0});
  EXPECT_EQ(stats->Score(), 1);
  Run(2.5f);  // the countdown runs
  hunt->CachedTimer()->time = kStep;
  // Covers the last step of the clock and the 2 s until the match ends.
  Run(2.5f);
  ASSERT_EQ(stopped, 1);
  EXPECT_EQ(stats->HighScoreBirdsKilled(), 1);
}

TEST_F(TargetModes, ATargetLeavingTheFlightZonePaysNothing) {
  Start(GameType::BirdsHunt);
  auto* hunt = Current<LevelBirdsHunt>();
  ASSERT_NE(hunt, nullptr);
  hunt->SkipCameraZooming();
  Bird* bird = AnyBird();
  ASSERT_NE(bird, nullptr);
  Run(2.5f);
  // The reference reads null once the bird is destroyed, which the raw pointer could not show.
  const engine::Ref<Bird> kept(bird);
  const int coins = stats->Coins();
  const float time = hunt->CachedTimer()->Time();
  const float x = hunt->CharacterFirst()->transform()->position().x;
  // Places the bird 5000 units to the side of the first character, far past the edge, at its old
  // height.
  bird->transform()->set_position({x + 5000, bird->transform()->position().y, 0});
  // The delay is copied out first, because the bird is destroyed during the run and must not be
  // read after it.
  const float seconds = bird->destroyBirdDelay + 1;
  Run(seconds);
  EXPECT_EQ(kept.get(), nullptr) << "the bird over the edge is gone";
  EXPECT_EQ(stats->Score(), 0);
  EXPECT_EQ(stats->Coins(), coins);
  // The clock may have lost just the time that passed; the tolerance of 0.1 s is five steps.
  EXPECT_NEAR(hunt->CachedTimer()->Time(), time - seconds, 0.1f) << "no time was added";
}

TEST_F(TargetModes, BlastsAndDamageOverTimeBringBirdsDownWithoutEndingTheTutorial) {
  auto* tutorials = engine::GameObject::Create("Tutorials")->AddComponent<TutorialManager>();
  // Set before the match starts, so that the hunt begins as a tutorial.
  tutorials->set_IsBirdsGameTutorialInProgress(true);
  Start(GameType::BirdsHunt);
  auto* hunt = Current<LevelBirdsHunt>();
  ASSERT_NE(hunt, nullptr);
  hunt->SkipCameraZooming();  // the tutorial starts at once, without a countdown
  EXPECT_TRUE(hunt->IsGameStarted());
  Bird* bird = AnyBird();
  ASSERT_NE(bird, nullptr);
  ExplosionInfo blast;
  blast.position = bird->transform()->position();
  // The blast is centred on the bird itself, so the radius leaves no doubt that it is reached. The
  // score of exactly 1 below also shows that no second bird was counted.
  blast.radius = 50;
  hunt->Explode(blast);
  EXPECT_FALSE(bird->IsFlying());
  EXPECT_STREQ(bird->CurrentAnimation(), Bird::kFireAnimation);
  EXPECT_EQ(stats->Score(), 1);
  EXPECT_TRUE(tutorials->IsBirdsGameTutorialInProgress());
  // The burning bird no longer counts as flying, so the search gives another one.
  Bird* next = AnyBird();
  ASSERT_NE(next, nullptr);
  PeriodicalDamageInfo shock;
  shock.position = next->transform()->position();
  shock.radius = 50;
  shock.type = PeriodicalDamageType::Electricity;
  hunt->ApplyPeriodicalDamage(shock);
  // The kind of damage picks the animation: the blast gave the fire one, electricity gives the
  // shock one.
  EXPECT_STREQ(next->CurrentAnimation(), Bird::kShockAnimation);
  EXPECT_EQ(stats->Score(), 2);
  EXPECT_TRUE(tutorials->IsBirdsGameTutorialInProgress());
  // Only a weapon's own hit ends it; the countdown never ran meanwhile.
  Bird* last = AnyBird();
  ASSERT_NE(last, nullptr);
  // An empty collision is enough, since what matters is that the damage came by this call and not
  // by a blast or a shock.
  last->ApplyDamage(CollisionInfo{});
  EXPECT_FALSE(tutorials->IsBirdsGameTutorialInProgress());
}

TEST_F(TargetModes, PowerUpsPayOutsideTheTutorialAndNothingDuringIt) {
  auto* tutorials = engine::GameObject::Create("Tutorials")->AddComponent<TutorialManager>();
  Start(GameType::BirdsHunt);
  auto* hunt = Current<LevelBirdsHunt>();
  ASSERT_NE(hunt, nullptr);
  hunt->SkipCameraZooming();
  // The clock must be running before the time bonus can be compared with it.
  Run(2.5f);
  struct Case {
    bool tutorial;
    PowerUpType type;
    bool pays;
  };
  // The tutorial first: once it is over it never runs again.
  for (const Case c : {Case{true, PowerUpType::Gold, false}, Case{true, PowerUpType::Time, false},
                       Case{false, PowerUpType::Gold, true}, Case{false, PowerUpType::Time, true}}) {
    tutorials->set_IsBirdsGameTutorialInProgress(c.tutorial);
    // The target is made directly, without waiting for a wave, and its drawn kind is then replaced
    // by the one the case needs.
    auto* target = dynamic_cast<PowerUp*>(hunt->CreateFlyingObject(LevelObjectType::PowerUp, nullptr));
    ASSERT_NE(target, nullptr);
    target->set_TypePowerUp(c.type);
    const engine::Ref<PowerUp> kept(target);
    const int coins = stats->Coins();
    const float time = hunt->CachedTimer()->Time();
    target->Hit();
    // The step lets the payment and the removal take effect before they are checked.
    engine.Step(kStep);
    EXPECT_EQ(kept.get(), nullptr) << "a hit power-up goes";
    if (c.type == PowerUpType::Gold) {
      // Comparing the outcome with the flag checks both directions: coins rise when the case pays
      // and do not when it does not.
      EXPECT_EQ(stats->Coins() > coins, c.pays);
    } else {
      // A running clock falls by a step meanwhile, so a higher reading can come just from the
      // bonus.
      EXPECT_EQ(hunt->CachedTimer()->Time() > time, c.pays);
    }
  }
}

TEST_F(TargetModes, MoreTimeIsOfferedOnceAndTheCountdownThenEndsTheMatch) {
  // The offer needs this manager, its flag and the popup below. The tests that create none of them
  // see the match end without an offer.
  auto* offers = engine::GameObject::Create("Offers")->AddComponent<ProposalManager>();
  offers->set_IsAvalaibleMoreTime(true);
  auto* popups = engine::GameObject::Create("Popups")->AddComponent<GUIPopupManager>();
  // The time popup's stand-in: the test answers for it. No 3-2-1 popup exists, so the game
  // unpauses at once once time was bought.
  popups->popupsTemplates = {
      {PopupType::Time,
       engine::MakeTemplate("TimeStandIn", [](engine::GameObject& root) { root.AddComponent<GUIPopup>(); })}};
  Start(GameType::BirdsHunt);
  auto* hunt = Current<LevelBirdsHunt>();
  ASSERT_NE(hunt, nullptr);
  hunt->SkipCameraZooming();
  Run(4.5f);  // the 3-2-1 count, the start, then the countdown runs
  ASSERT_TRUE(hunt->IsTimeCounting());
  LevelTimer* timer = hunt->CachedTimer();
  timer->time = kStep;
  engine.Step(kStep);
  // Time over leads to a pause with a popup here, and the level is not finished while the offer is
  // open.
  ASSERT_TRUE(game->IsGamePaused());
  ASSERT_NE(popups->ActivePopup(), nullptr);
  EXPECT_FALSE(hunt->IsLevelFinished());
  const float before = timer->Time();
  TimePopup::OnTimeAdded.Invoke(3);  // bought: the popup's grant reaches the hunt's clock
  EXPECT_FLOAT_EQ(timer->Time(), before + 3);
  popups->HideActivePopup(true);
  // Engine steps go on while the game is paused. The limit of 100 turns a game that never resumes
  // into a failed check, not an endless loop.
  for (int i = 0; i < 100 && game->IsGamePaused(); ++i) engine.Step(kStep);
  EXPECT_FALSE(game->IsGamePaused());
  EXPECT_FALSE(hunt->IsLevelFinished());
  // About 3 s were bought on an empty clock, so 3.2 s use them up. The 2.2 s after that cover the
  // 2 s to the end of the match.
  Run(3.2f);
  EXPECT_TRUE(hunt->IsLevelFinished()) << "the second time over makes no offer";
  EXPECT_FALSE(game->IsGamePaused());
  Run(2.2f);
  EXPECT_EQ(stopped, 1);
}

TEST_F(TargetModes, TheThirdMissEndsAppleShootFourSecondsLater) {
  Start(GameType::AppleShoot);
  auto* shoot = Current<LevelAppleShoot>();
  ASSERT_NE(shoot, nullptr);
  Run(4);  // the first turn: its weapon counts nothing
  EXPECT_EQ(shoot->AppleMissesCount(), 0);
  ASSERT_NE(shoot->CurrentApple(), nullptr);
  EXPECT_TRUE(shoot->CurrentApple()->OnHead());
  // A throw is counted as a miss when the next weapon is asked for. Two requests still give a
  // weapon; the third gives None and finishes the level.
  for (int miss = 1; miss <= 2; ++miss) {
    EXPECT_NE(shoot->CreateWeapon(WeaponType::None), WeaponType::None);
    EXPECT_EQ(shoot->AppleMissesCount(), miss);
  }
  EXPECT_EQ(shoot->CreateWeapon(WeaponType::None), WeaponType::None);
  EXPECT_EQ(shoot->AppleMissesCount(), 3);
  EXPECT_TRUE(shoot->IsLevelFinished());
  // 3.9 s and then 0.2 s more enclose the 4 s delay from both sides.
  Run(3.9f);
  EXPECT_EQ(stopped, 0);
  Run(0.2f);
  EXPECT_EQ(stopped, 1);
}

TEST_F(TargetModes, TheAppleTutorialCountsNoMisses) {
  auto* tutorials = engine::GameObject::Create("Tutorials")->AddComponent<TutorialManager>();
  // Set before the start, so that the first turn already belongs to the tutorial.
  tutorials->set_IsAppleGameTutorialInProgress(true);
  Start(GameType::AppleShoot);
  auto* shoot = Current<LevelAppleShoot>();
  ASSERT_NE(shoot, nullptr);
  Run(4);
  // Five requests are more than the three misses that would end a normal match, and each gives the
  // tutorial's weapon.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shoot->CreateWeapon(WeaponType::None), shoot->tutorialWeaponApple);
  EXPECT_EQ(shoot->AppleMissesCount(), 0);
  EXPECT_FALSE(shoot->IsLevelFinished());
}

TEST_F(TargetModes, TakenAmmunitionClampsTheMissesAndTheThrowBeforeTheOfferIsNotCountedAgain) {
  auto* offers = engine::GameObject::Create("Offers")->AddComponent<ProposalManager>();
  offers->set_IsAvalaibleMoreAmmo(true);
  auto* popups = engine::GameObject::Create("Popups")->AddComponent<GUIPopupManager>();
  // The ammunition popup's stand-in: the test answers for it.
  popups->popupsTemplates = {
      {PopupType::Ammo,
       engine::MakeTemplate("AmmoStandIn", [](engine::GameObject& root) { root.AddComponent<GUIPopup>(); })}};
  Start(GameType::AppleShoot);
  auto* shoot = Current<LevelAppleShoot>();
  ASSERT_NE(shoot, nullptr);
  Run(4);
  // The first two requests bring the misses to 2. The third gives None as before, but opens the
  // offer and does not finish the level.
  shoot->CreateWeapon(WeaponType::None);
  shoot->CreateWeapon(WeaponType::None);
  EXPECT_EQ(shoot->CreateWeapon(WeaponType::None), WeaponType::None);
  ASSERT_TRUE(game->IsGamePaused());
  ASSERT_NE(popups->ActivePopup(), nullptr);
  // The offer is taken: five shots back, more than the three misses (the popup's grant).
  AmmoPopup::OnMissesRemoved.Invoke(5);
  // Three misses less five would be -2; the count stops at 0.
  EXPECT_EQ(shoot->AppleMissesCount(), 0);
  popups->HideActivePopup(true);
  for (int i = 0; i < 100 && game->IsGamePaused(); ++i) engine.Step(kStep);
  EXPECT_FALSE(game->IsGamePaused());
  EXPECT_EQ(shoot->AppleMissesCount(), 0) << "the throw that led to the offer is not counted again";
  EXPECT_FALSE(shoot->IsLevelFinished());
  // The third request gave no weapon, so the player needs one in hand for the match to go on.
  EXPECT_NE(shoot->CurrentWeapon(), nullptr);
}

TEST_F(TargetModes, ABlastSmashesTheFruitAndScoresLikeAHit) {
  Start(GameType::AppleShoot);
  auto* shoot = Current<LevelAppleShoot>();
  ASSERT_NE(shoot, nullptr);
  Run(4);
  const Apple* apple = shoot->CurrentApple();
  ASSERT_NE(apple, nullptr);
  const int fruits = stats->FruitsSmashed();
  const int coins = stats->Coins();
  // Kept to show that the player is moved after the smash.
  const float before = shoot->CharacterFirst()->transform()->position().x;
  ExplosionInfo blast;
  // The centre lies 30 to the side of the apple and the radius is 40, so the blast reaches it
  // without being on top of it.
  blast.position = apple->transform()->position() + engine::Vector3{30, 0, 0};
  blast.radius = 40;
  shoot->Explode(blast);
  EXPECT_EQ(stats->Score(), 1);
  EXPECT_EQ(stats->FruitsSmashed(), fruits + 1);
  EXPECT_GT(stats->Coins(), coins);
  EXPECT_NE(shoot->CharacterFirst()->transform()->position().x, before) << "the player moves after a smash";
  // The smash is no miss: the next weapon counts nothing.
  const int misses = shoot->AppleMissesCount();
  // A request for a weapon normally counts the throw before it as a miss. After a smash it must
  // not.
  shoot->CreateWeapon(WeaponType::None);
  EXPECT_EQ(shoot->AppleMissesCount(), misses);
}

}  // namespace
