#include "app/DuelScene.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "app/MainScene.h"
#include "app/ModeThrows.h"
#include "audio/AudioManager.h"
#include "audio/SoundsManager.h"
#include "combat/aim/ArrowDragger.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "foundation/core/Scheduler.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/render/vorlUpdateManager.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "match/modes/Bird.h"
#include "match/modes/FlyingObject.h"
#include "match/modes/LevelBirdsHunt.h"
#include "match/tutorial/TutorialManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ProfileData.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"
#include "services/CorvantaTemplates.h"
#include "templates/GameTemplates.h"
#include "templates/ModeTemplates.h"

namespace {

constexpr std::string_view kWatchdogLine = "the turn did not end";
// Where the auto-player's hand lands on the screen, as shares of its width and height: the middle,
// a little above, so that drags down and to the side stay on the screen.
constexpr engine::Vector2 kHandAnchor{0.5f, 0.6f};
// Pixels a suggested throw at full force is pulled past the aimer's longest stretch.
constexpr float kFullForceOverpull = 12;

std::uint64_t Mix(std::uint64_t h, float v, float resolution) {
  const auto q = static_cast<std::int64_t>(std::llround(static_cast<double>(v) / resolution));
  auto bits = static_cast<std::uint64_t>(q);
  for (int i = 0; i < 8; ++i) {
    h ^= (bits >> (8 * i)) & 0xFFu;
    h *= 0x100000001B3ull;
  }
  return h;
}

std::uint64_t HashTree(std::uint64_t h, const engine::Transform& t) {
  const engine::Vector3 p = t.position();
  const engine::Vector3 e = t.eulerAngles();
  h = Mix(Mix(h, p.x, 0.01f), p.y, 0.01f);
  h = Mix(h, e.z, 0.01f);
  for (int i = 0; i < t.childCount(); ++i) h = HashTree(h, *t.GetChild(i));
  return h;
}

}  // namespace

std::uint64_t FighterPosesHash(const Level& level) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (const Character* c : {level.CharacterFirst(), level.CharacterSecond()})
    if (c) h = HashTree(h, *c->transform());
  return h;
}

std::string DuelMatchResult::Line() const {
  char buffer[256];
  if (mode == GameType::BirdsHunt || mode == GameType::AppleShoot) {
    std::snprintf(buffer, sizeof buffer,
                  "match %d seed %u: %s score %d (%s), %d throws, %.2f s%s, poses %016llx", index, seed,
                  mode == GameType::BirdsHunt ? "birdhunt" : "appleshoot", score, first.c_str(), throws,
                  static_cast<double>(gameSeconds), finished ? "" : " (stopped at the limit)",
                  static_cast<unsigned long long>(poseHash));
    return buffer;
  }
  const char* who = winner == 0 ? "first" : winner == 1 ? "second" : "none";
  std::snprintf(buffer, sizeof buffer, "match %d seed %u: winner %s (%s vs %s), %d turns, %.2f s%s, poses %016llx",
                index, seed, who, first.c_str(), second.c_str(), turns, static_cast<double>(gameSeconds),
                finished ? "" : " (stopped at the limit)", static_cast<unsigned long long>(poseHash));
  return buffer;
}

void DuelDirector::Start() {
  watchdogLog = std::make_unique<engine::LogCapture>(false);
  playerChanged = Level::OnPlayerChanged.Add([this](int) {
    if (matchRunning) ++current.turns;
  });
  gameStopped = GameManager::OnGameStop.Add([this] {
    // A match stopped by its own end (or from outside) is over; the next starts on the next step,
    // outside the stop's call.
    if (matchRunning) Finish(nullptr, false, -1);
    startPending = !Done();
  });
  // The match reports its end before its objects go: the last chance to read the poses.
  matchEnded = GameManager::OnMatchEnd.Add([this](const GameManager::MatchEndReport& report) {
    if (!matchRunning || (!report.reason.empty() && report.reason != "WON" && report.reason != "LOST"))
      return;
    const LevelsManager* levels = LevelsManager::InstanceIfExist();
    const Level* level = levels ? levels->CurrentLevel() : nullptr;
    Finish(level, true, report.result == "WON" ? 0 : 1);
  });
  startPending = matchesToPlay != 0;
}

void DuelDirector::OnDestroy() {
  matchEnded.Reset();
  playerChanged.Reset();
  gameStopped.Reset();
  watchdogLog.reset();
}

void DuelDirector::StartNextMatch() {
  startPending = false;
  GameManager* game = GameManager::Instance();
  LevelsManager* levels = LevelsManager::Instance();
  ObjectsSpawner* spawner = levels->GetObjectsSpawner();
  const auto roster = static_cast<int>(spawner->charactersTemplates.size());
  current = DuelMatchResult{};
  current.index = static_cast<int>(results.size());
  current.mode = gameType;
  current.seed = firstSeed + static_cast<std::uint32_t>(current.index);
  // Both fighters come from the match's seed: two different ones when the roster allows.
  engine::RandomGenerator pick(current.seed ^ 0xF16u);
  const int a = pick.Range(0, roster);
  int b = roster > 1 ? pick.Range(0, roster - 1) : a;
  if (roster > 1 && b >= a) ++b;
  spawner->FirstSelectedCharacter = a;
  spawner->SecondSelectedCharacter = b;
  if (gameType == GameType::Tournament) PickTournamentFighters(*spawner, current.index);
  if (roster > 0) {
    current.first = spawner->charactersTemplates[static_cast<size_t>(spawner->FirstSelectedCharacter)]->name;
    current.second = spawner->charactersTemplates[static_cast<size_t>(spawner->SecondSelectedCharacter)]->name;
  }
  levels->SetMatchSeed(current.seed);
  game->set_CurrentGameType(gameType);
  if (watchdogLog) watchdogLog->Clear();
  autoTimer = 0;
  hand = Hand::Up;
  matchRunning = true;
  if (!game->StartGame()) {
    engine::Log::Error("DuelDirector: the duel could not start");
    Finish(nullptr, false, -1);
    // No stop follows a match that never started: the next one is due at once.
    startPending = !Done();
  }
}

void DuelDirector::PickTournamentFighters(ObjectsSpawner& spawner, int matchIndex) {
  TournamentManager* tournament = TournamentManager::Instance();
  if (!tournament) return;
  if (!tournament->CurrentTournament().canBeContinued || tournament->IsTournamentSuccessfullyEnded() ||
      !tournament->EnemyCharacter()) {
    // A new ladder for the match's first fighter, the difficulties in turn.
    const std::string& fighter =
        spawner.charactersTemplates[static_cast<size_t>(spawner.FirstSelectedCharacter)]->name;
    const ShopItemCharacter* player = nullptr;
    for (const ShopItemCharacter* item : ShopManager::Instance()->AvailableCharacters())
      if (item && item->CharacterTemplate() == fighter) player = item;
    constexpr TournamentDifficultType kLadders[] = {TournamentDifficultType::Easy, TournamentDifficultType::Medium,
                                                    TournamentDifficultType::Hard};
    tournament->GenerateTournament(kLadders[static_cast<size_t>(matchIndex) % 3], player);
  }
  // A ladder's character the fighters' roster lacks keeps the seed's pick.
  spawner.SetFirstSelectedCharacter(tournament->PlayerCharacter());
  spawner.SetSecondSelectedCharacter(tournament->EnemyCharacter());
}

void DuelDirector::Finish(const Level* level, bool finished, int winner) {
  if (!matchRunning) return;
  matchRunning = false;
  LiftHand();
  current.finished = finished;
  current.winner = winner;
  if (GameManager* game = GameManager::InstanceIfExist())
    if (const StatisticsManager* stats = game->statisticsManager()) current.score = stats->Score();
  if (level) current.poseHash = FighterPosesHash(*level);
  if (watchdogLog) {
    for (const engine::LogEntry& e : watchdogLog->entries())
      if (e.text.find(kWatchdogLine) != std::string::npos) ++current.watchdogTurns;
    watchdogLog->Clear();
  }
  results.push_back(current);
  if (onMatchEnd) onMatchEnd(results.back());
}

void DuelDirector::FixedUpdate() {
  ++physicsSteps;
  if (startPending && !Done()) StartNextMatch();
  if (!matchRunning) return;
  GameManager* game = GameManager::Instance();
  if (game->IsGamePaused()) return;
  const float dt = engine::Time::deltaTime();
  current.gameSeconds += dt;
  LevelsManager* levels = LevelsManager::Instance();
  Level* level = levels->CurrentLevel();
  if (current.gameSeconds > gameTimeLimit) {
    engine::Log::Error("DuelDirector: match ", current.index, " did not finish within ", gameTimeLimit,
                       " game seconds");
    Finish(level, false, -1);
    game->StopGame(false);
    return;
  }
  if (!level || level->LostCharacter()) return;
  if (autoPlayFirst) AutoPlay(*level, dt);
}

void DuelDirector::AutoPlay(Level& level, float deltaTime) {
  Character* shooter = level.ActiveCharacter();
  // The aimer's own switch: the match's stays on from one of the player's turns to its next when
  // the computer's turn is skipped, before the draw lets the player aim again.
  const LevelAimer* aimer = level.arrowDragger.get();
  const bool draggingOn = aimer ? aimer->IsDraggingEnabled() : level.IsDraggingEnabled();
  const bool playersDraw = shooter && shooter == level.CharacterFirst() && draggingOn &&
                           !level.IsWeaponReleased() && !level.IsLevelFinished() && level.CurrentWeapon();
  if (!playersDraw) {
    LiftHand();
    autoTimer = 0;
    return;
  }
  autoTimer += deltaTime;
  const float releaseAt = kAimDelay + kReleaseDelay;
  switch (hand) {
    case Hand::Up:
      // In bird hunt the hand waits for a bird to throw at.
      if (autoTimer >= kAimDelay) {
        ShootingInfo probe;
        if (level.GetGameType() != GameType::BirdsHunt || AimAtBird(level, *shooter, 0, probe)) {
          PressHand(*shooter);
        } else {
          autoTimer = kAimDelay;
        }
      }
      break;
    case Hand::Pressed:
      if (AimHand(level, *shooter)) {
        hand = Hand::Dragging;
      } else if (autoTimer >= releaseAt) {
        // The aimer never took the press (no HUD, or the press fell off the game field): the
        // throw goes without the aimer rather than the turn waiting for the watchdog.
        if (!handRefusedReported)
          engine::Log::Error("DuelDirector: the player's aimer did not take the auto-player's press; "
                             "it throws without aiming through it");
        handRefusedReported = true;
        LiftHand();
        shooter->set_IsAI(true);
        shooter->SetCurrentAngleAndVelocity(shooter->GetShootingInfo(false, false), 1, true);
        level.ReleaseWeapon();
        hand = Hand::Released;
      }
      break;
    case Hand::Dragging:
      if (dragMove < kDragMoves) {
        ++dragMove;
        engine::Input::InjectMouseMove(handAnchor + handDrag * (static_cast<float>(dragMove) / kDragMoves));
      } else if (autoTimer >= releaseAt) {
        engine::Input::InjectMouseButton(0, false, handAnchor + handDrag);
        // The computer's rules hold again for this fighter once its hand is off the field.
        shooter->set_IsAI(true);
        hand = Hand::Released;
        ++current.throws;
      }
      break;
    case Hand::Released:
      // The release throws at the next frame; a release that did not throw tries once more.
      if (autoTimer >= releaseAt + kReleaseDelay) {
        hand = Hand::Up;
        autoTimer = 0;
      }
      break;
  }
}

void DuelDirector::PressHand(Character& shooter) {
  // The aimer takes only a person's touches; the computer's shot rule is asked once it holds one.
  shooter.set_IsAI(false);
  shotsBeforePress = shooter.ShotsCount();
  handAnchor = {static_cast<float>(engine::Screen::width()) * kHandAnchor.x,
                static_cast<float>(engine::Screen::height()) * kHandAnchor.y};
  engine::Input::InjectMouseButton(0, true, handAnchor);
  hand = Hand::Pressed;
}

bool DuelDirector::AimHand(Level& level, Character& shooter) {
  auto* aimer = dynamic_cast<ArrowDragger*>(level.arrowDragger.get());
  if (!aimer || !aimer->IsPlayerDragging()) return false;
  // The guide shot that the aimer works out at a press in a player's first matches is no throw:
  // the hit table goes on from where the last throw left it.
  shooter.ResetHittingSettings(shotsBeforePress);
  shooter.set_IsAI(true);
  ShootingInfo shot;
  if (level.GetGameType() == GameType::BirdsHunt) {
    if (!AimAtBird(level, shooter, std::max(kAimDelay + kReleaseDelay - autoTimer, 0.0f), shot)) {
      shooter.set_IsAI(false);
      return false;
    }
  } else {
    shot = shooter.GetShootingInfo(false, false);
  }
  shooter.set_IsAI(false);
  handDrag = ShotDrag(level, *aimer, shot);
  dragMove = 0;
  return true;
}

engine::Vector2 ShotDrag(const Level& level, ArrowDragger& aimer, const ShootingInfo& shot) {
  aimer.SetDragShotKind(shot.type, shot.autoActivation);
  const WeaponGeneral* weapon = level.CurrentWeapon();
  const float maxSpeed = weapon ? weapon->MaxSpeed() : 0;
  const float ratio = maxSpeed > 0 ? shot.velocity / maxSpeed : 1;
  // No hand pulls past the longest drag, and a drag shorter than the shortest would not throw.
  const float length = std::clamp(ratio * aimer.maxStretch, aimer.minStretch, aimer.maxStretch);
  // The throw goes opposite to the drag.
  const float a = shot.angle * engine::Mathf::Deg2Rad;
  return {-std::cos(a) * length, -std::sin(a) * length};
}

namespace {

// The throw a person would make on the turn: the shot that hits (in a player's first matches
// against the computer, the guide's own), as a drag from the hand's anchor. Asked between throws,
// so it leaves the match as it was: the hit table, the shared random numbers (the computer's next
// shots draw from them) and the aimer's drag kind.
std::optional<SuggestedThrow> SuggestedVersusThrow(Level& level, Character& shooter,
                                                   const ArrowDragger& aimer) {
  const WeaponGeneral* weapon = level.CurrentWeapon();
  const float maxSpeed = weapon ? weapon->MaxSpeed() : 0;
  if (maxSpeed <= 0) return std::nullopt;
  const engine::RandomGenerator draws = engine::Random::Shared();
  const int shots = shooter.ShotsCount();
  const ShootingInfo shot = shooter.GetShootingInfo(false, true);
  shooter.ResetHittingSettings(shots);
  engine::Random::Shared() = draws;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const engine::Vector2 from{w * kHandAnchor.x, h * kHandAnchor.y};
  // The throw goes opposite to the drag.
  const float a = shot.angle * engine::Mathf::Deg2Rad;
  const engine::Vector2 along{-std::cos(a), -std::sin(a)};
  const float ratio = shot.velocity / maxSpeed;
  float length = std::clamp(ratio, 0.0f, 1.0f) * aimer.maxStretch;
  // A throw at full force is pulled past the longest stretch, so that the window's whole pixels
  // cannot shorten it; other throws are pulled to the pixel. Either way the hand stays in the window.
  if (ratio >= 1) length = aimer.maxStretch + kFullForceOverpull;
  length = std::max(length, aimer.minStretch + 1);
  // The room along the drag to the window's edge, on one axis.
  const auto room = [](float at, float to, float size) {
    return to < 0 ? (at - 1) / -to : to > 0 ? (size - 2 - at) / to : std::numeric_limits<float>::max();
  };
  const float inWindow = std::min(room(from.x, along.x, w), room(from.y, along.y, h));
  length = std::min(length, std::max(inWindow, aimer.minStretch + 1));
  return SuggestedThrow{from, from + along * length};
}

}  // namespace

std::optional<SuggestedThrow> SuggestThrow() {
  // Bird hunt and apple shoot throw at their targets.
  if (IsTargetModeMatch()) return SuggestTargetThrow();
  const LevelsManager* levels = LevelsManager::InstanceIfExist();
  Level* level = levels ? levels->CurrentLevel() : nullptr;
  Character* shooter = level ? level->ActiveCharacter() : nullptr;
  auto* aimer = level ? dynamic_cast<ArrowDragger*>(level->arrowDragger.get()) : nullptr;
  if (!shooter || !aimer || shooter->IsAI() || !aimer->IsDraggingEnabled() || level->IsWeaponReleased() ||
      level->IsLevelFinished() || !level->CurrentWeapon() || aimer->IsPlayerDragging())
    return std::nullopt;
  // A paused duel (the pause screen, a tutorial picture) takes no throw.
  if (const GameManager* game = GameManager::InstanceIfExist(); game && game->IsGamePaused())
    return std::nullopt;
  return SuggestedVersusThrow(*level, *shooter, *aimer);
}

bool DuelDirector::AimAtBird(const Level& level, Character& shooter, float releaseIn,
                             ShootingInfo& shot) const {
  const auto* hunt = dynamic_cast<const LevelBirdsHunt*>(&level);
  const WeaponGeneral* weapon = level.CurrentWeapon();
  if (!hunt || !weapon) return false;
  const engine::Vector3 own = shooter.transform()->position();
  const FlyingObject* best = nullptr;
  for (const engine::Ref<FlyingObject>& ref : hunt->FlyObjects()) {
    const FlyingObject* target = ref.get();
    if (!target || !target->IsFlying() || !dynamic_cast<const Bird*>(target)) continue;
    const float d = std::fabs(target->transform()->position().x - own.x);
    if (!best || d < std::fabs(best->transform()->position().x - own.x)) best = target;
  }
  if (!best) return false;
  const engine::Vector3 at = best->transform()->position();
  const float direction = best->IsFlipped() ? 1.0f : -1.0f;
  // The weapon's flight time, found again for the place it leads to.
  float flight = 1;
  engine::Vector3 target = at;
  for (int i = 0; i < 4; ++i) {
    target = {at.x + direction * best->VelocityX() * (releaseIn + flight), at.y, 0};
    const engine::Vector3 start = shooter.WeaponReleasePosition();
    shot = weapon->GetShootingInfoForMaxForce(start, target, weapon->MaxSpeed());
    const float vx = std::cos(shot.angle * engine::Mathf::Deg2Rad) * shot.velocity;
    flight = std::fabs(vx) > 1 ? std::fabs((target.x - start.x) / vx) : 1;
    flight = std::clamp(flight, 0.1f, 4.0f);
  }
  shot.type = ShootType::ShootAtTarget;
  shot.autoActivation = false;
  return shot.velocity > 0;
}

void DuelDirector::LiftHand() {
  if (hand == Hand::Pressed || hand == Hand::Dragging) {
    const engine::Vector2 at = hand == Hand::Dragging ? handAnchor + handDrag : handAnchor;
    engine::Input::InjectMouseButton(0, false, at);
  }
  hand = Hand::Up;
}

void SkipTutorials() {
  TutorialManager::set_IsVSCompTutorialFinished(true);
  TutorialManager::set_IsVSHumanTutorialFinished(true);
  TutorialManager::set_IsAppleGameTutorialFinished(true);
  TutorialManager::set_IsBirdsGameTutorialFinished(true);
  for (int kind = static_cast<int>(TutorialType::None); kind <= static_cast<int>(TutorialType::Dog); ++kind)
    ProfileData::AddWeaponActivation(static_cast<TutorialType>(kind));
}

DuelDirector* BuildDuelScene(const DuelSceneOptions& options) {
  using engine::GameObject;
  // The scene's own managers, made here so that nobody has to make them on first use.
  GameObject::Create("vorlUpdateManager")->AddComponent<vorlUpdateManager>();
  GameObject::Create("Scheduler")->AddComponent<Scheduler>();
  GameObject::Create("SoundsManager")->AddComponent<SoundsManager>();
  GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  AudioManager::Instance();  // applies the stored music and sound switches

  GameObject* cameraObject = engine::Instantiate(engine::Templates::Find("GameCamera"));
  CameraController* camera = cameraObject ? cameraObject->GetComponent<CameraController>() : nullptr;

  GameObject* managerObject = GameObject::Create("GameManager");
  auto* game = managerObject->AddComponent<GameManager>();
  game->cameraController = camera;
  GameObject::Create("Statistics", managerObject->transform())->AddComponent<StatisticsManager>();
  GameObject::Create("Microachievements", managerObject->transform())->AddComponent<MicroachievementsManager>();

  auto* levels = GameObject::Create("LevelsManager")->AddComponent<LevelsManager>();
  ObjectsSpawner* spawner = levels->GetObjectsSpawner();
  spawner->charactersTemplates.clear();
  for (const std::string& name : CharacterTemplateNames())
    if (engine::TemplateRef t = engine::Templates::Find(name)) spawner->charactersTemplates.push_back(t);
  // The targets of bird hunt and apple shoot.
  AddModeObjects(*spawner);

  // The publisher's managers (analytics first of all) come up with the scene's start.
  if (const CorvantaTemplates* publisher = CorvantaTemplates::Instance(); publisher && publisher->corvantaManagers)
    game->managers.push_back(publisher->corvantaManagers);

  // The computer playing the player's side plays past the tutorials: nobody would close their
  // animations, and its duels are the game's ordinary ones.
  if (options.autoPlayFirst) SkipTutorials();
  // The shell first (GUI root, screens, popups, orientation): the scene's start then shows the
  // main menu through the screen manager, once the menu exists.
  // A person's window opens behind the tap-to-start overlay (the first duel waits for the tap) and
  // gets the in-match offers. The director's own runs (auto-played, batches) play without the main
  // menu, so their duels stay as they were; a window a person plays in opens on it, and its buttons
  // start the matches.
  const bool forPerson = options.hud && !options.autoPlayFirst;
  bool menuLeads = false;
  if (options.hud || options.autoPlayFirst) {
    GameShell shell = BuildGameShell(forPerson);
    if (options.autoPlayFirst)
      std::erase_if(shell.screens->screensTemplates,
                    [](const GUIScreenManager::ScreenTemplate& t) { return t.type == GUIScreenType::Main; });
    else
      menuLeads = shell.screens->ScreenWithType(GUIScreenType::Main) != nullptr;
  }
  // The result screen ends a person's matches; a batch's (and a demo's) duels follow each other at
  // once.
  game->isResultScreenEnabled = forPerson;
  game->SceneStart();

  auto* director = managerObject->AddComponent<DuelDirector>();
  director->firstSeed = options.seed;
  director->autoPlayFirst = options.autoPlayFirst;
  director->matchesToPlay = options.matches;
  director->gameType = options.mode;
  if (menuLeads) director->matchesToPlay = 0;  // main menu: the menu starts the matches
  if (forPerson) HoldUntilTapToStart(*director);
  return director;
}
