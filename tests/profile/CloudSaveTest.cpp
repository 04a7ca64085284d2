/*
 * Checks the cloud save from end to end: a record is filled from the profile, turned into bytes,
 * read back, and merged into the profile by Save. A default-built CloudSaveJsonDTO copies the
 * profile as it stands at that moment, so a test prepares the profile first and then overrides
 * single fields. Bytes go through GameCenterManager::loadSave, which tries the JSON record first
 * and then converts the older CloudSaveDataObject. The merge tests watch the statistics, the shop
 * and the coin event. The last tests drive sign-in and the start routine frame by frame, since
 * their results arrive only on later frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProfileFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Nrbf.h"
#include "engine/platform/SocialService.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "profile/CloudSaveDataObject.h"
#include "profile/CloudSaveJsonDTO.h"
#include "profile/GUICharacter.h"
#include "profile/GameCenterManager.h"
#include "profile/ShopScrollView.h"

namespace {

// Records name characters by this prefix plus the short id, while CharacterByID takes the short id
// alone: "thor" here, the prefixed key in lastCharacterKey and unlockedCharacters.
constexpr std::string_view kIap = "com.velaquintor.fletchgard.iap.";

class CloudSaveTest : public ProfileTest {
 protected:
  // Gives the profile non-zero counters, one bought character, one activation and one finished
  // tutorial, so a field that was dropped or reset shows up against these numbers.
  void FillProfile() {
    stats->set_Coins(500);
    stats->set_BirdsKilled(12);
    stats->set_HighScoreBirdsKilled(7);
    stats->set_FruitsSmashed(20);
    stats->set_HighScoreFruitsSmashed(9);
    stats->set_TotalDamageApplied(321.5f);
    stats->set_WinsCount(3);
    stats->set_LosesCount(2);
    stats->set_MatchesCountVSHuman(1);
    stats->set_MathesCount(6);
    // Days, hours, minutes, seconds: the record writes this span as "1.02:03:04".
    stats->set_TotalGameTime(engine::TimeSpan(1, 2, 3, 4));
    stats->set_OpenedChestsCount(1);
    stats->set_FreeChestsOpened(2);
    stats->set_LastCharacterID(std::string(kIap) + "thor");
    stats->set_VideosWatched(4);
    stats->set_TournamentEasyWin(1);
    stats->set_GiftsOpened(5);
    stats->set_SpentBucks(3);
    stats->set_DefeatedCharacters(6);
    shop->CharacterByID("thor")->OpenCharacter();
    ProfileData::AddWeaponActivation(TutorialType::Cat);
    ProfileData::MarkTutorialFinished(ProfileData::Tutorial::VSComp);
    ProfileData::SetLastGiftDate(engine::DateTime(2026, 3, 1, 8, 0, 0, 0, engine::DateTimeKind::Utc));
  }

  // Everything the record carries, as text: equal snapshots mean an untouched profile.
  std::string Snapshot() { return CloudSaveJsonDTO().ToString(); }

  // EXPECT does not leave the function, so value_or hands back an empty vector when writing
  // failed, and the caller goes on without reading an empty optional.
  std::vector<uint8_t> OldRecordBytes(const CloudSaveDataObject& old) {
    std::optional<std::vector<uint8_t>> bytes = old.ToBytes();
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<uint8_t>{});
  }
};

// The record has to be built after FillProfile, because its constructor is what reads the profile.
TEST_F(CloudSaveTest, TheRecordIsFilledFromTheProfileAndWrittenInFieldOrder) {
  FillProfile();
  CloudSaveJsonDTO record;
  EXPECT_EQ(record.totalGameTime, "1.02:03:04");
  EXPECT_TRUE(record.doubleCoinsKey);
  // The modes are a bit set. Only bit 1, versus computer, is set here; versus human would add 2.
  EXPECT_EQ(record.unlockedGameTypes, 1);
  // Activations are stored as the numbers of their TutorialType; Cat, added by FillProfile, is 2.
  EXPECT_EQ(record.unlockedActivations, std::vector<int>{2});
  EXPECT_TRUE(record.isVSCompTutorialFinished);
  EXPECT_FALSE(record.isVSHumanTutorialFinished);
  // Owned plus the default characters, in catalogue order.
  ASSERT_EQ(record.unlockedCharacters.size(), 3u);
  // Robin Hood was never bought and is listed as a default character; Thor is the one FillProfile
  // opened. The size was asserted above, so these indexes exist.
  EXPECT_EQ(record.unlockedCharacters[0], std::string(kIap) + "robinhood");
  EXPECT_EQ(record.unlockedCharacters[2], std::string(kIap) + "thor");

  const std::string json = record.ToString();
  // rfind with position 0 can match only at the very start, so a result of 0 means that the text
  // begins with these members in exactly this order.
  EXPECT_EQ(
      json.rfind(R"({"coins":500,"birdsKilled":12,"highScoreBirdsKilled":7,"fruitsSmashed":20,)"
                 R"("highscoreFruitsSmashed":9,"totalDamageApplied":321.5,"winsCount":3,"losesCount":2,)"
                 R"("matchesCountVsHuman":1,"matchesCount":6,"totalGameTime":"1.02:03:04",)",
                 0),
      0u)
      << json;
  EXPECT_NE(json.find(R"("defeatedCharacters":6,"ratePending":0,"unlockedCharacters":[)"), std::string::npos);
  // The closing brace is part of the searched text, which proves that lastDailyGift is the last
  // member written.
  EXPECT_NE(
      json.find(R"("unlockedActivations":[2],"lastDailyGift":)" + std::to_string(record.lastDailyGift) + "}"),
      std::string::npos);

  // The stream is exactly the JSON as the root string.
  std::optional<std::vector<uint8_t>> bytes = record.ToBytes();
  ASSERT_TRUE(bytes);
  EXPECT_EQ(engine::nrbf::ReadString(*bytes), json);
}

TEST_F(CloudSaveTest, TheRecordReadsBackFromItsBytes) {
  FillProfile();
  std::optional<std::vector<uint8_t>> bytes = CloudSaveJsonDTO().ToBytes();
  ASSERT_TRUE(bytes);
  // A member that cannot be read falls back to the local value. With the stored profile cleared,
  // such a fallback would not pass for a value read from the bytes.
  engine::PlayerPrefs::DeleteAll();  // another device
  std::optional<CloudSaveJsonDTO> read = CloudSaveJsonDTO::FromBytes(*bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->coins, 500);
  EXPECT_EQ(read->totalDamageApplied, 321.5f);
  EXPECT_EQ(read->totalGameTime, "1.02:03:04");
  EXPECT_EQ(read->lastCharacterKey, std::string(kIap) + "thor");
  EXPECT_EQ(read->defeatedCharacters, 6);
  EXPECT_EQ(read->unlockedActivations, std::vector<int>{2});
  EXPECT_TRUE(read->isVSCompTutorialFinished);
  EXPECT_EQ(read->unlockedCharacters.size(), 3u);
}

TEST_F(CloudSaveTest, MembersMissingFromTheTextKeepTheLocalValues) {
  stats->set_Coins(40);
  stats->set_WinsCount(9);
  // One good member, one unknown name and one value of the wrong type. The record as a whole is
  // still accepted, the unknown name is passed over, and just the unreadable field falls back.
  std::optional<std::vector<uint8_t>> bytes =
      engine::nrbf::WriteString(R"({"coins":700,"unknown":1,"winsCount":"x"})");
  ASSERT_TRUE(bytes);
  std::optional<CloudSaveJsonDTO> read = CloudSaveJsonDTO::FromBytes(*bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->coins, 700);
  EXPECT_EQ(read->winsCount, 9);  // a word is no int: the field keeps its local value
}

TEST_F(CloudSaveTest, BytesThatAreNoRecordGiveNothing) {
  const std::vector<uint8_t> garbage = {1, 2, 3, 4, 5};
  std::optional<CloudSaveJsonDTO> record;
  EXPECT_FALSE(CloudSaveJsonDTO::FromBytes(garbage));
  // The form with an out parameter must refuse the same bytes and report it through its return
  // value.
  EXPECT_FALSE(CloudSaveJsonDTO::TryFromBytes(record, garbage));

  engine::LogCapture log;
  // A well-formed string stream whose text is no JSON. It gets past the stream reader, so the
  // refusal has to come from the JSON step.
  std::optional<std::vector<uint8_t>> words = engine::nrbf::WriteString("plain words");
  ASSERT_TRUE(words);
  EXPECT_FALSE(CloudSaveJsonDTO::FromBytes(*words));
  // loadSave fails twice here: the text is no JSON, which logs the switch to the binary form, and
  // a string is no old class record, which logs the error.
  EXPECT_FALSE(GameCenterManager::loadSave(*words));
  EXPECT_TRUE(log.Contains("[CloudSave] Could not read save as a JSON, converting from binary..."));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[CloudSave] Error converting save "));

  // A JSON array, or a class record that is not the old save, is no record either.
  std::optional<std::vector<uint8_t>> array = engine::nrbf::WriteString("[1,2]");
  EXPECT_FALSE(CloudSaveJsonDTO::FromBytes(*array));
  // This is a well-formed class record, and it even has an integer "coins" member. Having one
  // familiar member is not enough to be taken for the older save.
  engine::nrbf::ClassRecord other{"Other", "", {{"coins", int32_t{5}}}};
  std::optional<std::vector<uint8_t>> otherBytes = engine::nrbf::WriteClass(other);
  ASSERT_TRUE(otherBytes);
  EXPECT_FALSE(GameCenterManager::loadSave(*otherBytes));
}

TEST_F(CloudSaveTest, TruncatedRecordsAreRejectedWithoutTouchingTheProfile) {
  FillProfile();
  // The values lie above the local ones and Zeus is not owned, so even a partly applied record
  // would change the snapshot or grant him.
  CloudSaveJsonDTO richer;
  richer.coins = 9000;
  richer.winsCount = 99;
  richer.unlockedCharacters = {std::string(kIap) + "zeus"};
  std::optional<std::vector<uint8_t>> bytes = richer.ToBytes();
  ASSERT_TRUE(bytes);
  CloudSaveDataObject old;
  old.coins = 9000;
  const std::vector<uint8_t> oldBytes = OldRecordBytes(old);

  // Taken after both streams are built, so the comparison below covers nothing but the loadSave
  // calls.
  const std::string before = Snapshot();
  engine::LogCapture log;
  const std::vector<uint8_t>* streams[] = {&*bytes, &oldBytes};
  for (const std::vector<uint8_t>* whole : streams) {
    // Tries every proper prefix, from the empty stream up to one byte short of the whole. The
    // complete stream is left out because it would load.
    for (size_t length = 0; length < whole->size(); ++length) {
      // The span only views the first bytes of the stream, so no copy is made for each length.
      std::span<const uint8_t> cut(whole->data(), length);
      EXPECT_FALSE(GameCenterManager::loadSave(cut)) << length;
    }
  }
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(shop->CharacterByID("zeus")->Bought());
}

TEST_F(CloudSaveTest, TheOlderRecordIsConvertedOverTheLocalProfile) {
  FillProfile();
  // Blank leaves the fields at zero instead of the local values. That lets the test tell an old
  // record's zero from a number that was kept from the profile.
  CloudSaveDataObject old{CloudSaveDataObject::Blank{}};
  old.coins = 800;
  old.birdsKilled = 30;
  old.totalDamageApplied = 2.25f;
  // With zero days the day part is left out, so this becomes "05:06:07" in both the old record's
  // text and the converted one.
  old.totalGameTime = engine::TimeSpan(0, 5, 6, 7);
  old.lastCharacterKey = std::string(kIap) + "viking";
  old.defeatedCharacters = 9;
  old.doubleCoinsKey = true;
  const std::vector<uint8_t> bytes = OldRecordBytes(old);

  // The old format is first read on its own, so a failure here points to its reader and not to the
  // conversion.
  std::optional<CloudSaveDataObject> read = CloudSaveDataObject::FromBytes(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ToString(), "800, 30, 0, 0, 0, 2.25, 0, 0, 0, 0, 05:06:07, 0, 0, 0, " + std::string(kIap) +
                                  "viking, True, 0, 0, 0, 0, 0, 0, 0, 9");

  engine::LogCapture log;
  std::optional<CloudSaveJsonDTO> record = GameCenterManager::loadSave(bytes);
  ASSERT_TRUE(record);
  EXPECT_TRUE(log.Contains("[CloudSave] Could not read save as a JSON, converting from binary..."));
  EXPECT_EQ(record->coins, 800);
  EXPECT_EQ(record->birdsKilled, 30);
  // The local profile has three wins. Zero therefore shows that conversion overwrites these fields
  // and does not keep the larger number; the comparison belongs to Save.
  EXPECT_EQ(record->winsCount, 0);  // fields 1 to 24 come from the old record
  EXPECT_EQ(record->totalGameTime, "05:06:07");
  EXPECT_EQ(record->defeatedCharacters, 9);
  // Fields 25 to 31 keep the local values.
  EXPECT_EQ(record->unlockedCharacters.size(), 3u);
  // The old record carries no activations, so this is the Cat activation from FillProfile.
  EXPECT_EQ(record->unlockedActivations, std::vector<int>{2});
  EXPECT_TRUE(record->isVSCompTutorialFinished);
  EXPECT_EQ(record->lastDailyGift, ProfileData::LastGiftDate().ToBinary());
}

TEST_F(CloudSaveTest, MergeKeepsTheLargerCountersThroughTheSetters) {
  stats->set_Coins(500);
  stats->set_WinsCount(10);
  stats->set_BirdsKilled(4);
  stats->set_TotalGameTime(engine::TimeSpan(2, 0, 0));
  std::vector<int> changes;
  // Subscribed after set_Coins(500), so the list holds only what the merges raise.
  engine::Subscription s = StatisticsManager::OnCoinsChanged.Add([&](int v) { changes.push_back(v); });
  // Forgets sounds played during the setup; the count of one further down then belongs to the
  // merge alone.
  ClearSounds();

  // The fields not assigned here were copied from the profile, so merging them changes nothing.
  // Only birdsKilled is above its local value, 9 against 4.
  CloudSaveJsonDTO smaller;
  smaller.coins = 300;
  smaller.winsCount = 2;
  smaller.birdsKilled = 9;
  smaller.totalGameTime = "01:00:00";
  smaller.Save();
  EXPECT_EQ(stats->Coins(), 500);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(stats->WinsCount(), 10);
  EXPECT_EQ(stats->BirdsKilled(), 9);
  EXPECT_EQ(stats->TotalGameTime(), engine::TimeSpan(2, 0, 0));

  CloudSaveJsonDTO larger;
  larger.coins = 800;
  // One day against the two hours held locally: the text is parsed and compared as a duration, and
  // the longer one wins.
  larger.totalGameTime = "1.00:00:00";
  larger.matchesCount = 7;  // through its setter: the unlock check runs
  larger.Save();
  EXPECT_EQ(stats->Coins(), 800);
  // Exactly one event with the final amount: the smaller record raised none, and the larger one
  // set the coins once.
  EXPECT_EQ(changes, std::vector<int>{800});
  EXPECT_EQ(Count("coins_changing"), 1);
  EXPECT_EQ(stats->TotalGameTime(), engine::TimeSpan(1, 0, 0, 0));
  EXPECT_TRUE(stats->IsUnlockedMode(GameType::BirdsHunt));

  engine::LogCapture log;
  CloudSaveJsonDTO badSpan;
  // A text that is no time span is skipped and the stored day stays. The other fields still go
  // through the merge.
  badSpan.totalGameTime = "a while";
  badSpan.Save();
  EXPECT_EQ(stats->TotalGameTime(), engine::TimeSpan(1, 0, 0, 0));
  // The logged record starts with 800 coins because it was built from the profile after the
  // previous merge.
  EXPECT_TRUE(log.Contains("[CloudSaveJsonDTO] - Save - {\"coins\":800"));
}

TEST_F(CloudSaveTest, BitSetsMergeAsTheUnion) {
  // Compared as numbers, 3 against 5 would keep 5 and lose versus human.
  stats->unlockSettings.defaultUnlockedGameType = 5;
  CloudSaveJsonDTO record;
  // Joined bit by bit: 5 is 101 and 3 is 011, which gives 111, or 7.
  record.unlockedGameTypes = 3;
  // In -1 every bit is set, so the union with 6 is -1. Picking the larger number would have kept
  // 6.
  record.defeatedCharacters = -1;
  stats->set_DefeatedCharacters(6);
  record.Save();
  EXPECT_EQ(stats->UnlockedGameTypes(), 7);
  EXPECT_TRUE(stats->IsUnlockedMode(GameType::VSHuman));
  // Bits 1 and 4 were open already, so only the newly added bit 2 plays an unlock effect.
  EXPECT_EQ(UnlockEffects(), std::vector<GameType>{GameType::VSHuman});
  EXPECT_EQ(stats->DefeatedCharacters(), -1);

  CloudSaveJsonDTO partial;
  partial.defeatedCharacters = 8;
  // 8 and 3 share no bits and join to 11, where the larger number alone would be 8.
  stats->set_DefeatedCharacters(3);
  partial.Save();
  EXPECT_EQ(stats->DefeatedCharacters(), 11);
}

TEST_F(CloudSaveTest, MergeGrantsCatalogueCharactersTutorialsGiftDateAndActivations) {
  // Each catalogue character's menu look, all in the not-owned look to start with.
  auto* list = engine::GameObject::Create("carousel")->AddComponent<ShopScrollView>();
  const engine::TemplateRef part =
      engine::MakeTemplate("part", [](engine::GameObject& go) { go.AddComponent<engine::vorlSprite>(); });
  // The check mark is hidden by scaling it to 0 and shown at 1, so its x scale tells which look
  // the icon has.
  const auto checkScale = [&](const char* id) {
    return GUICharacter::Of(*shop->CharacterByID(id))->ShopIconCheckTransform().at(0)->localScale().x;
  };
  for (const char* id : {"zeus", "thor", "alien"}) {
    ShopItemCharacter* c = shop->CharacterByID(id);
    auto* look = c->gameObject()->AddComponent<GUICharacter>();
    look->shopItem = c;
    look->iconShop = part;
    look->checkSprite = part;
    look->AddedIconShop(list, {0, 0, 0});
    // Applies the look for the present ownership. The assertion after it fixes the starting point,
    // without which a later 1 would not prove that the merge refreshed the icon.
    look->CheckBought();
    ASSERT_EQ(checkScale(id), 0) << id;
  }
  const engine::DateTime localGift(2026, 3, 5, 0, 0, 0, 0, engine::DateTimeKind::Utc);

  CloudSaveJsonDTO record;
  record.lastCharacterKey = std::string(kIap) + "zeus";
  // The key in the middle has a foreign prefix. The merge must go on past it, since Thor comes
  // after it and is expected to be granted.
  record.unlockedCharacters = {std::string(kIap) + "zeus", "com.other.game.zeus", std::string(kIap) + "thor"};
  record.isVSHumanTutorialFinished = true;
  // Disk is 3: the repeated entry is added once, and 99, which is no known activation, is dropped.
  record.unlockedActivations = {3, 3, 99};
  record.lastDailyGift = engine::DateTime(2026, 3, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc).ToBinary();
  ProfileData::SetLastGiftDate(localGift);
  record.Save();

  EXPECT_EQ(stats->LastCharacterID(), std::string(kIap) + "zeus");
  EXPECT_TRUE(shop->CharacterByID("zeus")->Bought());
  EXPECT_TRUE(shop->CharacterByID("thor")->Bought());
  EXPECT_EQ(checkScale("zeus"), 1) << "granted characters take the owned look";
  EXPECT_EQ(checkScale("thor"), 1);
  EXPECT_EQ(checkScale("alien"), 0);
  EXPECT_TRUE(ProfileData::IsTutorialFinished(ProfileData::Tutorial::VSHuman));
  // The record's flag for this tutorial is false and the local one was never set: merging one
  // finished tutorial does not finish the other.
  EXPECT_FALSE(ProfileData::IsTutorialFinished(ProfileData::Tutorial::VSComp));
  EXPECT_EQ(ProfileData::UnlockedActivations(), std::vector<TutorialType>{TutorialType::Disk});
  EXPECT_EQ(ProfileData::LastGiftDate(), localGift);  // the record's date is earlier

  ReloadStore();  // a profile that never received a gift takes the record's date
  // Without the stored key there is no local date to compare with, so the record's date is taken
  // although it lost against March 5 above.
  engine::PlayerPrefs::DeleteKey(ProfileData::kLastGiftDateKey);
  CloudSaveJsonDTO again;
  again.lastDailyGift = record.lastDailyGift;
  again.unlockedCharacters.clear();
  again.Save();
  EXPECT_EQ(ProfileData::LastGiftDate().ToBinary(), record.lastDailyGift);
}

// The older record also keeps the larger counters and joins the mode bits, but it writes the coins
// without raising OnCoinsChanged, unlike the JSON record.
TEST_F(CloudSaveTest, TheOlderRecordMergesCountersWithoutTheCoinEvent) {
  stats->set_Coins(100);
  std::vector<int> changes;
  engine::Subscription s = StatisticsManager::OnCoinsChanged.Add([&](int v) { changes.push_back(v); });
  // The fields left at zero cannot win against the local counters, so only the four set below have
  // an effect.
  CloudSaveDataObject old{CloudSaveDataObject::Blank{}};
  old.coins = 900;
  old.videosWatched = 20;
  old.totalGameTime = engine::TimeSpan(0, 0, 45);
  old.unlockedGameTypes = 8;
  old.Save();
  EXPECT_EQ(stats->Coins(), 900);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(stats->VideosWatched(), 20);
  EXPECT_EQ(stats->TotalGameTime(), engine::TimeSpan(0, 0, 45));
  EXPECT_TRUE(stats->IsUnlockedMode(GameType::AppleShoot));
}

// Sign-in completes after the call has returned; a successful one runs the pending request once.
class FakeSocial : public engine::SocialService {
 public:
  // Read when the queued completion runs, not when SignIn is called, so a test must leave it alone
  // until the frame has been stepped.
  bool succeed = true;
  int signIns = 0;
  void SignIn(SignInCompletion completion) override {
    ++signIns;
    // The completion is copied into the queued task because the caller's argument is gone by then.
    // The fake itself is captured by pointer and must outlive the queue's next run.
    engine::MainThreadQueue::Main().Enqueue([this, completion] { completion(succeed); });
  }
  void ReportLeaderboardScore(const std::string&, int64_t) override {}
  void ReportAchievementProgress(const std::string&, double) override {}
  void SaveToCloud(std::vector<uint8_t>) override {}
  void LoadFromCloud(CloudLoadCompletion) override {}
};

TEST_F(CloudSaveTest, SignInRaisesItsEventsOnceAndRunsThePendingRequest) {
  FakeSocial fake;
  FakeSocial* social = &fake;
  engine::ServiceSlot<engine::SocialService>::Override installed = engine::SocialService::Install(fake);
  auto* center = engine::GameObject::Create("GameCenterManager")->AddComponent<GameCenterManager>();
  int willAuthenticate = 0;
  std::vector<bool> results;
  engine::Subscription a = GameCenterManager::OnWillAuthenticate.Add([&] { ++willAuthenticate; });
  engine::Subscription b = GameCenterManager::OnAuthentication.Add([&](bool ok) { results.push_back(ok); });

  social->succeed = false;
  // Not signed in yet, so the call starts a sign-in and keeps the request in pendingAction.
  // OnWillAuthenticate is raised at once, the result only when the queue runs.
  center->OpenLeaderboard();
  EXPECT_EQ(willAuthenticate, 1);
  EXPECT_TRUE(results.empty());  // not before the call has returned
  engine.Step(1.0f / 60);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(static_cast<bool>(center->pendingAction));  // kept for the next successful sign-in
  // One cloud load has been counted by now, even though the sign-in failed.
  EXPECT_EQ(cloudSaves->loads, 1);

  social->succeed = true;
  center->OpenAchievements();
  // More frames than the completion needs, so that a wrongly repeated sign-in would have time to
  // show in the counts below.
  engine.StepFrames(3);
  EXPECT_EQ(willAuthenticate, 2);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_FALSE(static_cast<bool>(center->pendingAction));
  EXPECT_EQ(social->signIns, 2);  // the pending request opens its view; it does not sign in again
}

// No fake is installed here, so the platform's own service answers. It must keep the same order:
// the call returns first, and the failure follows with the next frame.
TEST_F(CloudSaveTest, TheDesktopSignInFailsOnTheNextFrame) {
  auto* center = engine::GameObject::Create("GameCenterManager")->AddComponent<GameCenterManager>();
  std::vector<bool> results;
  engine::Subscription b = GameCenterManager::OnAuthentication.Add([&](bool ok) { results.push_back(ok); });
  center->LoginUser();
  EXPECT_TRUE(results.empty());
  engine.Step(1.0f / 60);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(center->isAuthenticated());
}

TEST_F(CloudSaveTest, TheStartRoutineWaitsForTheNetwork) {
  // A system tree of its own with one network interface whose link is down, then up.
  const std::filesystem::path root = world.folder() / "sys-root";
  const std::filesystem::path link = root / "sys/class/net/eth0";
  std::filesystem::create_directories(link);
  std::ofstream(link / "flags") << "0x1003\n";
  std::ofstream(link / "operstate") << "down\n";
  engine::SystemInfo::SetSystemRoot(root);
  // Puts the real system root back and deletes the folder on any way out of the test, including a
  // failed assertion or an exception, so later tests do not read this tree.
  struct Restore {
    std::filesystem::path root;
    ~Restore() {
      engine::SystemInfo::SetSystemRoot("/");
      std::filesystem::remove_all(root);
    }
  } restore{root};

  engine::LogCapture log(true);
  engine::GameObject::Create("GameCenterManager")->AddComponent<GameCenterManager>();
  engine.StepFrames(100, 0.25f);  // 25 s
  EXPECT_FALSE(log.Contains("[Cloud] - Is not authenticated"));
  // Opening the stream truncates the file, so "up" replaces "down" and is not appended to it.
  std::ofstream(link / "operstate") << "up\n";
  engine.StepFrames(16, 0.25f);  // 29 s: the next check is 30 s after the first
  EXPECT_FALSE(log.Contains("[Cloud] - Is not authenticated"));
  // Two more seconds make 31, past the check at 30. The message shows that the routine has got
  // through its wait and gone on to the sign-in state.
  engine.StepFrames(8, 0.25f);
  EXPECT_TRUE(log.Contains("[Cloud] - Is not authenticated"));
}

TEST_F(CloudSaveTest, LogOnlyCloudSaveLogsItsCalls) {
  engine::LogCapture log;
  LogOnlyCloudSave logOnly;
  logOnly.LoadFromCloud();
  logOnly.SaveToCloud();
  EXPECT_TRUE(log.Contains("[LogOnlyCloudSave] LoadFromCloud"));
  EXPECT_TRUE(log.Contains("[LogOnlyCloudSave] SaveToCloud"));
}

}  // namespace
