/*
 * Covers the manager that turns a key into a playing sound: finding the item, picking a sub-item,
 * refusing or making room for a request, and working out volumes along the category chain. Most
 * tests load a small configuration whose clips are made in memory; a few use the game's own
 * configuration with its packaged clips. Refusals show as a null result, often with a logged
 * warning. Since one item cannot be replayed within 50 ms once the sound clock runs, tests step
 * several frames between plays that are meant to succeed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "AudioTestSupport.h"
#include "audio/AudioKeys.h"
#include "audio/StreamingSoundObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using audio_test::AudioTest;
using audio_test::kFrame;

namespace {

// Parent 0.5 -> InGame 0.8, item 0.5, sub-item 0.5.
const char* kChainConfig = R"({
  "AudioCategories": [
    {"Name": "Master", "volume": 0.5, "AudioItems": []},
    {"Name": "InGame", "volume": 0.8, "parentCategoryName": "Master", "AudioItems": [
      {"Name": "hit", "Volume": 0.5, "subItems": [{"Volume": 0.5}]},
      {"Name": "pair", "SubItemPickMode": "RandomNotSameTwice", "subItems": [{}, {}]},
      {"Name": "seq", "SubItemPickMode": "Sequence", "subItems": [{}, {}, {}]},
      {"Name": "off", "SubItemPickMode": "Disabled", "subItems": [{}, {}]},
      {"Name": "offsingle", "SubItemPickMode": "Disabled", "subItems": [{}]},
      {"Name": "loop2", "Loop": 1, "MaxInstanceCount": 2, "subItems": [{"FadeOut": 0.5}]},
      {"Name": "loop2skip", "Loop": 1, "MaxInstanceCount": 2, "SkipWhenExeeded": true, "subItems": [{}]},
      {"Name": "quiet", "subItems": [{"Volume": 0}]}
    ]},
    {"Name": "Music", "AudioItems": [
      {"Name": "theme", "Loop": 1, "subItems": [{"FadeIn": 0.5, "FadeOut": 0.5}]},
      {"Name": "theme2", "Loop": 1, "subItems": [{"FadeOut": 0.5}]}
    ]}
  ]
})";

TEST_F(AudioTest, EveryKeyHasAnItemInItsCategoryWithAPackagedClip) {
  SoundsManager* manager = SoundsManager::Instance();  // reads the game's configuration
  // Both InGame and Announcer keys belong to the category InGame, but a map holds one entry per
  // key. The trailing space keeps the two groups apart and is taken off again below.
  const std::map<std::string, std::vector<std::string_view>> groups = {
      {"InGame", {AudioKeys::InGame::All.begin(), AudioKeys::InGame::All.end()}},
      {"UI", {AudioKeys::UI::All.begin(), AudioKeys::UI::All.end()}},
      {"InGame ", {AudioKeys::Announcer::All.begin(), AudioKeys::Announcer::All.end()}},
      {"Music", {AudioKeys::Music::All.begin(), AudioKeys::Music::All.end()}},
  };
  size_t keys = 0;
  for (const auto& [group, list] : groups) {
    std::string category = group == "InGame " ? "InGame" : group;
    for (std::string_view key : list) {
      ++keys;
      auto item = manager->GetAudioItem(std::string(key));
      // Stops the test on a missing item, because the next lines dereference it.
      ASSERT_TRUE(item) << key;
      EXPECT_EQ(item->Category()->Name, category) << key;
      ASSERT_FALSE(item->subItems.empty()) << key;
      for (const auto& sub : item->subItems) {
        // A clip packaged whole has no streaming file to look for, so only streamed sub-items go
        // on to the file check.
        if (sub->SubItemType() == SoundClipType::Clip) continue;
        ASSERT_EQ(sub->SubItemType(), SoundClipType::StreamingClip) << key;
        EXPECT_TRUE(engine::Resources::StreamingExists(sub->clipref->StreamingAssetPathRelative())) << key;
      }
    }
  }
  // Shows that the lists were not empty. The total has to be changed together with the key groups.
  EXPECT_EQ(keys, 122u);
}

TEST_F(AudioTest, AKeyPlaysASubItemWithTheCategoryVolumeChain) {
  SoundsManager* manager = Configure(kChainConfig);
  Step();
  engine::Ref<SoundObject> sound = SoundsManager::Play("hit");
  ASSERT_NE(sound, nullptr);
  // The suffix hit_0 is also the name that Configure gave to the clip of the first sub-item.
  EXPECT_EQ(sound->gameObject()->name(), "SoundObject:hit_0");
  EXPECT_FLOAT_EQ(sound->Volume(), 0.5f);
  // Item and sub-item both have volume 0.5. One counts as the object's own volume, the other goes
  // into the master volume with main 1, Master 0.5 and InGame 0.8, which makes 0.2. The source
  // gets the product, 0.5 x 0.2 = 0.1.
  EXPECT_FLOAT_EQ(sound->MasterVolume(), 1.0f * 0.5f * 0.8f * 0.5f);
  Step();
  auto* single = dynamic_cast<SingleSoundObject*>(sound.get());
  ASSERT_NE(single, nullptr);
  EXPECT_TRUE(single->Source()->isPlaying());
  EXPECT_NEAR(single->Source()->volume(), 0.5f * 0.2f, 1e-5f);
  EXPECT_EQ(SoundsManager::GetPlayingAudioObjects("hit", false), std::vector<SoundObject*>{sound.get()});
  EXPECT_EQ(SoundsManager::GetPlayingAudioObjects("", false).size(), 1u);

  // The chain is followed on the next frame: the parent and the main volume both count.
  SoundsManager::SetCategoryVolume("Master", 0.25f);
  manager->set_Volume(0.5f);
  Step();
  // Now 0.5 x 0.25 x 0.8 x 0.5 = 0.05, and the source gets 0.025. The playing instance picks this
  // up without being restarted.
  EXPECT_FLOAT_EQ(sound->MasterVolume(), 0.5f * 0.25f * 0.8f * 0.5f);
  EXPECT_NEAR(single->Source()->volume(), 0.5f * 0.05f, 1e-5f);
}

TEST_F(AudioTest, StreamedKeyFromTheGameConfigurationPlaysAfterItsClipLoads) {
  SoundsManager::Instance();
  Step();
  engine::Ref<SoundObject> sound = SoundsManager::Play(std::string(AudioKeys::Announcer::WIN));
  ASSERT_NE(sound, nullptr);
  auto* streamed = dynamic_cast<StreamingSoundObject*>(sound.get());
  ASSERT_NE(streamed, nullptr);
  EXPECT_TRUE(streamed->waitForLoading);
  // Loading takes no fixed number of frames, so the test steps until the flag clears, up to a
  // limit, and then gives the source one more frame to start.
  ASSERT_TRUE(engine.StepUntil([&] { return !streamed->waitForLoading; }, 10));
  Step();
  EXPECT_TRUE(streamed->Source()->isPlaying());
  EXPECT_EQ(streamed->Source()->clip()->name(), "voice_high");
  // A clip packaged whole needs no load.
  engine::Ref<SoundObject> click = SoundsManager::Play(std::string(AudioKeys::UI::BUTTON_CLICK));
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->SubItem()->SubItemType(), SoundClipType::Clip);
  Step();
  EXPECT_TRUE(SoundsManager::IsPlaying("button"));
}

TEST_F(AudioTest, PlaysThroughTheDefaultOutput) {
  // SetUp has opened the silent output; it is closed first so that Get opens the default one.
  engine::AudioDevice::Close();
  ASSERT_TRUE(engine::AudioDevice::Get().available());  // a device, or the null driver in tests
  SoundsManager::Instance();
  Step(2);
  engine::Ref<SoundObject> click = SoundsManager::Play(std::string(AudioKeys::UI::BUTTON_CLICK));
  ASSERT_TRUE(click);
  auto* single = dynamic_cast<SingleSoundObject*>(click.get());
  ASSERT_NE(single, nullptr);
  ASSERT_NE(single->Source()->clip(), nullptr);
  EXPECT_EQ(single->Source()->clip()->name(), "ui_click");
  EXPECT_TRUE(single->Source()->isPlaying());  // started within the request
}

TEST_F(AudioTest, UnknownKeysAndCategoriesAreWarningsWithAnEmptyResult) {
  Configure(kChainConfig);
  // Capturing starts after Configure, so messages from loading cannot satisfy the checks.
  engine::LogCapture log;
  EXPECT_EQ(SoundsManager::Play("nope"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Audio item with name 'nope' does not exist"));
  EXPECT_FALSE(SoundsManager::Stop("nope", 0));
  // An unknown category reads as 0, the same as a silent one; only the warning tells them apart.
  EXPECT_EQ(SoundsManager::GetCategoryVolume("Nowhere"), 0.0f);
  SoundsManager::SetCategoryVolume("Nowhere", 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No audio category with name Nowhere"));
  // A zero volume starts nothing.
  EXPECT_EQ(SoundsManager::Play("quiet"), nullptr);
}

TEST_F(AudioTest, NoListenerIsAWarning) {
  Configure(kChainConfig);
  // Removed immediately, because no frame is stepped before the request below.
  engine::Object::DestroyImmediate(engine::GameObject::Find("Main Camera"));
  engine::LogCapture log;
  EXPECT_EQ(SoundsManager::Play("hit"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No AudioListener found in the scene"));
  // A request with a position needs no listener. The refused request just before it does not block
  // this one, although both name the same item.
  EXPECT_NE(SoundsManager::Play("hit", engine::Vector3(1, 2, 0)), nullptr);
}

// Each round plays, lets a single frame of the given length pass and plays again: 20 and 40 ms are
// refused, 60 and 200 ms are accepted.
TEST_F(AudioTest, ReplayGuardRefusesARequestWithinFiftyMillisecondsOfTheSoundClock) {
  struct Case {
    float gap;
    bool plays;
  };
  for (Case c : {Case{0.02f, false}, Case{0.04f, false}, Case{0.06f, true}, Case{0.2f, true}}) {
    SCOPED_TRACE(c.gap);
    // Loading again for each round, and stopping all sounds without a fade at its end, keeps one
    // round's plays from affecting the next.
    Configure(kChainConfig);
    Step();
    Step();  // the sound clock is running and above 0
    ASSERT_NE(SoundsManager::Play("hit"), nullptr);
    Step(1, c.gap);
    EXPECT_EQ(SoundsManager::Play("hit") != nullptr, c.plays);
    SoundsManager::StopAllSounds(0);
    Step();
  }
  // Real time counts, not game time.
  Configure(kChainConfig);
  Step(2);
  engine::Time::set_timeScale(0);
  ASSERT_NE(SoundsManager::Play("hit"), nullptr);
  // Four frames are about 67 ms of real time, enough to pass the guard although game time stands
  // still.
  Step(4);
  EXPECT_NE(SoundsManager::Play("hit"), nullptr);
}

TEST_F(AudioTest, APlayBeforeTheClockRunsDoesNotGuard) {
  Configure(kChainConfig);
  // No frame has been stepped, so the sound clock has not begun to run. Both requests fall at the
  // same moment and both are granted, where the guard would refuse even a 40 ms gap once the clock
  // runs.
  ASSERT_NE(SoundsManager::Play("hit"), nullptr);
  EXPECT_NE(SoundsManager::Play("hit"), nullptr);
}

TEST_F(AudioTest, InstanceLimitStopsTheOldestOrSkips) {
  Configure(kChainConfig);
  Step(2);
  engine::Ref<SoundObject> first = SoundsManager::Play("loop2");
  // Six frames are 100 ms, well past the replay guard, so what follows depends on the instance
  // limit alone.
  Step(6);
  engine::Ref<SoundObject> second = SoundsManager::Play("loop2");
  Step(6);
  ASSERT_TRUE(first && second);
  engine::Ref<SoundObject> third = SoundsManager::Play("loop2");
  ASSERT_NE(third, nullptr);
  // With a limit of 2 the third play stops the oldest within the request. The new instance is
  // returned at once and does not wait for the old one to fade out.
  EXPECT_TRUE(first->isStopped);
  EXPECT_FALSE(second->isStopped);
  EXPECT_EQ(CountNotStopped("loop2"), 2);
  // The stopped one fades out over its sub-item's 0.5 s, then goes.
  Step(6);
  EXPECT_TRUE(engine::IsAlive(first));
  EXPECT_LT(first->TotalVolume(), 1.0f);
  // Fade time comes to 0.1 + 0.6 = 0.7 s, more than the 0.5 s fade, so the stopped instance is
  // gone.
  StepSeconds(0.6f);
  EXPECT_EQ(Live("loop2").size(), 2u);
  // While one fades, the limit still holds.
  EXPECT_NE(SoundsManager::Play("loop2"), nullptr);
  Step(6);
  // The play before this one stopped an instance that is still fading, so three are alive and two
  // of them count. This request has to stop another counted one, not settle for the one already on
  // its way out.
  EXPECT_NE(SoundsManager::Play("loop2"), nullptr);
  EXPECT_EQ(CountNotStopped("loop2"), 2);

  ASSERT_NE(SoundsManager::Play("loop2skip"), nullptr);
  Step(6);
  engine::Ref<SoundObject> b = SoundsManager::Play("loop2skip");
  Step(6);
  // With skipping on, the third request gets null and the two running instances are left alone.
  EXPECT_EQ(SoundsManager::Play("loop2skip"), nullptr);
  EXPECT_EQ(CountNotStopped("loop2skip"), 2);
  // Paused instances do not count.
  b->Pause(true, "test", 0);
  Step(3);
  // Two instances exist but only one is unpaused, so there is room under the limit of 2.
  EXPECT_NE(SoundsManager::Play("loop2skip"), nullptr);
}

TEST_F(AudioTest, PickModes) {
  SoundsManager* manager = Configure(kChainConfig);
  auto seq = manager->GetAudioItem("seq");
  // Choosing does not move the sequence on by itself: five calls in a row give the first of the
  // three sub-items.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(seq->ChooseSubItems(seq->SubItemPickMode).front(), seq->subItems[0]);
  auto off = manager->GetAudioItem("off");
  // Disabled yields an empty list when there are several sub-items, but the item with a single one
  // still gets it, as the next check shows.
  EXPECT_TRUE(off->ChooseSubItems(off->SubItemPickMode).empty());
  auto offSingle = manager->GetAudioItem("offsingle");
  EXPECT_EQ(offSingle->ChooseSubItems(offSingle->SubItemPickMode).size(), 1u);
  auto pair = manager->GetAudioItem("pair");
  auto previous = pair->ChooseSubItems(pair->SubItemPickMode).front();
  // With two sub-items, never the same twice means strict alternation. Plain random picks would
  // almost surely repeat within 200 rounds.
  for (int i = 0; i < 200; ++i) {
    auto next = pair->ChooseSubItems(pair->SubItemPickMode).front();
    ASSERT_NE(next, previous) << i;
    previous = next;
  }
  // Weights that are all zero count as equal rather than dividing by zero.
  for (auto& sub : pair->subItems) sub->Probability = 0;
  // The summed values are stored, so they must be computed again after the weights change. Two
  // equal shares give running sums of 0.5 and 1.0.
  pair->ComputeNormalizedProbability();
  EXPECT_FLOAT_EQ(pair->subItems[0]->SummedProbability(), 0.5f);
  EXPECT_FLOAT_EQ(pair->subItems[1]->SummedProbability(), 1.0f);
}

TEST_F(AudioTest, MusicSlotStopsThePreviousThemeWithItsFade) {
  Configure(kChainConfig);
  Step(2);
  engine::Ref<SoundObject> theme = SoundsManager::PlayMusic("theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_TRUE(theme->IsMusic());
  Step(6);
  engine::Ref<SoundObject> next = SoundsManager::PlayMusic("theme2");
  ASSERT_NE(next, nullptr);
  // The stop is flagged within the PlayMusic call, while the 0.5 s fade-out is still to come; the
  // music slot already holds the new theme.
  EXPECT_TRUE(theme->isStopped);
  EXPECT_EQ(SoundsManager::GetCurrentMusic(), next.get());
  EXPECT_TRUE(SoundsManager::PauseMusic(0));
  Step(3);
  EXPECT_TRUE(SoundsManager::IsMusicPaused());
  // Resumes at once; the fade argument is not used.
  EXPECT_TRUE(SoundsManager::UnpauseMusic(2.0f));
  Step(3);
  EXPECT_FALSE(SoundsManager::IsMusicPaused());
  // The first stop empties the slot at once, so the second, with no frame in between, finds no
  // music and returns false.
  EXPECT_TRUE(SoundsManager::StopMusic(0));
  EXPECT_FALSE(SoundsManager::StopMusic(0));
}

TEST_F(AudioTest, DisableAudioPausesEverythingAndRefusesPlays) {
  SoundsManager* manager = Configure(kChainConfig);
  Step(2);
  engine::Ref<SoundObject> sound = SoundsManager::Play("loop2");
  Step(2);
  manager->set_DisableAudio(true);
  Step(2);
  EXPECT_TRUE(sound->IsPaused());
  // Refused because audio is disabled: this is the first request for the item, so the replay guard
  // plays no part.
  EXPECT_EQ(SoundsManager::Play("hit"), nullptr);
  manager->set_DisableAudio(false);
  Step(2);
  // The looping instance resumes by itself when audio is enabled again; it was paused, not
  // stopped.
  EXPECT_FALSE(sound->IsPaused());
  EXPECT_TRUE(SoundsManager::IsPlaying("loop2"));
}

TEST_F(AudioTest, PauseCategoryReachesDescendantCategories) {
  Configure(kChainConfig);
  Step(2);
  engine::Ref<SoundObject> hit = SoundsManager::Play("loop2");
  engine::Ref<SoundObject> theme = SoundsManager::PlayMusic("theme");
  Step(2);
  // The looping sound sits in InGame, whose parent is Master, so the pause reaches it one level
  // down. The theme is in Music, which has no parent, and has to play on.
  SoundsManager::PauseCategory("Master", "menu");
  Step(2);
  EXPECT_TRUE(hit->IsPaused());
  EXPECT_FALSE(theme->IsPaused());
}

TEST_F(AudioTest, ApplicationPauseHoldsEverySound) {
  Configure(kChainConfig);
  Step(2);
  engine::Ref<SoundObject> sound = SoundsManager::Play("loop2");
  Step(2);
  // Frames are still stepped while the application is paused, and the sound has to stay paused
  // through them.
  engine.SetApplicationPaused(true);
  Step(2);
  EXPECT_TRUE(sound->IsPaused());
  engine.SetApplicationPaused(false);
  Step(2);
  EXPECT_FALSE(sound->IsPaused());
}

TEST_F(AudioTest, MalformedConfigurationIsAnErrorAndKeepsTheOldOne) {
  SoundsManager* manager = Configure(kChainConfig);
  engine::LogCapture log;
  // The text breaks off inside the list, so loading returns false, and the item looked up below
  // still comes from the earlier configuration.
  EXPECT_FALSE(manager->LoadConfiguration("{\"AudioCategories\": [ {"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sound configuration"));
  EXPECT_TRUE(manager->GetAudioItem("hit"));
  // A parent loop is cut instead of recursing for ever.
  EXPECT_TRUE(manager->LoadConfiguration(R"({"AudioCategories": [
      {"Name": "A", "volume": 0.5, "parentCategoryName": "B", "AudioItems": []},
      {"Name": "B", "volume": 0.5, "parentCategoryName": "A", "AudioItems": []}]})"));
  // Each category counts once, 0.5 x 0.5 = 0.25, although A and B name each other as parent.
  EXPECT_FLOAT_EQ(manager->GetCategory("A")->VolumeTotal(), 0.25f);
}

// Long parent chains multiply every volume once; a loop anywhere along one is cut at its first
// repeat, with one error.
TEST_F(AudioTest, LongCategoryChainsMultiplyEachVolumeOnceAndLoopsAreCut) {
  struct Case {
    int length;   // categories C0 -> C1 -> ... -> C(length-1)
    int loopsTo;  // the last one's parent, or -1 for none
  };
  // In {20, 0} the last category leads back to the first. In {40, 25} the loop lies among C25 to
  // C39, so a walk from C0 enters it from outside and the repeat is not the category it started
  // from.
  const Case cases[] = {{3, -1}, {16, -1}, {17, -1}, {40, -1}, {3, 0}, {20, 0}, {40, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " categories, loop to " << c.loopsTo);
    std::string json = R"({"AudioCategories": [)";
    for (int i = 0; i < c.length; ++i) {
      // Each category points to the next and the last to loopsTo. For {3, 0} that is C0 to C1 to
      // C2 and back to C0; with -1 the last one gets no parent member at all.
      const int parent = i + 1 < c.length ? i + 1 : c.loopsTo;
      json += std::string(i ? "," : "") + R"({"Name": "C)" + std::to_string(i) + R"(", "volume": 0.5)";
      if (parent >= 0) json += R"(, "parentCategoryName": "C)" + std::to_string(parent) + "\"";
      json += R"(, "AudioItems": []})";
    }
    json += "]}";
    SoundsManager* manager = Configure(kChainConfig);
    ASSERT_TRUE(manager->LoadConfiguration(json));
    // Opened after loading, so the loop error expected below has to come from working out the
    // volume.
    engine::LogCapture log;
    float expected = 1;
    // One half per category, so three give 0.125 with or without a loop. For 40 the result is near
    // 9e-13, which still compares properly because EXPECT_FLOAT_EQ allows a relative error and not
    // a fixed one.
    for (int i = 0; i < c.length; ++i) expected *= 0.5f;
    EXPECT_FLOAT_EQ(manager->GetCategory("C0")->VolumeTotal(), expected);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "parent loop"), c.loopsTo >= 0);
  }
}

// Each bad value of the file is an error naming the file, the field and the value; the rest of
// the configuration loads, and the field keeps the runtime default.
TEST_F(AudioTest, BadValuesInTheConfigurationAreReportedAndKeepTheirDefaults) {
  struct Case {
    const char* item;   // the members of item "x" of category "C"
    const char* error;  // after "audio/sounds.json: field 'AudioCategories[0].AudioItems[0]."
  };
  // Some values are valid JSON numbers but do not fit the field: 1e39 is above the largest 32-bit
  // float and 4e9 above 2147483647. Loop may be given as a name or a number, so a bad one of each
  // kind is tried. The message repeats the value as the file writes it, 4e9 and not 4000000000.
  const Case cases[] = {
      {R"("MaxInstanceCount": 1e300)", "MaxInstanceCount' is out of range for a 32-bit integer: 1e300"},
      {R"("MaxInstanceCount": -2)", "MaxInstanceCount' is below the least allowed value, 0: -2"},
      {R"("MaxInstanceCount": "many")", R"(MaxInstanceCount' is not a 32-bit integer: "many")"},
      {R"("Volume": "loud")", R"(Volume' is not a number: "loud")"},
      {R"("Volume": 1e39)", "Volume' is out of range for a 32-bit float: 1e39"},
      {R"("Loop": "Forever")", R"(Loop' is not a member of the enumeration: "Forever")"},
      {R"("Loop": 9)", "Loop' is not a member of the enumeration: 9"},
      {R"("DestroyOnLoad": "no")", R"(DestroyOnLoad' is not true or false: "no")"},
      {R"("subItems": [{"Delay": -1}])", "subItems[0].Delay' is below the least allowed value, 0: -1"},
      {R"("subItems": [7])", "subItems[0]' is not a record: 7; it is left out"},
      {R"("SoundSettingsOverride": {"priority": 4e9})",
       "SoundSettingsOverride.priority' is out of range for a 32-bit integer: 4e9"},
  };
  SoundsManager* manager = SoundsManager::Instance();
  // Taken from a default-constructed item, so the expectations follow the runtime defaults if
  // those change.
  const SoundItem defaults;
  for (const Case& c : cases) {
    // Splices the case's members in after the item's name, so the item is still found as x when
    // one of them is bad.
    const std::string json =
        std::string(R"({"AudioCategories": [{"Name": "C", "AudioItems": [{"Name": "x", )") + c.item + "}]}]}";
    engine::LogCapture log;
    // A bad value does not fail the load. The second argument is the file name that the message
    // begins with.
    ASSERT_TRUE(manager->LoadConfiguration(json, "audio/sounds.json")) << c.item;
    // Exactly one error, so a bad value is not reported again at a higher level such as its item
    // or category.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.item;
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     std::string("audio/sounds.json: field 'AudioCategories[0].AudioItems[0].") + c.error))
        << c.item;
    std::shared_ptr<SoundItem> item = manager->GetAudioItem("x");
    ASSERT_TRUE(item) << c.item;
    // All of these fields are compared in each case, not just the bad one, so an error in one
    // field must not disturb its neighbours.
    EXPECT_EQ(item->MaxInstanceCount, defaults.MaxInstanceCount) << c.item;
    EXPECT_EQ(item->Volume, defaults.Volume) << c.item;
    EXPECT_EQ(item->Loop, defaults.Loop) << c.item;
    EXPECT_EQ(item->DestroyOnLoad, defaults.DestroyOnLoad) << c.item;
    // In the case with 7 in place of a record the entry is left out, so this loop has nothing to
    // visit there.
    for (const auto& sub : item->subItems) EXPECT_EQ(sub->Delay, 0.0f) << c.item;
    // Only the last case supplies an override, whose priority must stay at the default of 128.
    if (item->SoundSettingsOverride) {
      EXPECT_EQ(item->SoundSettingsOverride->Priority(), 128) << c.item;
    }
  }
}

}  // namespace
