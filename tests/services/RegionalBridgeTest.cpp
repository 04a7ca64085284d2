// The regional bridge's look-ups against a loopback server of the test's own (plain, slow, broken
// and hostile replies; nothing of a reply reaches the log), its channel buttons and version text.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/NetSystem.h"
#include "engine/platform/MessageRouter.h"
#include "engine/platform/PlatformSystem.h"
#include "services/AdSettings.h"
#include "services/AdTestSupport.h"
#include "services/AndroidTool.h"
#include "support/LoopbackHttp.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Runs the bridge with real platform and network systems. Tests adjust AdSettings first and then
// create the tool through single(), since its look-ups start from those settings.
class RegionalBridgeTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::PlatformSystem>();
    engine.AddSystem<engine::NetSystem>();
    // Empties the host's record, so that the counts of calls below belong to the current test
    // alone.
    ads_test::Host().Clear();
  }
  // Frames until `done` holds, the network given real time between them.
  template <class Done>
  bool StepUntil(Done done, double seconds = 5) {
    // The limit is in real time because the replies come from a server that does not follow the
    // engine's frames. A steady clock keeps changes of the system time from shortening or
    // stretching the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      engine.Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more after the loop, so a condition met by the very last frame still counts.
    return done();
  }
  // A message is only queued by the router, and the frame stepped here delivers it. Callers can
  // check its effect at once.
  void Send(const std::string& method, const std::string& text) {
    engine::MessageRouter::Main().Send(std::string(AndroidTool::objName), method, text);
    engine.Step(kFrame);
  }
};

TEST_F(RegionalBridgeTest, TheIpLookUpIsOffByDefaultAndTheNoticesStillGo) {
  AdSettings::Instance()->ipLookupEnabled = false;
  AndroidTool* tool = AndroidTool::single();
  // No reply is awaited, so a fixed few frames are enough for the notices to go out.
  engine.StepFrames(3, kFrame);
  EXPECT_EQ(tool->ipLookupsDone, 0);
  EXPECT_FALSE(tool->ShieldAddress);
  const std::vector<std::string> calls = ads_test::HostCalls();
  EXPECT_EQ(ads_test::CountOf(calls, "OnZiTanChest"), 1);
  EXPECT_EQ(ads_test::CountOf(calls, "OnZiTanYuanSheng"), 1);
}

#ifdef THROWDOWN_HAVE_HTTPLIB

// The value the log is searched for. Two bodies in the table below, NotJson and BareWords, spell
// it out by hand and must change along with it.
constexpr const char* kIp = "203.0.113.77";

// Builds a complete, well-formed reply, so that a row using it differs from the others only in
// place, status, delay or padding.
std::string Reply(const std::string& province, const std::string& city) {
  return R"({"code":"0","data":{"country":"中国","province":")" + province + R"(","city":")" + city +
         R"(","ip":")" + kIp + R"(","server_time":"1767000000"}})";
}

// The flag is given a value before the look-up as well as an expected one after it, so a row can
// tell a decision from a flag left alone.
struct IpCase {
  const char* name;
  int status;
  std::string body;
  int delayMs;
  bool shieldBefore, shieldAfter;
};

class IpLookup : public RegionalBridgeTest, public testing::WithParamInterface<IpCase> {};

// The flag is set after the tool exists but before any frame runs, so the reply is always handled
// later and has the last word.
TEST_P(IpLookup, DecidesTheShieldAndLogsNothingOfTheReply) {
  const IpCase& c = GetParam();
  testing_support::LoopbackHttp server;
  server.Set("/getIp", {c.status, c.body, c.delayMs});
  AdSettings& settings = *AdSettings::Instance();
  settings.ipLookupEnabled = true;
  settings.ipLookupAddress = server.Address();
  // Short, to keep the test quick: the row Slow delays its reply by 1500 ms, five times this
  // limit.
  settings.ipLookupTimeoutSeconds = 0.3f;
  // An ordinary reply fits well within this. TooLarge adds 4096 spaces, which are harmless to
  // JSON, so its size is the only thing wrong with it.
  settings.lookupMaxReplyBytes = 2048;
  // Keeps the holiday look-up away from this server, whose list of paths is compared as a whole
  // below.
  settings.holidayAddress.clear();

  engine::LogCapture log(true);
  AndroidTool* tool = AndroidTool::single();
  tool->ShieldAddress = c.shieldBefore;
  ASSERT_TRUE(StepUntil([&] { return tool->ipLookupsDone == 1; }));
  EXPECT_EQ(tool->ShieldAddress, c.shieldAfter);
  // One path means one request: an error or a timeout is not followed by another try.
  EXPECT_EQ(server.Paths(), std::vector<std::string>{"/getIp"});
  // The notices go when the look-up ends, whatever became of it.
  const std::vector<std::string> calls = ads_test::HostCalls();
  EXPECT_EQ(ads_test::CountOf(calls, "OnZiTanChest"), 1);
  EXPECT_EQ(ads_test::CountOf(calls, "OnZiTanYuanSheng"), 1);
  // Searches entries of every level for anything taken from a reply: the address, the character
  // that ends a province's name, a field name and the cities.
  for (const engine::LogEntry& entry : log.entries()) {
    EXPECT_EQ(entry.text.find(kIp), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find("省"), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find("server_time"), std::string::npos) << entry.text;
    for (const std::string& city : AndroidTool::PinBiAddress)
      EXPECT_EQ(entry.text.find(city), std::string::npos) << entry.text;
    // Checked separately because this city is not in the shielded list, as the row OtherCity
    // shows.
    EXPECT_EQ(entry.text.find("成都"), std::string::npos) << entry.text;
  }
}

// Nested(3) is "[[[]]]": valid JSON whose only oddity is its depth.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A listed city turns the shield on, and OtherCity is the only row that turns it off. When no
// usable reply comes at all, as in HttpError, Slow and TooLarge, it goes on too. In the remaining
// rows, where a reply arrived but held no readable city, the flag ends as it began: on for CutOff,
// BareWords, CityNotText and TooDeep, off for NotJson and NoData.
INSTANTIATE_TEST_SUITE_P(
    Replies, IpLookup,
    testing::Values(IpCase{"ShieldedCity", 200, Reply("上海市", "上海市"), 0, false, true},
                    IpCase{"ShieldedCityOfAProvince", 200, Reply("广东省", "深圳市"), 0, false, true},
                    IpCase{"OtherCity", 200, Reply("四川省", "成都市"), 0, true, false},
                    IpCase{"HttpError", 503, "", 0, false, true},
                    IpCase{"Slow", 200, Reply("四川省", "成都市"), 1500, false, true},
                    IpCase{"CutOff", 200, R"({"code":"0","data":{"city":"成都市")", 0, true, true},
                    IpCase{"NotJson", 200, "<html>上海市 203.0.113.77</html>", 0, false, false},
                    IpCase{"BareWords", 200, R"({"data":{"city":上海市,"ip":203.0.113.77}})", 0, true, true},
                    IpCase{"NoData", 200, R"({"code":"0","city":"上海市"})", 0, false, false},
                    IpCase{"CityNotText", 200, R"({"data":{"city":["上海市"]}})", 0, true, true},
                    IpCase{"TooLarge", 200, Reply("上海市", "上海市") + std::string(4096, ' '), 0, false,
                           true},
                    IpCase{"TooDeep", 200, Nested(5000), 0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The counter adds up over the tool's life, so waiting for 2 means a second look-up ended. The
// first is allowed to finish before the message is sent, which keeps the two apart.
TEST_F(RegionalBridgeTest, EachChannelMessageRepeatsTheIpLookUp) {
  testing_support::LoopbackHttp server;
  server.Set("/getIp", {200, Reply("四川省", "成都市"), 0});
  AdSettings::Instance()->ipLookupEnabled = true;
  AdSettings::Instance()->ipLookupAddress = server.Address();
  AndroidTool* tool = AndroidTool::single();
  ASSERT_TRUE(StepUntil([&] { return tool->ipLookupsDone == 1; }));
  Send("SetPlatform", "VIVO");
  ASSERT_TRUE(StepUntil([&] { return tool->ipLookupsDone == 2; }));
  EXPECT_EQ(server.Paths().size(), 2u);
}

// The last two fields are expected list sizes: days off go to holiday, worked weekend days to
// buban.
struct HolidayCase {
  const char* name;
  int status;
  std::string body;
  int delayMs;
  size_t holidays, workdays;
};

class HolidayLookup : public RegionalBridgeTest, public testing::WithParamInterface<HolidayCase> {};

// Five entries, of which three are usable: two days off and one worked day, hence the 2 and 1
// expected below. The entry with month 13 and the one whose flag is text are skipped without
// spoiling the rest.
const std::string kCalendar =
    R"({"code":0,"holiday":{"01-01":{"holiday":true,"name":"元旦","date":"2026-01-01"},)"
    R"("02-14":{"holiday":false,"name":"班","date":"2026-02-14"},)"
    R"("02-17":{"holiday":true,"name":"春节","date":"2026-02-17"},)"
    R"("bad":{"holiday":true,"date":"2026-13-45"},"odd":{"holiday":"yes","date":"2026-05-01"}}})";

TEST_P(HolidayLookup, FillsTheCalendarOrClearsIt) {
  const HolidayCase& c = GetParam();
  testing_support::LoopbackHttp server;
  server.Set("/api/holiday/year/2026", {c.status, c.body, c.delayMs});
  AdSettings& settings = *AdSettings::Instance();
  settings.ipLookupEnabled = false;
  settings.holidayAddress = server.Address();
  settings.holidayTimeoutSeconds = 0.3f;
  engine::LogCapture log(true);
  AndroidTool* tool = AndroidTool::single();
  tool->holiday.assign(3, engine::DateTime(2020, 1, 1));  // whatever an earlier reply left
  ASSERT_TRUE(StepUntil([&] { return tool->holidayLookupsDone == 1; }));
  // Three old days were put in beforehand, so a size of 2 shows that a new calendar replaces the
  // list instead of adding to it, and 0 shows that a failed look-up empties it.
  EXPECT_EQ(tool->holiday.size(), c.holidays);
  EXPECT_EQ(tool->buban.size(), c.workdays);
  // Asserted rather than expected, because the next line reads the first element. It also shows
  // that a failed look-up is not repeated.
  ASSERT_EQ(server.Agents().size(), 1u);
  EXPECT_EQ(server.Agents()[0], "Mozilla/5.0 (Windows NT 10.0; Win64; x64)");
  for (const engine::LogEntry& entry : log.entries()) {
    EXPECT_EQ(entry.text.find("元旦"), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find("2026-"), std::string::npos) << entry.text;
  }
}

// Missing carries a holiday's name and date in its error body, to give the log check something to
// find. Broken stops after 60 bytes, inside the first entry and before its date, so no day can be
// read from it.
INSTANTIATE_TEST_SUITE_P(Replies, HolidayLookup,
                         testing::Values(HolidayCase{"Calendar", 200, kCalendar, 0, 2, 1},
                                         HolidayCase{"Slow", 200, kCalendar, 1500, 0, 0},
                                         HolidayCase{"Missing", 404, "元旦 2026-01-01", 0, 0, 0},
                                         HolidayCase{"Broken", 200, kCalendar.substr(0, 60), 0, 0, 0},
                                         HolidayCase{"NotACalendar", 200, R"({"holiday":[1,2]})", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Before the reply only the weekday counts, so the first of January is a work day. Afterwards a
// listed day follows the calendar, and an unlisted one still follows the week: the tenth of March
// is a Tuesday, the fifteenth a Sunday.
TEST_F(RegionalBridgeTest, WorkDaysFollowTheCalendarElseTheWeek) {
  testing_support::LoopbackHttp server;
  server.Set("/api/holiday/year/2026", {200, kCalendar, 0});
  AdSettings::Instance()->holidayAddress = server.Address();
  AndroidTool* tool = AndroidTool::single();
  EXPECT_FALSE(tool->CheckWorkDay(engine::DateTime(2026, 3, 14)));   // a Saturday, no calendar yet
  EXPECT_TRUE(tool->CheckWorkDay(engine::DateTime(2026, 1, 1, 9)));  // a Thursday
  ASSERT_TRUE(StepUntil([&] { return tool->holidayLookupsDone == 1; }));
  // The hour differs from the calendar's plain date, so days must be compared without their time.
  EXPECT_FALSE(tool->CheckWorkDay(engine::DateTime(2026, 1, 1, 9)));   // a holiday
  EXPECT_TRUE(tool->CheckWorkDay(engine::DateTime(2026, 2, 14, 10)));  // a Saturday worked
  EXPECT_TRUE(tool->CheckWorkDay(engine::DateTime(2026, 3, 10)));
  EXPECT_FALSE(tool->CheckWorkDay(engine::DateTime(2026, 3, 15)));
}

#endif  // THROWDOWN_HAVE_HTTPLIB

// The four flags are in the order in which the test creates the buttons and hands them to AddBtn.
struct ChannelCase {
  const char* name;
  const char* text;
  bool privacy, more, quit, kefu;
};

class Channels : public RegionalBridgeTest, public testing::WithParamInterface<ChannelCase> {};

// Handing over the buttons makes the tool ask the host for the channel. The answer comes back as a
// SetPlatform message, and only then are the buttons set.
TEST_P(Channels, ShowTheirServiceButtons) {
  AndroidTool* tool = AndroidTool::single();
  std::vector<engine::GameObject*> buttons;
  for (const char* name : {"Privacy", "More", "Quit", "KeFu"})
    buttons.push_back(engine::GameObject::Create(name));
  tool->AddBtn(buttons[0], buttons[1], buttons[2], buttons[3]);
  EXPECT_EQ(ads_test::HostCalls().back(), "JudgeChannel");
  Send("SetPlatform", GetParam().text);
  EXPECT_EQ(buttons[0]->activeSelf(), GetParam().privacy);
  EXPECT_EQ(buttons[1]->activeSelf(), GetParam().more);
  EXPECT_EQ(buttons[2]->activeSelf(), GetParam().quit);
  EXPECT_EQ(buttons[3]->activeSelf(), GetParam().kefu);
}

// A channel may come by name or by number, so "3" gives the same buttons as HUAWEI. NONE and the
// unknown number 42 hide all four, while a text that is neither a known name nor a number leaves
// them as they were created, all active.
INSTANTIATE_TEST_SUITE_P(Messages, Channels,
                         testing::Values(ChannelCase{"Oppo", "OPPO", true, true, false, true},
                                         ChannelCase{"Vivo", "VIVO", true, false, false, true},
                                         ChannelCase{"Huawei", "HUAWEI", true, false, true, false},
                                         ChannelCase{"HuaweiByNumber", "3", true, false, true, false},
                                         ChannelCase{"Honor", "HONOR", true, false, false, false},
                                         ChannelCase{"Xiaomi", "XIAOMI", true, false, false, false},
                                         ChannelCase{"None", "NONE", false, false, false, false},
                                         ChannelCase{"OtherNumber", "42", false, false, false, false},
                                         ChannelCase{"Neither", "Samsung", true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tool is created first, so that the messages have a receiver.
TEST_F(RegionalBridgeTest, TheVersionTextIsKeptOnlyWhenItIsOne) {
  (void)AndroidTool::single();
  EXPECT_EQ(AndroidTool::GetVersion(), "");
  Send("SetVersion", "2.3.1-oppo");
  EXPECT_EQ(AndroidTool::GetVersion(), "2.3.1-oppo");
  // Opened after the accepted text, so the count at the end covers the four refused ones alone: an
  // empty text, one that is too long, one with a line break and one with a space. Each logs one
  // error and leaves the earlier version in place.
  engine::LogCapture log(true);
  for (const std::string& text :
       {std::string(), std::string(500, '9'), std::string("1.0\n<script>"), std::string("1.0 beta")}) {
    Send("SetVersion", text);
    EXPECT_EQ(AndroidTool::GetVersion(), "2.3.1-oppo");
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

}  // namespace
