#include "match/tutorial/TutorialManager.h"

// TODO(tutorials): progress is not stored yet; every tutorial counts as done.
void TutorialManager::set_IsVSCompTutorialInProgress(bool value) { isVSCompTutorialInProgress = value; }
void TutorialManager::set_IsAppleGameTutorialInProgress(bool value) { isAppleGameTutorialInProgress = value; }
void TutorialManager::set_IsBirdsGameTutorialInProgress(bool value) { isBirdsGameTutorialInProgress = value; }
bool TutorialManager::IsVSCompTutorialFinished() { return true; }
void TutorialManager::set_IsVSCompTutorialFinished(bool) {}
bool TutorialManager::IsVSHumanTutorialFinished() { return true; }
void TutorialManager::set_IsVSHumanTutorialFinished(bool) {}
bool TutorialManager::IsAppleGameTutorialFinished() { return true; }
void TutorialManager::set_IsAppleGameTutorialFinished(bool) {}
bool TutorialManager::IsBirdsGameTutorialFinished() { return true; }
void TutorialManager::set_IsBirdsGameTutorialFinished(bool) {}
bool TutorialManager::IsTutorialMatchesEnded() const { return true; }
bool TutorialManager::IsFreeChestsEnded() const { return true; }
