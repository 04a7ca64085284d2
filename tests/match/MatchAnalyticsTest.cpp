// The match's report to the analytics: made when the game manager stops the match, or dropped
// when there is no analytics manager.
#include <gtest/gtest.h>

#include <cmath>

#include "MatchWorld.h"
#include "engine/core/Time.h"
#include "match/GameManager.h"
#include "services/GameBramoth.h"

namespace match_test {
namespace {

// Plays a versus-computer match, or leaves it, and reads back the match event that the log-only
// back end was handed. The analytics component is created with the fixture, before the match world
// is set up, so it is there when a match starts. A test starts the match, brings about its end by
// a death or by stopping the game, and only then looks for the event. The last test destroys the
// component before the start and listens to the game manager instead.
class MatchAnalytics : public MatchWorld {
 protected:
  const BramothParameters* MatchEvent() const {
    const BramothParameters* found = nullptr;
    // There is no early exit, so with several match events the latest wins; null means none was
    // posted.
    for (const auto& e : backEnd->posted())
      if (e.name == BramothIds::Evt_match) found = &e.parameters;
    return found;
  }
  GameBramoth* analytics = engine::GameObject::Create("Analytics")->AddComponent<GameBramoth>();
  // Initialised from the member above, so the two must stay in this order.
  LogOnlyBramothImplementation* backEnd =
      analytics->gameObject()->GetComponent<LogOnlyBramothImplementation>();
};

std::string Text(const BramothParameters& p, std::string_view key) {
  const BramothValue* v = p.Find(key);
  // An absent key and a value of another type both give the marker text, so a check fails readably
  // and std::get does not throw.
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<missing>";
}

TEST_F(MatchAnalytics, AWonMatchIsReportedWithItsModeLengthAndResult) {
  ASSERT_NE(backEnd, nullptr);
  ASSERT_TRUE(StartMatch(13));
  const double started = engine::Time::realtimeAsDouble();
  double stopped = -1;
  engine::Subscription stop =
      GameManager::OnGameStop.Add([&] { stopped = engine::Time::realtimeAsDouble(); });
  world.AdvanceClock(2LL * 3600 * 10'000'000);  // the wall clock jumps: not part of the length
  duel->OnCharacterDead(second);
  // The end comes about 5 s after the death, so 7 s leaves room for the stop.
  StepSeconds(7);
  ASSERT_GE(stopped, 0);
  const BramothParameters* match = MatchEvent();
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(Text(*match, "game_mode"), "vs robot");
  EXPECT_EQ(Text(*match, "result"), "won");
  EXPECT_EQ(Text(*match, "end_reason"), "won");
  const BramothValue* duration = match->Find("match_duration");
  ASSERT_NE(duration, nullptr);
  // Whole seconds, rounded down: 5.1 s is reported as 5. Had the clock's jump counted, it would be
  // over 7200.
  EXPECT_EQ(std::get<int32_t>(*duration), static_cast<int32_t>(std::floor(stopped - started)));
  EXPECT_GE(std::get<int32_t>(*duration), 4);
}

TEST_F(MatchAnalytics, LeavingFromThePauseScreenIsALossLeftToTheMenu) {
  ASSERT_TRUE(StartMatch(13));
  StepSeconds(1);
  game->StopGame(true);
  const BramothParameters* match = MatchEvent();
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(Text(*match, "result"), "lost");
  EXPECT_EQ(Text(*match, "end_reason"), "left_main_menu");
}

TEST_F(MatchAnalytics, WithoutAnAnalyticsManagerTheReportIsDropped) {
  // Destroyed at once, not at the end of the frame, so the next check already finds no instance;
  // the fixture's two pointers must not be used after this.
  engine::Object::DestroyImmediate(analytics->gameObject());
  ASSERT_EQ(GameBramoth::InstanceIfExist(), nullptr);
  ASSERT_TRUE(StartMatch(13));
  std::vector<GameManager::MatchEndReport> reports;
  {
    const engine::Subscription heard =
        GameManager::OnMatchEnd.Add([&](const GameManager::MatchEndReport& r) { reports.push_back(r); });
    game->StopGame(true);
  }
  EXPECT_EQ(reports.size(), 1u);  // the match still ended and reported to the game
  EXPECT_EQ(levels->CurrentLevel(), nullptr);
}

}  // namespace
}  // namespace match_test
