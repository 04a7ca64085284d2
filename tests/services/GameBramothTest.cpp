/*
 * Steps the analytics component through simulated frames and checks the events that reach a back
 * end which only logs and records them. The component opens its session after about a second of
 * frames, and a pause or a quit ends it. An end that falls during an ad is kept in the player
 * preferences instead of being posted, and several tests follow that one key through a resume, a
 * restart or a bad record. Session lengths follow the stepped frames, while timestamps follow the
 * world's calendar clock, which stepping frames does not move.
 */
#include "services/GameBramoth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferencesStore.h"
#include "match/GameManager.h"
#include "profile/StatisticsManager.h"
#include "services/PlayerFigures.h"
#include "services/ServicesSettings.h"
#include "services/SuperSonicManager.h"
#include "support/TestWorld.h"

namespace {

using Ids = BramothIds;
constexpr float kFrame = 1.0f / 60.0f;
// The world's calendar clock in milliseconds since 1970.
constexpr int64_t kStartMs = (testing_support::TestWorld::kStartTicks - 621'355'968'000'000'000) / 10'000;

// The marker stands for an absent key and for a value of another type alike, so a number posted
// where text belongs fails the comparison readably.
std::string Text(const BramothParameters& p, std::string_view key) {
  const BramothValue* v = p.Find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<missing text>";
}
// Accepts both integer widths. The two sentinels tell failures apart: -999 means the key is
// absent, -998 that its value is no integer, such as a text that was never converted.
int64_t Integer(const BramothParameters& p, std::string_view key) {
  const BramothValue* v = p.Find(key);
  if (!v) return -999;
  if (const auto* i = std::get_if<int32_t>(v)) return *i;
  if (const auto* l = std::get_if<int64_t>(v)) return *l;
  return -998;
}

class GameBramothTest : public testing_support::WorldTest {
 protected:
  // The back end is chosen before the component exists, because MakeAnalytics looks for the
  // log-only one right after adding GameBramoth. The statistics hold the wallet whose balance the
  // events report.
  void SetUp() override {
    BramothManager::backEndChoice = BramothBackEnd::LogOnly;
    auto* game = engine::GameObject::Create("GameManager");
    game->AddComponent<GameManager>();
    stats = engine::GameObject::Create("Statistics", game->transform())->AddComponent<StatisticsManager>();
    MakeAnalytics();
  }

  // Called again after an engine restart to play the next launch: Posted then reads the new back
  // end. stats is not renewed here and keeps pointing at what SetUp made.
  void MakeAnalytics() {
    analytics = engine::GameObject::Create("CorvantaManagers")->AddComponent<GameBramoth>();
    backEnd = analytics->gameObject()->GetComponent<LogOnlyBramothImplementation>();
  }

  // The added half rounds to the nearest frame: 0.9 s is about 54 frames, and a quotient a hair
  // below that would otherwise be cut to 53.
  void StepSeconds(float seconds) { engine.StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

  // Returns addresses of the recorded events, not copies, so use them before more is posted or the
  // back end is replaced.
  std::vector<const LogOnlyBramothImplementation::PostedEvent*> Posted(std::string_view name) const {
    std::vector<const LogOnlyBramothImplementation::PostedEvent*> out;
    for (const auto& e : backEnd->posted())
      if (e.name == name) out.push_back(&e);
    return out;
  }

  StatisticsManager* stats = nullptr;
  GameBramoth* analytics = nullptr;
  LogOnlyBramothImplementation* backEnd = nullptr;
};

TEST_F(GameBramothTest, TheSessionBeginsOneSecondAfterStartWithAnEmptyUserId) {
  ASSERT_NE(backEnd, nullptr);
  EXPECT_EQ(GameBramoth::InstanceIfExist(), analytics);
  // 54 frames stay short of the one-second mark; the 12 stepped next make 66, about 1.1 s, so the
  // init must fall between the two checks.
  StepSeconds(0.9f);
  EXPECT_EQ(backEnd->clientInitPosts(), 0);
  EXPECT_TRUE(analytics->sessionId.empty());
  StepSeconds(0.2f);
  EXPECT_EQ(backEnd->clientInitPosts(), 1);
  ASSERT_TRUE(analytics->user_id.has_value());
  EXPECT_EQ(*analytics->user_id, "");
  // "session_" and the 18 digits of the local begin time's ticks.
  EXPECT_EQ(analytics->sessionId, "session_" + std::to_string(testing_support::TestWorld::kStartTicks));
  // The init event is built, never posted.
  EXPECT_EQ(analytics->initEvent.Keys(),
            (std::vector<std::string>{"timestamp", "player_wins", "game_language", "wallet_coins",
                                      "nb_characters"}));
  EXPECT_EQ(Text(analytics->initEvent, "game_language"), "en");
  EXPECT_TRUE(Posted(Ids::Evt_init).empty());
  StepSeconds(2);
  EXPECT_EQ(backEnd->clientInitPosts(), 1);  // the session id lives as long as the process
}

// A scripted session: begin, a match won, coins earned and spent, an interstitial and a rewarded
// video, the end. Each event carries its fields in order, with what was really credited.
TEST_F(GameBramothTest, AScriptedSessionReportsEachEventWithItsFields) {
  // Capturing starts before the first step, or the client init line, logged about a second in,
  // would be missing from the seven counted below.
  engine::LogCapture log;
  StepSeconds(1.5f);
  ASSERT_FALSE(analytics->sessionId.empty());

  analytics->TrackMatchEnd(Ids::GameMode::VS_ROBOT, 42, "robinhood", &Ids::MatchResult::WON,
                           &Ids::MatchEndReason::WON);

  // The game's coins for a match: AddCoins credits (25 / 5) * 10; the report says what it credited
  // and the balance before, which is zero here and reported as zero.
  const int before = stats->Coins();
  ASSERT_EQ(before, 0);
  stats->AddCoins(25);
  const int credited = stats->Coins() - before;
  EXPECT_EQ(credited, 50);
  analytics->TrackCurrencyFlow(Ids::CurrencyMovement::EARNED, Ids::Context::GAME_PLAYED,
                               Ids::CurrencyName::COINS, credited, Ids::Placement::END_GAME, "", "", before);

  // A purchase reports before paying, without a balance: the current one is taken.
  analytics->TrackCurrencyFlow(Ids::CurrencyMovement::SPENT, Ids::Context::SOFT_PURCHASE,
                               Ids::CurrencyName::COINS, 30, Ids::Placement::CHARACTER_SELECTION, "viking",
                               "", -1);
  // Paying after the report is what makes the event's balance 50. It leaves 50 - 30 = 20 in the
  // wallet, the figure the session end carries.
  stats->DecreaseCoins(30);

  analytics->TrackAdvertising(Ids::AdType::INTERTITIAL, Ids::AdPhase::SHOW, nullptr);
  analytics->TrackAdvertising(Ids::AdType::VIDEO_AD, Ids::AdPhase::SHOW, &Ids::AdReward::REVIVE);

  // Ten seconds on the monotonic clock since the start (the first frame's end); the wall clock
  // jumping back an hour changes nothing.
  world.AdvanceClock(-3600LL * 10'000'000);
  // With the 1.5 s stepped at the top this makes 10.1 s, reported as 10 whole seconds. A length
  // taken from the wall clock would come out about an hour below zero.
  StepSeconds(8.6f);
  engine.Quit();

  const auto matches = Posted(Ids::Evt_match);
  ASSERT_EQ(matches.size(), 1u);
  const BramothParameters& m = matches[0]->parameters;
  EXPECT_EQ(m.Keys(), (std::vector<std::string>{"timestamp", "game_mode", "match_duration", "character",
                                                "result", "end_reason"}));
  EXPECT_EQ(Integer(m, "timestamp"), kStartMs);
  EXPECT_EQ(Text(m, "game_mode"), "vs robot");
  EXPECT_EQ(Integer(m, "match_duration"), 42);
  EXPECT_EQ(Text(m, "character"), "robinhood");
  EXPECT_EQ(Text(m, "result"), "won");
  EXPECT_EQ(Text(m, "end_reason"), "won");

  const auto flows = Posted(Ids::Evt_currency_flow);
  ASSERT_EQ(flows.size(), 2u);
  const BramothParameters& earned = flows[0]->parameters;
  EXPECT_EQ(earned.Keys(),
            (std::vector<std::string>{"timestamp", "currency_movement", "context", "currency_name",
                                      "currency_amount", "placement", "wallet_coins_before"}));
  EXPECT_EQ(Text(earned, "currency_movement"), "earned");
  EXPECT_EQ(Text(earned, "context"), "game_played");
  EXPECT_EQ(Text(earned, "currency_name"), "coins");
  EXPECT_EQ(Integer(earned, "currency_amount"), 50);
  EXPECT_EQ(Text(earned, "placement"), "end game");
  EXPECT_EQ(Integer(earned, "wallet_coins_before"), 0);
  const BramothParameters& spent = flows[1]->parameters;
  EXPECT_EQ(Text(spent, "currency_movement"), "spent");
  EXPECT_EQ(Text(spent, "context"), "soft_purchase");
  EXPECT_EQ(Integer(spent, "currency_amount"), 30);
  EXPECT_EQ(Text(spent, "placement"), "character selection");
  EXPECT_EQ(Integer(spent, "wallet_coins_before"), 50);
  EXPECT_EQ(Text(spent, "product_name"), "viking");
  EXPECT_FALSE(spent.Has("promotion_id"));

  const auto ads = Posted(Ids::Evt_advertising);
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_EQ(ads[0]->parameters.Keys(), (std::vector<std::string>{"timestamp", "ad_type", "phase"}));
  EXPECT_EQ(Text(ads[0]->parameters, "ad_type"), "interstitial");
  EXPECT_EQ(Text(ads[0]->parameters, "phase"), "show");
  EXPECT_EQ(Text(ads[1]->parameters, "ad_type"), "video_ad");
  EXPECT_EQ(Text(ads[1]->parameters, "reward"), "revive");

  const auto sessions = Posted(Ids::Evt_session);
  ASSERT_EQ(sessions.size(), 1u);
  const BramothParameters& s = sessions[0]->parameters;
  EXPECT_EQ(s.Keys(), (std::vector<std::string>{"timestamp", "session_length", "wallet_coins"}));
  EXPECT_EQ(Integer(s, "session_length"), 10);
  EXPECT_EQ(Integer(s, "wallet_coins"), 20);
  EXPECT_EQ(Integer(s, "timestamp"), kStartMs - 3'600'000);

  // Every event went to the log at info level, and no key or identifier did.
  const ServicesSettings& settings = *ServicesSettings::Instance();
  int infoEvents = 0;
  for (const engine::LogEntry& e : log.entries()) {
    if (e.level == engine::LogLevel::Info && e.text.starts_with("Analytics ")) ++infoEvents;
    // Empty values are skipped: find of an empty text matches at position 0 of any line and would
    // fail the check with nothing leaked.
    for (const std::string& secret :
         {settings.apikeyProduction, settings.hmacKeyProduction, analytics->sessionId})
      if (!secret.empty()) {
        EXPECT_EQ(e.text.find(secret), std::string::npos) << e.text;
      }
  }
  EXPECT_EQ(infoEvents, 7);  // client init, match, two flows, two ads, session
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, R"(Analytics match {"timestamp":)"));
}

// The wallet holds 70 here, so a zero mistaken for "not given" would be reported as 70. It is the
// -1 in the scripted session that asks for the current balance. No frame has run, so tracking does
// not wait for the session id.
TEST_F(GameBramothTest, AWalletBeforeOfZeroIsReportedAsZero) {
  stats->set_Coins(70);
  analytics->TrackCurrencyFlow(Ids::CurrencyMovement::EARNED, Ids::Context::DAILY_GIFT,
                               Ids::CurrencyName::COINS, 70, Ids::Placement::MAIN_MENU, "", "gift", 0);
  const auto flows = Posted(Ids::Evt_currency_flow);
  ASSERT_EQ(flows.size(), 1u);
  EXPECT_EQ(Integer(flows[0]->parameters, "wallet_coins_before"), 0);
  EXPECT_EQ(Text(flows[0]->parameters, "promotion_id"), "gift");
  EXPECT_FALSE(flows[0]->parameters.Has("product_name"));
}

// Half a second is too early for the session id, so the pause has no session to end: no event goes
// out, and no record is left for the next launch to post.
TEST_F(GameBramothTest, AnEndBeforeTheSessionIdPostsAndStoresNothing) {
  StepSeconds(0.5f);
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_TRUE(Posted(Ids::Evt_session).empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameBramoth::SESSION_END_KEY));
}

// While the end is blocked, a pause writes it as JSON under SESSION_END_KEY. All its values are
// quoted texts, so the next launch has to convert them: Integer would give -998 for one left as
// text.
TEST_F(GameBramothTest, APauseDuringAnAdIsHeldAndPostedAtTheNextLaunch) {
  stats->set_Coins(35);
  StepSeconds(4.2f);
  analytics->BlockSessionEnd();  // an interstitial is showing
  engine.SetApplicationPaused(true);
  EXPECT_TRUE(Posted(Ids::Evt_session).empty());
  ASSERT_TRUE(engine::PlayerPrefs::HasKey(GameBramoth::SESSION_END_KEY));
  EXPECT_EQ(
      engine::PlayerPrefs::GetString(GameBramoth::SESSION_END_KEY),
      R"({"timestamp":")" + std::to_string(kStartMs) + R"(","session_length":"4","wallet_coins":"35"})");

  // The process is killed; the next launch posts the held end once, as integers.
  world.RestartEngine();
  ASSERT_TRUE(world.ReloadStore());
  MakeAnalytics();
  StepSeconds(1.2f);
  const auto sessions = Posted(Ids::Evt_session);
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(Integer(sessions[0]->parameters, "timestamp"), kStartMs);
  // The first launch's length: the second has run for only 1.2 s, so a length worked out anew
  // would not be 4.
  EXPECT_EQ(Integer(sessions[0]->parameters, "session_length"), 4);
  EXPECT_EQ(Integer(sessions[0]->parameters, "wallet_coins"), 35);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameBramoth::SESSION_END_KEY));
}

// Resuming removes the held record, so a later launch cannot post an end for a session that went
// on. Once the video's finish event has lifted the block, a pause posts directly again.
TEST_F(GameBramothTest, ReturningFromAnAdDropsTheHeldEndAndKeepsTheSessionGoing) {
  StepSeconds(3.1f);
  analytics->BlockSessionEnd();
  engine.SetApplicationPaused(true);
  ASSERT_TRUE(engine::PlayerPrefs::HasKey(GameBramoth::SESSION_END_KEY));
  engine.SetApplicationPaused(false);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameBramoth::SESSION_END_KEY));
  SuperSonicManager::OnVideoFinish.Invoke(true);  // the video's end lifts the block
  EXPECT_FALSE(analytics->blockSessionEnd);
  StepSeconds(2);
  engine.SetApplicationPaused(true);  // an ordinary pause: posted, counted from the first begin
  const auto sessions = Posted(Ids::Evt_session);
  ASSERT_EQ(sessions.size(), 1u);
  // 3.1 s and 2 s make 5.1 s, reported as 5; a count restarted on resuming would give 2.
  EXPECT_EQ(Integer(sessions[0]->parameters, "session_length"), 5);
}

// The length is no number and the wallet is missing. The record is written after SetUp has created
// the component, so the key is read during the frames that follow. Removing it even on failure
// keeps the same error from coming back at each launch.
TEST_F(GameBramothTest, AHeldEndThatIsNoSessionRecordIsDroppedWithAnError) {
  engine::PlayerPrefs::SetString(GameBramoth::SESSION_END_KEY, R"({"timestamp":"12","session_length":"x"})");
  engine::LogCapture log;
  StepSeconds(1.2f);
  EXPECT_TRUE(Posted(Ids::Evt_session).empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameBramoth::SESSION_END_KEY));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "held session end"));
}

}  // namespace
