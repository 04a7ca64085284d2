/*
 * Leads the game from scene start through menu and match and back. StartGame checks the level
 * data, marks the match as running and passes through the screen callbacks to BeginMatch, which
 * creates the level or returns to the menu. StopGame works in the other direction: it reports
 * while the level still exists, then removes it, saves and tells the listeners. The pause flag is
 * shared by the time scale, the touch input and the fixed update, so it is changed through
 * set_IsGamePaused.
 */
#include "match/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/input/TouchManager.h"
#include "match/CameraController.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "match/tutorial/TutorialManager.h"
#include "profile/CloudSaveManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"
#include "services/GameBramoth.h"
#include "services/SuperSonicManager.h"

namespace {
// Looks in three places in turn: the kept reference, the owner's children, then a new instance of
// the template. The result is kept, so a second call makes no second instance. Null comes back
// when none of them has the component.
template <class T>
T* ChildOrInstance(engine::GameObject& owner, engine::Ref<T>& kept, const engine::TemplateRef& tmpl) {
  if (T* existing = kept.get()) return existing;
  T* found = owner.GetComponentInChildren<T>(true);
  if (!found && tmpl) {
    if (engine::GameObject* made = engine::Instantiate(tmpl, owner.transform()))
      found = made->GetComponent<T>();
  }
  kept = found;
  return found;
}

// The match as the analytics report it; dropped when there is no analytics manager.
void ReportMatchToAnalytics(const GameManager::MatchEndReport& report) {
  GameBramoth* analytics = GameBramoth::InstanceIfExist();
  if (!analytics) return;
  using Ids = BramothIds;
  const TournamentManager* tournament = TournamentManager::InstanceIfExist();
  const TournamentDifficultType difficulty =
      tournament ? tournament->CurrentTournament().settings.difficultType : TournamentDifficultType::None;
  // Texts that match nothing become null. That covers a VSHuman report, which is returned before
  // its result is filled in.
  const Ids::MatchResult* result = report.result == "WON"    ? &Ids::MatchResult::WON
                                   : report.result == "LOST" ? &Ids::MatchResult::LOST
                                                             : nullptr;
  const Ids::MatchEndReason* reason = report.reason == "WON"              ? &Ids::MatchEndReason::WON
                                      : report.reason == "LOST"           ? &Ids::MatchEndReason::LOST
                                      : report.reason == "LEFT"           ? &Ids::MatchEndReason::LEFT
                                      : report.reason == "LEFT_MAIN_MENU" ? &Ids::MatchEndReason::LEFT_MAIN_MENU
                                                                          : nullptr;
  analytics->TrackMatchEnd(Ids::GameMode::GameTypeToGameMode(report.gameType, difficulty), report.durationSeconds,
                           report.characterId, result, reason);
}
}  // namespace

void GameManager::set_IsGamePaused(bool paused) {
  // A repeated value ends here, so listeners hear changes only. The flag and the time scale are
  // set before the event and are already current when it arrives.
  if (paused == isGamePaused) return;
  isGamePaused = paused;
  engine::Time::set_timeScale(paused ? 0.0f : 1.0f);
  OnGamePause.Invoke(paused);
}

::LevelsManager* GameManager::levelsManager() const { return ::LevelsManager::Instance(); }

::StatisticsManager* GameManager::statisticsManager() {
  return ChildOrInstance(*gameObject(), statistics_, statisticsTemplate);
}

::MicroachievementsManager* GameManager::microachievementsManager() {
  return ChildOrInstance(*gameObject(), microachievements_, microachievementsTemplate);
}

// Offers the key to one receiver after another, and the first that takes it ends the search. A
// hook takes it by returning true, and an active popup comes before the screen.
void GameManager::RouteBackKey() {
  const FrameDuties& d = frameDuties;
  // While the tap-to-start overlay is up it takes the key (and does nothing with it).
  if (isTapToStartOverlayShown) return;
  if (d.tapToStartBackKey && d.tapToStartBackKey()) return;
  if (d.newsBoardBackKey && d.newsBoardBackKey()) return;
  if (GUIPopupManager* popups = GUIPopupManager::InstanceIfExist()) {
    if (GUIPopup* popup = popups->ActivePopup()) {
      popup->BackButtonPressed();
      return;
    }
  }
  if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist()) {
    if (GUIScreen* top = screens->CurrentActiveScreen()) top->BackButtonPressed();
  }
}

void GameManager::Update() {
  // Touches stop during a pause, but the back key is still routed, so a popup or screen can react
  // to it.
  if (!isGamePaused) TouchManager::UpdateTouches();
  if (engine::Input::backKeyDown()) RouteBackKey();
}

void GameManager::OnApplicationPause(bool paused) {
  // A mobile system may end an app in the background without a quit call, so the prefs are written
  // here already.
  if (paused) CustomPlayerPrefs::Save();
}

void GameManager::OnApplicationQuit() {
  // Sent before the save, so prefs that a listener of OnMatchEnd sets are still written.
  if (IsGameRunning()) SendMatchEnd("LEFT");
  CustomPlayerPrefs::Save();
}

void GameManager::FixedUpdate() {
  if (isGamePaused) return;
  const float deltaTime = engine::Time::deltaTime();
  // The level goes first, so the camera works from the state of this step.
  if (::LevelsManager* levels = ::LevelsManager::InstanceIfExist()) levels->UpdateLevel(deltaTime);
  if (CameraController* camera = cameraController.get()) camera->CustomUpdate(deltaTime);
}

// --- the modes open from the first launch ---
int GameManager::DefaultUnlockedGameType() {
  const ::StatisticsManager* stats = statisticsManager();
  // Without statistics the mode against the computer counts as unlocked. The setter then has
  // nowhere to keep a value and drops it.
  return stats ? stats->unlockSettings.defaultUnlockedGameType : static_cast<int>(GameType::VSComputer);
}

void GameManager::set_DefaultUnlockedGameType(int value) {
  if (::StatisticsManager* stats = statisticsManager()) stats->unlockSettings.defaultUnlockedGameType = value;
}

void GameManager::SceneStart() {
  if (sceneStarted_) return;  // the menu shows once per scene
  sceneStarted_ = true;
  // Every orientation the device can turn to; the GUI follows it (the orientation manager).
  engine::Screen::autorotateToLandscapeLeft = true;
  engine::Screen::autorotateToLandscapeRight = true;
  engine::Screen::autorotateToPortrait = true;
  engine::Screen::autorotateToPortraitUpsideDown = true;
  engine::Screen::set_orientation(engine::ScreenOrientation::AutoRotation);
  if (::StatisticsManager* stats = statisticsManager()) {
    // Counted before the unlock check, which therefore sees this session included.
    stats->set_TotalSeesionCount(stats->TotalSeesionCount() + 1);
    stats->CheckUnlockGameModes();
  }
  for (const engine::TemplateRef& tmpl : managers) {
    if (!tmpl) continue;
    if (engine::GameObject* made = engine::Instantiate(tmpl, transform())) {
      // The instance takes over the plain name of its template.
      made->set_name(tmpl->name);
      loadedManagers.emplace_back(made);
    }
  }
  // The attribution manager and the publisher's manager template come first here once the
  // services that hold them exist; until then there is nothing to make.
  managers.clear();
  // The offer scheduler hears this and asks for its forced timer popup.
  OnSceneStarted.Invoke();
  StartMenu();
  IsTapToStartScreenExist = true;
}

void GameManager::OnEnable() {
  // The callbacks capture this, so OnDisable has to drop both handles before the object can go
  // away.
  saveLoaded_ = CloudSaveManager::OnSaveLoaded.Add([this] { OnSaveLoaded(); });
  adShowing_ = SuperSonicManager::OnAdShowing.Add([this](bool showing) { OnAdShowing(showing); });
}

void GameManager::OnDisable() {
  saveLoaded_.Reset();
  adShowing_.Reset();
}

void GameManager::OnAdShowing(bool showing) {
  if (showing) {
    // Remembers the state from before the ad: a game that was already paused stays paused when the
    // ad closes, and a running one goes on.
    pausedBeforeAd_ = isGamePaused;
    set_IsGamePaused(true);
  } else {
    set_IsGamePaused(pausedBeforeAd_);
  }
}

bool GameManager::IsTutorialMatchesEnded() {
  const TutorialManager* tutorials = TutorialManager::Instance();
  // No tutorial manager counts as a finished tutorial.
  return tutorials == nullptr || tutorials->IsTutorialMatchesEnded();
}

void GameManager::OnLoaderRemoved() {
  if (!IsTutorialMatchesEnded()) StartTutorialMatch();
  IsTapToStartScreenExist = false;
}

void GameManager::OnSaveLoaded() {
  // A running match after the tutorial is not interrupted: the prefs are saved and the player
  // stays where they are. Otherwise the menu opens, but only if no screen is active.
  if (IsGameRunning() && IsTutorialMatchesEnded()) {
    CustomPlayerPrefs::Save();
    SendToast(saveLoadedTextKey);
    return;
  }
  SendToast(saveLoadedTutorialTextKey);
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  if (screens && !screens->CurrentActiveScreen()) StartMenu();
}

void GameManager::SendToast(std::string_view textKey) {
  // Toasts show nothing on this platform.
  engine::Log::Info("GameManager: toast ", textKey);
}

void GameManager::StartMenu() {
  if (::StatisticsManager* stats = statisticsManager()) stats->ResetStatistics();
  if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist())
    screens->ShowScreen(GUIScreenType::Main);
}

void GameManager::BeginMatch() {
  ::LevelsManager* levels = ::LevelsManager::Instance();
  Level* level = nullptr;
  // Only a runtime_error is turned into a refused match; other exceptions pass on to the caller.
  try {
    level = levels->CreateLevel(currentGameType, cameraController.get());
  } catch (const std::runtime_error& e) {
    engine::Log::Error("GameManager: ", e.what());
  }
  if (!level) {
    // A match that cannot be built is refused: back to the menu, no match running.
    isGameRunning = false;
    StartMenu();
    return;
  }
  if (::StatisticsManager* stats = statisticsManager()) stats->GameManager_OnGameStart();
  OnGameStart.Invoke();
}

bool GameManager::StartGame() {
  ::LevelsManager* levels = ::LevelsManager::Instance();
  // Checked before any state changes, so a false from here leaves clock, flag and statistics as
  // they were.
  if (!levels->GetLevelsData()->HasLevel(currentGameType)) {
    engine::Log::Error("GameManager: Missing level with TYPE : ", LevelsData::GameTypeName(currentGameType));
    return false;
  }
  gameStartTime = engine::DateTime::Now();
  gameStartRealtime = engine::Time::realtimeAsDouble();
  // Set before the level exists, as the screen change may take a while. BeginMatch takes it back
  // if the level cannot be made.
  isGameRunning = true;
  if (::StatisticsManager* stats = statisticsManager()) stats->ResetStatistics();
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  if (!screens) {
    BeginMatch();
    // Without screens BeginMatch has already run, so this tells whether the match really started.
    // With screens, the true below means only that the start is under way.
    return isGameRunning;
  }
  // The callbacks hold a reference instead of this. If the manager is gone by the time the game
  // screen calls back, get() gives null and no match begins.
  engine::Ref<GameManager> self(this);
  screens->HideCurrentScreen(
      true,
      [self](GUIControl*) {
        if (GUIScreenManager* s = GUIScreenManager::InstanceIfExist())
          s->ShowScreen(
              GUIScreenType::Game,
              [self](GUIControl*) {
                if (GameManager* g = self.get()) g->BeginMatch();
              },
              true);
      },
      true);
  return true;
}

GameManager::MatchEndReport GameManager::MakeMatchEndReport(std::string_view reason) const {
  MatchEndReport report;
  const ::LevelsManager* levels = ::LevelsManager::InstanceIfExist();
  const Level* level = levels ? levels->CurrentLevel() : nullptr;
  // The level knows the type it was made for, while currentGameType may have been set anew since.
  report.gameType = level ? level->GetGameType() : currentGameType;
  // The monotonic clock: a change of the wall clock during the match does not count.
  const double seconds = engine::Time::realtimeAsDouble() - gameStartRealtime;
  // Limited as a double first, because a value beyond the int range has no defined cast. 95.7
  // seconds are reported as 95.
  report.durationSeconds = static_cast<int>(std::clamp(seconds, 0.0, static_cast<double>(INT32_MAX)));
  // Such a report carries only the type and the duration.
  if (report.gameType == GameType::VSHuman) return report;
  std::string id;
  if (levels) {
    // The cast is needed because this method is const and the getter is not; the spawner is only
    // read.
    if (const ObjectsSpawner* spawner = const_cast<::LevelsManager*>(levels)->GetObjectsSpawner())
      id = spawner->FirstSelectedCharacterID();
  }
  // Keeps what follows the last dot: "a.b.robinhood" gives "robinhood", and an id without a dot
  // stays whole.
  const size_t dot = id.rfind('.');
  report.characterId = dot == std::string::npos ? id : id.substr(dot + 1);
  // A given reason means the match was left early, which counts as lost: "LEFT" gives the result
  // LOST with the reason LEFT. Without a reason, the level decides by which character lost, and no
  // level at all counts as lost.
  if (!reason.empty()) {
    report.result = "LOST";
    report.reason = std::string(reason);
  } else if (level && level->LostCharacter() != level->CharacterFirst()) {
    report.result = report.reason = "WON";
  } else {
    report.result = report.reason = "LOST";
  }
  return report;
}

void GameManager::SendMatchEnd(std::string_view reason) {
  const MatchEndReport report = MakeMatchEndReport(reason);
  ReportMatchToAnalytics(report);
  OnMatchEnd.Invoke(report);
}

void GameManager::StopGame(bool quitFromPauseScreen) {
  // Must come first, since the report reads the current level and RemoveLevel ends it.
  SendMatchEnd(quitFromPauseScreen ? "LEFT_MAIN_MENU" : "");
  isGameRunning = false;
  if (::LevelsManager* levels = ::LevelsManager::InstanceIfExist()) {
    // The result is recorded before the level goes and before the cloud save.
    if (Level* level = levels->CurrentLevel()) level->RecordDecidedResult();
    levels->RemoveLevel();
  }
  if (CloudSaveManager* cloud = CloudSaveManager::Instance()) cloud->SaveToCloud();
  // Sent last, when the match no longer counts as running and its level has been removed.
  OnGameStop.Invoke();
}

void GameManager::StartTutorialMatch() {
  ::StatisticsManager* stats = statisticsManager();
  if (stats) stats->ResetStatistics();
  currentGameType = GameType::VSComputer;
  ShopManager* shop = ShopManager::InstanceIfExist();
  if (!shop) return;
  // No opened chest, or no statistics to ask, leads to "robinhood"; after the first chest it is
  // "mossbarrow".
  const std::string tutorialId = stats && stats->OpenedChestsCount() != 0 ? "mossbarrow" : "robinhood";
  ObjectsSpawner* spawner = ::LevelsManager::Instance()->GetObjectsSpawner();
  const ShopItemCharacter* player = nullptr;
  for (const ShopItemCharacter* character : shop->AvailableCharacters())
    if (character && character->ShopItemID() == tutorialId) {
      player = character;
      break;
    }
  // Without the tutorial character the duel goes on with the character selected before.
  if (player)
    spawner->SetFirstSelectedCharacter(player);
  else
    engine::Log::Error("GameManager: the tutorial character \"", tutorialId, "\" is not in the catalogue");
  // The opponent is any easy character but the player's own; data without one is refused.
  std::vector<const ShopItemCharacter*> opponents;
  // If the tutorial character was not found, player is null and no easy character is left out.
  for (const engine::Ref<ShopItemCharacter>& ref : shop->EasyCharacters())
    if (const ShopItemCharacter* character = ref.get(); character && character != player)
      opponents.push_back(character);
  if (opponents.empty()) {
    engine::Log::Error("GameManager: no easy opponent for the tutorial match");
    return;
  }
  spawner->SetSecondSelectedCharacter(
      opponents[static_cast<size_t>(spawner->RandomIndex(static_cast<int>(opponents.size())))]);
  // Only the selection is made here; this method does not call StartGame itself.
  if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist())
    screens->ShowScreen(GUIScreenType::Versus);
}
