// Achievements: takes reports (a type and a value) from the match, the modes, the fighters and the
// profile, decides whether a report reaches its achievement (again), stores how often and how far
// it was reached, and queues each reach for the screens, which show it and pay its award.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/SceneSingleton.h"
#include "profile/MicroachievementInfo.h"

// One per scene (among the game manager's children), found by InstanceIfExist().
class MicroachievementsManager : public SceneSingleton<MicroachievementsManager> {
 public:
  static constexpr std::string_view kTableResource = "profile/achievements.json";
  // The table file read when the component is created (tests point it elsewhere).
  static inline std::string tableResource{kTableResource};

  // Raised with the queue after each reach.
  static inline engine::Event<std::deque<MicroachievementInfo>&> OnReachedAchievement;
  // Raised before each report with a flag that starts true; a listener clears it when the report is
  // not the player's (the running match does in the computer's or the online opponent's turn and
  // in a match of two people), and the report is dropped.
  static inline engine::Event<bool&> OnReportCounting;

  std::vector<MicroachievementInfo> achievements;  // the authored table

  void Awake() override;
  // Replaces the table with the one in the text; false (logged, table empty) when unreadable.
  bool LoadTable(std::string_view jsonText);

  // The report entry point.
  void CheckLevelAchievementReaching(MicroachievementType type, int value);
  void CheckPackAchievementsReaching();
  // A copy of the table's record; a record of type None when there is none.
  MicroachievementInfo InfoByType(MicroachievementType type) const;
  void ReachAchievement(MicroachievementInfo achievement, std::vector<MicroachievementInfo>& list);
  void ReachLevelAchievement(MicroachievementInfo achievement) {
    ReachAchievement(std::move(achievement), reachedLevelAchievements);
  }
  void ReachStoreAchievement(MicroachievementInfo achievement) {
    ReachAchievement(std::move(achievement), reachedStoreAchievements);
  }
  void ResetReachedLevelAchievements() { reachedLevelAchievements.clear(); }

  std::deque<MicroachievementInfo>& QueueAhievements() { return queueAhievements; }
  // What paying every queued award will credit.
  int CoinsFromAchievementsQueue() const;

  const std::vector<MicroachievementInfo>& ReachedLevelAchievements() const {
    return reachedLevelAchievements;
  }

 private:
  std::vector<MicroachievementInfo> reachedLevelAchievements;
  std::vector<MicroachievementInfo> reachedStoreAchievements;
  std::deque<MicroachievementInfo> queueAhievements;
};
