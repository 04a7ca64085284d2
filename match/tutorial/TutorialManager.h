// The player's tutorial progress: the three mode tutorials (the first duel against the computer,
// the first apple shoot, the first bird hunt), the beginners' settings, and whether the tutorial
// matches and the free chests are over. Screens, offers and modes read it; the match asks it for
// the tutorial weapon and whether the turn may pass.
#pragma once

#include "foundation/core/SceneSingleton.h"

class TutorialManager : public SceneSingleton<TutorialManager> {
 public:
  // Editor settings.
  int winsToDisableEasyMatches = 0;
  int matchesWithLowHealthEnemies = 0;
  float lowHealthEnemiesCoeff = 0;
  int tutorialMatchesCount = 2;
  int freeChestsCount = 3;

  // A mode tutorial is running (not stored).
  bool IsVSCompTutorialInProgress() const { return isVSCompTutorialInProgress; }
  void set_IsVSCompTutorialInProgress(bool value);
  bool IsAppleGameTutorialInProgress() const { return isAppleGameTutorialInProgress; }
  void set_IsAppleGameTutorialInProgress(bool value);
  bool IsBirdsGameTutorialInProgress() const { return isBirdsGameTutorialInProgress; }
  void set_IsBirdsGameTutorialInProgress(bool value);

  // A mode tutorial was completed (stored).
  static bool IsVSCompTutorialFinished();
  static void set_IsVSCompTutorialFinished(bool value);
  static bool IsVSHumanTutorialFinished();
  static void set_IsVSHumanTutorialFinished(bool value);
  static bool IsAppleGameTutorialFinished();
  static void set_IsAppleGameTutorialFinished(bool value);
  static bool IsBirdsGameTutorialFinished();
  static void set_IsBirdsGameTutorialFinished(bool value);

  int WinsToDisableEasyMatches() const { return winsToDisableEasyMatches; }
  int MatchesWithLowHealthEnemies() const { return matchesWithLowHealthEnemies; }
  float LowHealthEnemiesCoeff() const { return lowHealthEnemiesCoeff; }

  // The played matches reached the tutorial matches' count.
  bool IsTutorialMatchesEnded() const;
  // The opened chests reached the free chests' count.
  bool IsFreeChestsEnded() const;

 private:
  bool isVSCompTutorialInProgress = false;
  bool isAppleGameTutorialInProgress = false;
  bool isBirdsGameTutorialInProgress = false;
};
