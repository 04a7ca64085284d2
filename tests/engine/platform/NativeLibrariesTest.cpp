/*
 * Checks the tables of function pointers through which native libraries are called. By default the
 * accessors give desktop tables: some entries record the call as text and return a neutral answer,
 * others log a warning and record nothing. Install puts another table in place for as long as its
 * token lives, and the last test uses that to follow a callback from a foreign thread through the
 * main thread's queue. The record of calls is shared by the tables, so it is cleared before a case
 * that checks it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/NativeLibraries.h"
#include "engine/platform/PlatformSystem.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using Lib = NativeLibraries;

class NativeLibrariesTest : public testing_support::WorldTest {};

// An entry point left out of a desktop table would crash its caller.
template <class Table>
void ExpectEveryEntryBound(const Table& table) {
  using Entry = void (*)();
  // The table is treated as a plain row of function pointers. A size that is not a multiple of one
  // pointer means it holds something else, and the build stops.
  static_assert(sizeof(Table) % sizeof(Entry) == 0);
  Entry entries[sizeof(Table) / sizeof(Entry)];
  // Copying the bytes avoids reading a struct through a pointer of another type. It works because
  // the pointers compared are of equal size.
  std::memcpy(entries, &table, sizeof(Table));
  // The number in the message is the entry's position in the table, counted from 0 in order of
  // declaration.
  for (size_t i = 0; i < std::size(entries); ++i) EXPECT_NE(entries[i], nullptr) << "entry " << i;
}

TEST_F(NativeLibrariesTest, DesktopTablesBindEveryEntryPoint) {
  ExpectEveryEntryBound(Lib::DesktopVybramoth());
  ExpectEveryEntryBound(Lib::DesktopVyservices());
  ExpectEveryEntryBound(Lib::DesktopVyprime());
  // Addresses are compared, not contents: with nothing installed, the accessor must hand out the
  // desktop table itself.
  EXPECT_EQ(&Lib::vybramoth(), &Lib::DesktopVybramoth());
  EXPECT_EQ(&Lib::vyservices(), &Lib::DesktopVyservices());
  EXPECT_EQ(&Lib::vyprime(), &Lib::DesktopVyprime());
}

// The entry points the game reaches on this platform: each is recorded and answers like the
// do-nothing back ends.
TEST_F(NativeLibrariesTest, ReachedEntryPointsAreRecordedAndAnswerNeutrally) {
  struct Case {
    // Answers are turned into text so that numbers, strings, booleans and calls without a result
    // fit in one list.
    std::function<std::string()> call;  // returns the answer as text
    std::string answer;
    NativeCall recorded;
  };
  const VybramothApi& b = Lib::vybramoth();
  const VyservicesApi& s = Lib::vyservices();
  const VyprimeApi& p = Lib::vyprime();
  // A bool becomes 0 or 1 here, so false is expected as "0".
  const auto n = [](auto v) { return std::to_string(v); };
  // Calls that return nothing use the comma operator: the call runs, then the empty text becomes
  // the answer. The match id of 1 << 40 does not fit in 32 bits, so its record also shows that it
  // is not cut short.
  const std::vector<Case> cases = {
      {[&] { return std::string(b.bramothWrapperAppVersion()); },
       "",
       {"vybramoth", "bramothWrapperAppVersion", ""}},
      {[&] { return (b.bramothWrapperSetHost("https://h"), ""); },
       "",
       {"vybramoth", "bramothWrapperSetHost", "https://h"}},
      {[&] { return n(b.bramothWrapperTransmissionInterval()); },
       "-1",
       {"vybramoth", "bramothWrapperTransmissionInterval", ""}},
      {[&] { return n(b.bramothWrapperPostConfigurationUpdateEvent("2", "1")); },
       "-1",
       {"vybramoth", "bramothWrapperPostConfigurationUpdateEvent", "2, 1"}},
      {[&] { return n(b.bramothWrapperGetGlobalParametersSize()); },
       "0",
       {"vybramoth", "bramothWrapperGetGlobalParametersSize", ""}},
      {[&] {
         const char* keys[4] = {};
         const char* values[4] = {};
         // The length goes both ways: 4 tells how much room the arrays have and is what gets
         // recorded, and the callee overwrites it with the number filled in, here 0.
         intptr_t length = 4;
         b.bramothWrapperGetGlobalParameters(keys, values, &length);
         return n(length);
       },
       "0",
       {"vybramoth", "bramothWrapperGetGlobalParameters", "4"}},
      {[&] { return n(b.bramothSimpleMatchPostWithParams(int64_t{1} << 40, "m1")); },
       "41",
       {"vybramoth", "bramothSimpleMatchPostWithParams", "1099511627776, m1"}},
      {[&] { return (b.bramothWrapperStop(), ""); }, "", {"vybramoth", "bramothWrapperStop", ""}},
      {[&] { return n(s.vy_newsfeed_showBoard()); }, "0", {"vyservices", "vy_newsfeed_showBoard", ""}},
      {[&] { return (s.vy_newsfeed_dismissBoard(), ""); },
       "",
       {"vyservices", "vy_newsfeed_dismissBoard", ""}},
      {[&] { return n(s.vy_newsfeed_unreadMessagesCount()); },
       "0",
       {"vyservices", "vy_newsfeed_unreadMessagesCount", ""}},
      {[&] { return n(s.vy_newsfeed_messagesCount()); },
       "0",
       {"vyservices", "vy_newsfeed_messagesCount", ""}},
      {[&] {
         // The four callbacks leave no trace in the record, and the null prompt is written out as
         // words. The empty callbacks would only matter if something queued them, which the check
         // after the loop rules out.
         s.vy_rate_startWithDelegate(
             1, 100, 2, 0, 0, "rate_descr", "rate_invite", "rate_later", "rate_ok", [] {}, [] {}, [] {},
             [] {}, nullptr, 0);
         return "";
       },
       "",
       {"vyservices", "vy_rate_startWithDelegate",
        "1, 100, 2, 0, 0, rate_descr, rate_invite, rate_later, rate_ok, no custom prompt, 0"}},
      {[&] { return n(s.vy_rate_showRatePopup()); }, "0", {"vyservices", "vy_rate_showRatePopup", ""}},
      {[&] { return (s.vy_displayMoreGamesPage(), ""); }, "", {"vyservices", "vy_displayMoreGamesPage", ""}},
      {[&] { return (p.vy_connection_load_helper(), ""); }, "", {"vyprime", "vy_connection_load_helper", ""}},
  };
  for (const Case& c : cases) {
    // Clearing first lets the check below demand exactly one record, so an entry that also reached
    // another one would fail.
    Lib::ClearDesktopCalls();
    EXPECT_EQ(c.call(), c.answer) << c.recorded.entry;
    EXPECT_EQ(Lib::DesktopCalls(), std::vector<NativeCall>{c.recorded});
  }
  EXPECT_EQ(MainThreadQueue::Main().pending(), 0u);  // and nothing calls back
}

TEST_F(NativeLibrariesTest, EntryPointsNothingCallsAreRefusedWithAWarning) {
  const VybramothApi& b = Lib::vybramoth();
  const VyservicesApi& s = Lib::vyservices();
  struct Case {
    const char* entry;
    std::function<int()> call;
    int answer;
  };
  // Entries without a result yield 0 through the comma operator, so their answer says nothing and
  // the warning is the real check. PostEvent does return a value, and its refusal is -1.
  const std::vector<Case> cases = {
      {"bramothWrapperInit", [&] { return (b.bramothWrapperInit("g", "k", "v", "h", "m", "p"), 0); }, 0},
      {"bramothWrapperStart", [&] { return (b.bramothWrapperStart(), 0); }, 0},
      {"bramothWrapperPostEvent", [&] { return b.bramothWrapperPostEvent("session", "{}"); }, -1},
      {"bramothWrapperSetOnStartCallback", [&] { return (b.bramothWrapperSetOnStartCallback([] {}), 0); }, 0},
      {"vy_newsfeed_start", [&] { return (s.vy_newsfeed_start("app", ""), 0); }, 0},
      {"vy_newsfeed_unreadUrgentMessagesCount", [&] { return s.vy_newsfeed_unreadUrgentMessagesCount(); }, 0},
      {"vy_newsfeed_setNewsfeedAvailabilityChangedCallback",
       [&] { return (s.vy_newsfeed_setNewsfeedAvailabilityChangedCallback([](unsigned) {}), 0); }, 0},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so a warning from an earlier entry cannot satisfy a later one.
    LogCapture capture;
    EXPECT_EQ(c.call(), c.answer) << c.entry;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, std::string(c.entry) + " is not available")) << c.entry;
  }
  // Refused calls are not recorded, unlike the ones in the test above.
  EXPECT_TRUE(Lib::DesktopCalls().empty());
}

// A scripted rate library that shows its prompt at once and reports it from its own thread, as the
// real one does. The game's handler may only queue; the work runs on the main thread.
struct ScriptedRateLibrary {
  // Table entries are plain function pointers, so the lambdas put there cannot capture anything.
  // They pass the callback and their findings through these statics instead.
  static inline VyVoidCallback didAppear = nullptr;
  static inline std::thread::id libraryThread;
  static inline std::thread::id handlerThread;
  static inline int handled = 0;
};

TEST_F(NativeLibrariesTest, InstalledTableIsReachedAndItsCallbackRunsOnTheMainThread) {
  // Starts as a copy of the desktop table, so the entries that are not replaced keep working as
  // before.
  VyservicesApi scripted = Lib::DesktopVyservices();
  // Only the second of the four callbacks is kept, as it is the one the popup below reports.
  scripted.vy_rate_startWithDelegate =
      [](unsigned, double, unsigned, double, unsigned, const char*, const char*, const char*, const char*,
         VyVoidCallback, VyVoidCallback didAppear, VyVoidCallback, VyVoidCallback, VyRateCustomPromptCallback,
         unsigned) { ScriptedRateLibrary::didAppear = didAppear; };
  scripted.vy_rate_showRatePopup = [] {
    std::thread library([] {
      ScriptedRateLibrary::libraryThread = std::this_thread::get_id();
      ScriptedRateLibrary::didAppear();
    });
    // Joining before the return means the callback has finished when the caller goes on, and makes
    // the thread id written over there visible here.
    library.join();
    return true;
  };

  engine.AddSystem<PlatformSystem>();
  // Statics outlive a test, so the counter is reset in case the test runs more than once in a
  // process.
  ScriptedRateLibrary::handled = 0;
  {
    // scripted is declared outside this block and so outlives the token.
    auto installed = Lib::Install(scripted);
    Lib::vyservices().vy_rate_startWithDelegate(
        1, 100, 2, 0, 0, "t", "m", "c", "r", nullptr,
        [] {
          // Called on the library's thread, so it does nothing but enqueue. The inner part notes
          // its own thread when it finally runs.
          MainThreadQueue::Main().Enqueue([] {
            ScriptedRateLibrary::handlerThread = std::this_thread::get_id();
            ++ScriptedRateLibrary::handled;
          });
        },
        nullptr, nullptr, nullptr, 0);
    EXPECT_TRUE(Lib::vyservices().vy_rate_showRatePopup());
    EXPECT_EQ(ScriptedRateLibrary::handled, 0);  // queued, not run on the library's thread
    // The queued work is expected to run within this one step, on the thread that calls it.
    engine.Step(1 / 60.f);
    EXPECT_EQ(ScriptedRateLibrary::handled, 1);
    EXPECT_EQ(ScriptedRateLibrary::handlerThread, std::this_thread::get_id());
    // Guards the test itself: had the library called back on the main thread, the checks above
    // would prove nothing about crossing threads.
    EXPECT_NE(ScriptedRateLibrary::libraryThread, std::this_thread::get_id());
    EXPECT_TRUE(Lib::DesktopCalls().empty());  // the desktop table was not reached
  }
  // With the token gone the desktop table is current again, and its popup entry answers false
  // where the scripted one answered true.
  EXPECT_EQ(&Lib::vyservices(), &Lib::DesktopVyservices());
  EXPECT_FALSE(Lib::vyservices().vy_rate_showRatePopup());
}

}  // namespace
}  // namespace engine
