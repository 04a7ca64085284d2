// Root manager of the main scene: the game's pause state and the per-frame duties (gameplay
// touches, the device back key), and the preferences save when the application is paused or
// quits.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "foundation/core/GameType.h"
#include "foundation/core/SceneSingleton.h"

class CameraController;
class LevelsManager;
class MicroachievementsManager;
class StatisticsManager;

class GameManager : public SceneSingleton<GameManager> {
 public:
  // No argument; raised when a match starts, after its match controller exists.
  static inline engine::Event<> OnGameStart;
  static inline engine::Event<> OnGameStop;
  static inline engine::Event<bool> OnGamePause;  // the new paused state
  // The scene start is under way (the managers made, the menu about to show): the offer
  // scheduler asks for its forced timer popup then.
  static inline engine::Event<> OnSceneStarted;

  static constexpr std::string_view saveLoadedTextKey = "ui.toast.save.loaded";
  static constexpr std::string_view saveLoadedTutorialTextKey = "ui.toast.save.loaded.tutorial";

  // The pieces offered the device back key, in the order they are asked; an empty slot is skipped.
  // Scaffolding until those pieces exist (none does yet): a slot holding a lambda that captures an
  // object dangles once the object dies. The change that builds one of them replaces its slot here
  // by a direct call in RouteBackKey (Piece::InstanceIfExist()) and deletes the slot.
  struct FrameDuties {
    // Each answers whether it took the device back key.
    std::function<bool()> tapToStartBackKey;  // the tap-to-start overlay, while active and enabled
    std::function<bool()> newsBoardBackKey;   // the news board, while showing: dismissed
  };
  static inline FrameDuties frameDuties;

  engine::Ref<CameraController> cameraController;
  // Manager templates made under the game manager when the scene starts; emptied after use.
  std::vector<engine::TemplateRef> managers;
  std::vector<engine::Ref<engine::GameObject>> loadedManagers;

  GameType currentGameType = GameType::None;  // the mode of the current or last started match
  engine::DateTime gameStartTime;             // when the running match started
  double gameStartRealtime = 0;               // the same on the monotonic clock; measures the match
  bool IsTapToStartScreenExist = false;       // from the scene start until the overlay is tapped
  // The tap-to-start overlay: true while it is up (it says so itself); the back key then goes nowhere.
  bool isTapToStartOverlayShown = false;

  // The result screen's: the last ended match's outcome (the first fighter won), and whether a
  // match's end shows the screen at all (not in the computer's batches, whose duels follow at once).
  bool lastMatchFirstWinner = true;
  bool isResultScreenEnabled = true;

  // What a finished or left match reports: its mode, length, the player's character and how it
  // ended. VSHuman matches report no character, result or reason.
  struct MatchEndReport {
    GameType gameType = GameType::None;
    int durationSeconds = 0;
    std::string characterId;  // the part of the first character's id after its last "."
    std::string result;       // "WON", "LOST" or empty
    std::string reason;       // "WON", "LOST", "LEFT", "LEFT_MAIN_MENU" or empty
  };
  // Raised with the report when a match ends or is left; nothing leaves the machine on this platform.
  static inline engine::Event<const MatchEndReport&> OnMatchEnd;

  bool IsGamePaused() const { return isGamePaused; }
  // On a change: the engine's time scale becomes 0 (paused) or 1, and OnGamePause is raised.
  void set_IsGamePaused(bool paused);
  bool IsGameRunning() const { return isGameRunning && !isGamePaused; }
  GameType CurrentGameType() const { return currentGameType; }
  void set_CurrentGameType(GameType type) { currentGameType = type; }
  // The modes open from the first launch (flags of GameType), kept in the statistics' unlock settings.
  int DefaultUnlockedGameType();
  void set_DefaultUnlockedGameType(int value);
  ::LevelsManager* levelsManager() const;

  // The statistics and achievement components, made from their templates as children of the game
  // manager on first use (one already among its children is taken instead) and kept; null without
  // a template.
  engine::TemplateRef statisticsTemplate;
  engine::TemplateRef microachievementsTemplate;
  ::StatisticsManager* statisticsManager();
  ::MicroachievementsManager* microachievementsManager();

  // The main scene has started: every rotation allowed, a session more, the mode unlocks checked,
  // the managers made, the main menu shown; once per scene.
  void SceneStart();
  // The tap-to-start overlay was tapped away: the tutorial duel while the tutorial matches are
  // not done.
  void OnLoaderRemoved();
  // A cloud save was loaded (never on this platform).
  void OnSaveLoaded();
  // The match score back to 0 and the main menu shown.
  void StartMenu();
  // The screen changes to the HUD and the match of the current game type starts. False (logged,
  // nothing changed) when there is no match controller for the type.
  bool StartGame();
  bool RestartGame() { return StartGame(); }
  // The match-end report, the match removed, the profile stored, OnGameStop raised.
  void StopGame(bool quitFromPauseScreen);
  // The versus-computer match of the tutorial: the tutorial character against an easy opponent.
  void StartTutorialMatch();
  // The report of the running match; the reason is empty unless given.
  MatchEndReport MakeMatchEndReport(std::string_view reason) const;

  // The device back key, offered to the first piece that takes it, then to the active popup, or
  // else to the top screen; each frame it went down.
  void RouteBackKey();

  void Update() override;
  // Each physics step while not paused: the match, then the game camera.
  void FixedUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 protected:
  bool isGamePaused = false;
  bool isGameRunning = false;

 private:
  engine::Ref<::StatisticsManager> statistics_;
  engine::Ref<::MicroachievementsManager> microachievements_;
  void SendMatchEnd(std::string_view reason);
  static bool IsTutorialMatchesEnded();
  static void SendToast(std::string_view textKey);
  bool sceneStarted_ = false;
  engine::Subscription saveLoaded_;
  void BeginMatch();
  // Ads on screen: the game pauses while one shows and returns to its own pause state after.
  engine::Subscription adShowing_;
  bool pausedBeforeAd_ = false;
  void OnAdShowing(bool showing);
};
