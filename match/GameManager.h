// Root manager of the main scene: the game's pause state and the per-frame duties (gameplay
// touches, the device back key), and the preferences save when the application is paused or
// quits.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "foundation/core/SceneSingleton.h"
#include "match/GameType.h"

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

  // Unlock settings, read by the mode-unlock rule and the menu.
  int defaultUnlockedGameType = 1;  // the GameType bits of a fresh profile
  int vsHumanUnlockBorder = 15;
  int birdsHuntUnlockBorder = 7;
  int appleShootUnlockBorder = 10;
  int tournamentUnlockBorder = 20;
  int multiplayerUnlockBorder = 30;

  GameType currentGameType = GameType::None;  // the mode of the current or last started match

  bool IsGamePaused() const { return isGamePaused; }
  // On a change: the engine's time scale becomes 0 (paused) or 1, and OnGamePause is raised.
  void set_IsGamePaused(bool paused);
  bool IsGameRunning() const { return isGameRunning && !isGamePaused; }
  GameType CurrentGameType() const { return currentGameType; }
  void set_CurrentGameType(GameType type) { currentGameType = type; }
  ::LevelsManager* levelsManager() const;

  // The statistics and achievement components, made from their templates as children of the game
  // manager on first use (one already among its children is taken instead) and kept; null without
  // a template.
  engine::TemplateRef statisticsTemplate;
  engine::TemplateRef microachievementsTemplate;
  ::StatisticsManager* statisticsManager();
  ::MicroachievementsManager* microachievementsManager();

  // The device back key, offered to the first piece that takes it, then to the active popup, or
  // else to the top screen; each frame it went down.
  void RouteBackKey();

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 protected:
  bool isGamePaused = false;
  bool isGameRunning = false;

 private:
  engine::Ref<::StatisticsManager> statistics_;
  engine::Ref<::MicroachievementsManager> microachievements_;
};
