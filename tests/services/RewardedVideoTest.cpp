// Rewarded videos through the regional bridge, answered by the desktop stand-in: each request is
// granted exactly once, replayed, stale and unknown answers grant nothing, a dropped request never
// calls back, and while the placeholder shows the game is paused and muted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/MessageRouter.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Screen.h"
#include "match/GameManager.h"
#include "services/AdSettings.h"
#include "services/AdTestSupport.h"
#include "services/AndroidTool.h"
#include "services/DesktopVideoHost.h"
#include "services/SuperSonicManager.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class RewardedVideoTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::PlatformSystem>();
    ads_test::Host().Clear();
    AdSettings::Instance()->desktopVideoAvailable = true;
    AdSettings::Instance()->desktopVideoSeconds = 0.5f;
    (void)AndroidTool::single();
  }
  // The Android side's answer, as it arrives: a message to "AndroidObj", delivered next frame.
  void Answer(const std::string& text) {
    engine::MessageRouter::Main().Send(std::string(AndroidTool::objName), "AdSuccessCallBack", text);
    engine.Step(kFrame);
  }
  // 45 frames are 0.75 s, enough to outlast the 0.5 s video set above.
  void WatchToTheEnd() { engine.StepFrames(45, kFrame); }
};

// Counts the answers by kind, so a second call shows as a 2 where a flag would hide it. The
// callback keeps a pointer to this object, which therefore has to be declared before the request
// that uses it.
struct Grants {
  int watched = 0, refused = 0;
  AndroidTool::AdCallBack Callback() {
    return [this](bool w) { ++(w ? watched : refused); };
  }
};

class EveryKind : public RewardedVideoTest, public testing::WithParamInterface<AndroidToolEnum> {};

TEST_P(EveryKind, IsGrantedExactlyOnceAndAReplayGrantsNothing) {
  Grants grants;
  AdRequest request = AndroidTool::CallAdEvent(GetParam(), grants.Callback());
  const std::string number = std::to_string(static_cast<int>(GetParam()));
  EXPECT_EQ(ads_test::HostCalls().back(), "GameVideo1:" + number);
  EXPECT_TRUE(request.IsPending());
  // 10 frames are about 0.17 s of the 0.5 s video.
  engine.StepFrames(10, kFrame);
  EXPECT_EQ(grants.watched, 0);  // still showing
  WatchToTheEnd();
  EXPECT_EQ(grants.watched, 1);
  EXPECT_EQ(grants.refused, 0);
  EXPECT_FALSE(request.IsPending());

  engine::LogCapture log(true);
  Answer(number);                                                           // replayed by number
  Answer(std::string(*AndroidToolEnumName(static_cast<int>(GetParam()))));  // and by name
  EXPECT_EQ(grants.watched, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind,
                         testing::Values(AndroidToolEnum::Video, AndroidToolEnum::Revieve,
                                         AndroidToolEnum::TryNew, AndroidToolEnum::ResultChest,
                                         AndroidToolEnum::Time),
                         [](const auto& info) {
                           return std::string(*AndroidToolEnumName(static_cast<int>(info.param)));
                         });

TEST_F(RewardedVideoTest, UnknownAndHostileAnswersGrantNothingAndAreLogged) {
  AdSettings::Instance()->desktopVideoSeconds = 60;  // the stand-in stays silent meanwhile
  Grants grants;
  AdRequest request = AndroidTool::CallAdEvent(AndroidToolEnum::Revieve, grants.Callback());
  // Near misses as well as nonsense: a name in the wrong case or with a line break, numbers with
  // spaces or in hexadecimal, one too large for 64 bits and bytes that are not UTF-8. Matching has
  // to be exact, without trimming or partial parsing.
  const std::vector<std::string> answers = {"7",
                                            "-1",
                                            "Shop",
                                            "",
                                            "2 ",
                                            " 2",
                                            "0x2",
                                            "revieve",
                                            "Revieve\n",
                                            "99999999999999999999",
                                            std::string(4096, '2'),
                                            "\xff\xfe"};
  for (const std::string& text : answers) {
    // A new capture for each answer, so that one logged twice cannot make up for one not logged at
    // all.
    engine::LogCapture log(true);
    Answer(text);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << text.substr(0, 16);
  }
  EXPECT_EQ(grants.watched + grants.refused, 0);
  // The request outlives all the refused answers and can still be paid by a proper one.
  EXPECT_TRUE(request.IsPending());
  Answer("Revieve");  // the real answer, by name
  EXPECT_EQ(grants.watched, 1);
}

// Both requests are of the same kind, so an answer cannot say which it means. The one made first
// is paid first: "4" settles the first, the name settles the second, and a third answer finds none
// left.
TEST_F(RewardedVideoTest, ByNumberOrByNameTheSameRequestIsPaidAndTwoRequestsAreTwoGrants) {
  AdSettings::Instance()->desktopVideoSeconds = 60;
  Grants result, overlay;
  AdRequest first = AndroidTool::CallAdEvent(AndroidToolEnum::ResultChest, result.Callback());
  AdRequest second = AndroidTool::CallAdEvent(AndroidToolEnum::ResultChest, overlay.Callback());
  Answer("4");
  EXPECT_EQ(result.watched, 1);
  EXPECT_EQ(overlay.watched, 0);  // neither can take the other's reward
  Answer("ResultChest");
  EXPECT_EQ(result.watched, 1);
  EXPECT_EQ(overlay.watched, 1);
  engine::LogCapture log(true);
  Answer("4");
  EXPECT_EQ(result.watched + overlay.watched, 2);
}

TEST_F(RewardedVideoTest, ADroppedRequestNeverCallsBackAndItsLateAnswerIsLogged) {
  Grants grants;
  {
    // The request object owns the claim to the callback, so leaving this block drops it while the
    // video is still running.
    AdRequest request = AndroidTool::CallAdEvent(AndroidToolEnum::Time, grants.Callback());
    engine.StepFrames(5, kFrame);
  }  // its owner went away
  EXPECT_EQ(AndroidTool::PendingCount(), 0u);
  engine::LogCapture log(true);
  WatchToTheEnd();  // the stand-in still answers
  EXPECT_EQ(grants.watched + grants.refused, 0);
  // The late answer is logged under the name of its kind.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Time"));

  AdRequest cancelled = AndroidTool::CallAdEvent(AndroidToolEnum::Time, grants.Callback());
  // Has the same effect as destroying the request, but the object lives on and can be asked about
  // its state.
  cancelled.Cancel();
  EXPECT_FALSE(cancelled.IsPending());
  WatchToTheEnd();
  EXPECT_EQ(grants.watched + grants.refused, 0);
}

TEST_F(RewardedVideoTest, WithNoVideoTheAnswerIsFalseAtOnceAndNothingShows) {
  AdSettings::Instance()->desktopVideoAvailable = false;
  Grants grants;
  AdRequest request = AndroidTool::CallAdEvent(AndroidToolEnum::Revieve, grants.Callback());
  // The callback may run before the caller holds the AdRequest, so whatever it uses must be ready
  // before the call.
  EXPECT_EQ(grants.refused, 1);  // before CallAdEvent returned
  EXPECT_FALSE(request.IsPending());
  EXPECT_FALSE(SuperSonicManager::IsAdShowing());
  WatchToTheEnd();
  EXPECT_EQ(grants.watched + grants.refused, 1);
}

TEST_F(RewardedVideoTest, TheGameIsPausedAndMutedWhileTheVideoShowsAndReturnsAfter) {
  auto* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  // Lets both managers start before the video needs them.
  engine.Step(kFrame);
  Grants grants;
  // Begins as true, so a false at the end proves that the callback ran and that the game had
  // already been resumed by then.
  bool pausedInCallback = true;
  AdRequest request = AndroidTool::CallAdEvent(AndroidToolEnum::Revieve, [&](bool watched) {
    grants.Callback()(watched);
    pausedInCallback = game->IsGamePaused();
  });
  // No frame has run since the request: pausing and muting happen inside CallAdEvent itself.
  EXPECT_TRUE(game->IsGamePaused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(audio->IsMuteSounds());
  EXPECT_TRUE(DesktopVideoHost::Current()->IsShowing());
  // 15 frames are 0.25 s, about half of the video. Its progress cannot rely on scaled time, which
  // stands still at a scale of 0.
  engine.StepFrames(15, kFrame);  // real time runs on while the game stands
  EXPECT_GT(DesktopVideoHost::Current()->Progress(), 0.3f);
  WatchToTheEnd();
  EXPECT_EQ(grants.watched, 1);
  EXPECT_FALSE(pausedInCallback);
  EXPECT_FALSE(game->IsGamePaused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(audio->IsMuteSounds());

  // A game the player had paused stays paused after the video.
  game->set_IsGamePaused(true);
  AdRequest again = AndroidTool::CallAdEvent(AndroidToolEnum::Time, grants.Callback());
  WatchToTheEnd();
  EXPECT_EQ(grants.watched, 2);
  // The state from before the video is restored, not simply cleared, whereas the sound comes back
  // on.
  EXPECT_TRUE(game->IsGamePaused());
  EXPECT_FALSE(audio->IsMuteSounds());
}

TEST_F(RewardedVideoTest, ThePlaceholderCoversTheScreenWithItsTextAndBar) {
  constexpr int kW = 800, kH = 480;
  testing_support::PixelView view = testing_support::MakePixelView(engine, kW, kH);
  ASSERT_TRUE(view.render->backend().ok());
  // A strong blue, about 230 of 255, so the blue channel alone tells the game from the dark
  // placeholder.
  view.camera->backgroundColor = engine::Color{0.2f, 0.5f, 0.9f, 1};  // the game's sky behind
  engine.AddSystem<engine::InputSystem>(false);
  engine.AddSystem<engine::ImmediateGui>();
  engine::Screen::SetSize(kW, kH);
  // 60 frames are 1 s of these 2, which puts the end of the bar's filled part in its middle.
  AdSettings::Instance()->desktopVideoSeconds = 2;
  Grants grants;
  AdRequest request = AndroidTool::CallAdEvent(AndroidToolEnum::Revieve, grants.Callback());
  engine.StepFrames(60, kFrame);  // half-way

  const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
  // The picture goes to the directory named by the environment variable, or to the current one
  // when it is not set.
  const std::filesystem::path file =
      std::filesystem::absolute(dir ? dir : ".") / "rewarded_video_placeholder.png";
  EXPECT_TRUE(view.render->SaveFramePNG(file));
  std::printf("Snapshot: %s\n", file.string().c_str());

  // Pixels count from the bottom-left; the GUI lays out from the top-left.
  auto at = [&](float x, float yFromTop) {
    // Flips the height, then steps down one row, since the top edge would otherwise give 480, one
    // past the last row. For 0.02 from the top the row is 470 - 1 = 469.
    return view.Pixel(static_cast<int>(x * kW), static_cast<int>((1 - yFromTop) * kH) - 1);
  };
  const engine::Color32 corner = at(0.02f, 0.02f);
  EXPECT_LT(corner.b, 40);                          // the sky is covered
  // This point and the one at 0.75 lie on the same row, on either side of the half-way mark.
  const engine::Color32 filled = at(0.3f, 0.595f);  // the bar's filled part
  EXPECT_GT(filled.r, 200);
  EXPECT_GT(filled.g, 150);
  const engine::Color32 empty = at(0.75f, 0.595f);  // the part still to come
  EXPECT_LT(empty.r, 100);

  // A press on the video belongs to it, not to the game beneath.
  engine::Input::InjectTouchDown(0, {kW / 2.0f, kH / 2.0f});
  engine.Step(kFrame);
  // A control that holds the press has a number other than 0, which shows that the interface took
  // the touch.
  EXPECT_NE(engine::ImmediateGui::hotControl(), 0);
  engine::Input::InjectTouchUp(0, {kW / 2.0f, kH / 2.0f});
  // With the 61 frames before, this makes 131, or about 2.2 s, so the video is over and has paid.
  engine.StepFrames(70, kFrame);
  EXPECT_EQ(grants.watched, 1);
  EXPECT_GT(view.Pixel(kW / 2, kH / 2).b, 150);  // the game again
}

}  // namespace
