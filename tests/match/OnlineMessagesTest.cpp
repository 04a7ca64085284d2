// The online messages as text: every kind written and read back field for field, and a table of
// hostile texts the reader refuses, each with its reason.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/online/MultiplayerMessages.h"

namespace {

using K = MultiplayerMessageType;

// One record of every kind, with values that are not the defaults.
std::vector<AnyMultiplayerMessage> OneOfEachKind() {
  // Four of the records below share this pose. Its numbers are exact in binary, and its zeros sit
  // beside non-zero values, so a position read back as a rotation would show up in the text.
  const WeaponParams pose{{12.5f, -3.25f, 0}, {0, 0, 271.5f}};
  std::vector<AnyMultiplayerMessage> all;
  // These kinds carry nothing but their number, so they share one record type. In the round trip
  // the variant index is the same for all five, and KindOf is what tells them apart.
  for (K bare : {K::ReadyToStart, K::CreateMatch, K::PlayerAcceptedInvite, K::SwitchCharacterApprove,
                 K::TurnTimeExceeded})
    all.emplace_back(MultiplayerMessage{bare});
  // The number needs many digits to survive as a float. The nickname mixes two-byte letters with
  // quotes that JSON must escape, yet at 14 characters it stays under the length limit.
  all.emplace_back(MultiplayerMessageMainPlayerIdentifier{K::MainPlayerIdentifier, 0.123456789f,
                                                          "character_brawler", "BY", "Пётр \"the\" axe"});
  // Two level records are needed because the floor settings are optional: this one has them, the
  // next leaves them out.
  all.emplace_back(MultiplayerMessageLevelSettings{K::LevelSettings,
                                                   {LocationType::Cemetry,
                                                    {{0, 0}, {1.5f, 2}, {-0.25f, 3}},
                                                    -2222.125f,
                                                    -1100.5f,
                                                    FloorSettings{3, 2, -2, 1, 4}}});
  all.emplace_back(MultiplayerMessageLevelSettings{
      K::LevelSettings, {LocationType::City, {{0, 0}}, -2000, -900, std::nullopt}});
  all.emplace_back(MultiplayerMessageShootSettings{K::WeaponAiming, 47.3f, 1399.9f});
  all.emplace_back(MultiplayerMessageShootSettings{K::WeaponShoot, 133.1f, 800});
  all.emplace_back(MultiplayerMessageHealth{K::Health, 1.7f, true});
  all.emplace_back(MultiplayerMessageEmoji{K::Emoji, EmojiType::Scared});
  all.emplace_back(MultiplayerMessageRagdollRestore{K::RestoreRagdoll, -1800.75f, true, 0});
  all.emplace_back(MultiplayerMessageRagdollTransform{
      K::RagdollTransform, {{{1, 2, 0}, {3, 4, 0}}, {{0, 0, 10}, {0, 0, 350.5f}}, true}, 0});
  // Two emissions with two picks. The picks run 1, 0 so that a list read back in reverse order
  // would differ; the next record has no pick list.
  all.emplace_back(MultiplayerMessageEmissionSettings{
      K::EmissionSettings, {{{5, 6, 0}, 30, 900}, {{5, 6, 0}, 45, 950}}, 0, std::vector<int>{1, 0}});
  all.emplace_back(
      MultiplayerMessageEmissionSettings{K::EmissionSettings, {{{5, 6, 0}, 30, 900}}, 0, std::nullopt});
  all.emplace_back(MultiplayerMessageWeaponParams{K::WeaponActivation, pose, 0});
  all.emplace_back(MultiplayerMessageWeaponParams{K::WeaponParams, pose, 0});
  all.emplace_back(MultiplayerMessageRagdollApply{K::ApplyRagdoll, false, 0});
  // The two collider indices differ (2 and 7), and so do the two flags. If the reader swapped
  // either pair, the rewritten text would change.
  all.emplace_back(
      MultiplayerMessageWeaponCollideCharacter{K::WeaponCollideCharacter, pose, 2, 7, true, false, 0});
  all.emplace_back(MultiplayerMessageSwitchCharacter{K::SwitchCharacter, 0});
  all.emplace_back(MultiplayerMessageWeaponCollideGround{K::WeaponCollideGround, pose, 0});
  return all;
}

// Records are compared through their text: write, read, write again, then match the two strings.
// The index and kind checks come first because the text alone doesn't show which record type the
// reader built.
TEST(OnlineMessages, EveryKindRoundTripsThroughTheWriterAndTheReader) {
  // One slot per kind number, indexed by the enum's value, so each kind must lie below
  // kMultiplayerMessageKinds. Slot 0 stays false because no record uses it.
  std::vector<bool> seen(kMultiplayerMessageKinds, false);
  for (const AnyMultiplayerMessage& message : OneOfEachKind()) {
    const std::string text = MultiplayerMessageWriter::Write(message);
    ASSERT_FALSE(text.empty());
    std::string error;
    const std::optional<AnyMultiplayerMessage> read = MultiplayerMessageReader::Read(text, error);
    // This has to be an ASSERT: the lines after it dereference the optional, which is undefined
    // when the read has failed.
    ASSERT_TRUE(read) << text << ": " << error;
    EXPECT_EQ(read->index(), message.index()) << text;
    EXPECT_EQ(KindOf(*read), KindOf(message)) << text;
    // Written again, the record read back gives the same text: every field came back.
    EXPECT_EQ(MultiplayerMessageWriter::Write(*read), text);
    seen[static_cast<size_t>(KindOf(message))] = true;
  }
  // Starts at 1 because 0 is not a kind, as the KindZero row below shows. A kind that is added and
  // counted but has no record in OneOfEachKind fails here, with its number printed.
  for (int kind = 1; kind < kMultiplayerMessageKinds; ++kind)
    EXPECT_TRUE(seen[static_cast<size_t>(kind)]) << kind;
}

TEST(OnlineMessages, TheTextHoldsTheFieldsByNameKindFirstAndLeavesOutAnAbsentPickList) {
  const std::string text = MultiplayerMessageWriter::Write(
      MultiplayerMessageEmissionSettings{K::EmissionSettings, {{{5, 6, 0}, 30, 900}}, 0, std::nullopt});
  // A find result of 0 means the text begins with this piece, which pins both the place of the
  // kind and its number, 10 for EmissionSettings.
  EXPECT_EQ(text.find("{\"messageType\":10,"), 0u) << text;
  // The pattern stops after the 5, so it matches whether the float is written as 5 or 5.0.
  EXPECT_NE(text.find("\"emissionPosition\":{\"x\":5"), std::string::npos) << text;
  EXPECT_EQ(text.find("trashCanEmissionObjectsNumbers"), std::string::npos) << text;
  const std::string shot =
      MultiplayerMessageWriter::Write(MultiplayerMessageShootSettings{K::WeaponShoot, 0.1f, 3});
  std::string error;
  const auto read = MultiplayerMessageReader::Read(shot, error);
  ASSERT_TRUE(read);
  // 0.1f has no exact binary form, so equality holds only if the writer prints enough digits to
  // get the same float back; nine significant digits are always enough. A tolerant comparison
  // would hide a lossy writer.
  EXPECT_EQ(std::get<MultiplayerMessageShootSettings>(*read).shootAngle, 0.1f);  // exactly
}

// One row of the refusal table. The name becomes part of a test's name, so it must be unique and
// hold only characters that GoogleTest accepts there.
struct Hostile {
  const char* name;
  std::string text;
  const char* reason;  // a fragment of the refusal
};

// Puts the separator between pieces and not after the last, so the result fits straight inside
// JSON brackets: three pieces "a" give "a,a,a", and n = 0 gives an empty list.
std::string Repeat(const std::string& piece, int n, const std::string& separator = ",") {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? separator : "") + piece;
  return out;
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Being a function, it can be called while the tests are being registered without relying on the
// order of static initialisation.
const std::vector<Hostile>& HostileTexts() {
  // Several rows sit near a boundary. A float ends near 3.4e38, so 1e39 cannot fit, while 3e30
  // fits and must still be refused: the reader's own range is narrower. 1e400 exceeds even a
  // double. Location 1 is refused, but the floor rows use 2 and so get as far as the floor check.
  // The 5000 nested brackets are balanced, so that row tests depth and not syntax.
  static const std::vector<Hostile> table = {
      {"NotJson", "{\"messageType\":", "not a message record"},
      {"NoObject", "[1,2]", "not a message record"},
      {"KindZero", "{\"messageType\":0}", "unknown message kind 0"},
      {"KindTooLarge", "{\"messageType\":21}", "unknown message kind 21"},
      {"KindNegative", "{\"messageType\":-4}", "unknown message kind -4"},
      {"NumberTooLargeForAFloat", "{\"messageType\":11,\"health\":1e39,\"isLeftCharacter\":true}",
       "out of range"},
      {"HugeHealth", "{\"messageType\":11,\"health\":3e30,\"isLeftCharacter\":true}", "out of range"},
      {"NaNWord", "{\"messageType\":11,\"health\":NaN,\"isLeftCharacter\":true}", ""},
      {"AimNotFinite", "{\"messageType\":6,\"shootAngle\":1e400,\"shootVelocity\":3}", "out of range"},
      {"NegativeSpeed", "{\"messageType\":7,\"shootAngle\":1,\"shootVelocity\":-3}", "aim not finite"},
      {"RandomNumberOutOfRange",
       "{\"messageType\":1,\"randomNumber\":7,\"characterID\":\"a\",\"playerCountryCode\":\"BY\","
       "\"playerNickname\":\"x\"}",
       "random number"},
      {"LongNickname",
       "{\"messageType\":1,\"randomNumber\":0.5,\"characterID\":\"a\",\"playerCountryCode\":\"BY\","
       "\"playerNickname\":\"" +
           std::string(25, 'n') + "\"}",
       "nickname"},
      {"ControlInNickname",
       "{\"messageType\":1,\"randomNumber\":0.5,\"characterID\":\"a\",\"playerCountryCode\":\"BY\","
       "\"playerNickname\":\"a\\u0007b\"}",
       "nickname"},
      {"BrokenUtf8Nickname",
       "{\"messageType\":1,\"randomNumber\":0.5,\"characterID\":\"a\",\"playerCountryCode\":\"BY\","
       "\"playerNickname\":\"a\xC3\"}",
       ""},
      {"PathInCharacterId",
       "{\"messageType\":1,\"randomNumber\":0.5,\"characterID\":\"../../"
       "prefs\",\"playerCountryCode\":\"BY\",\"playerNickname\":\"x\"}",
       "character id"},
      {"UnknownLocation",
       "{\"messageType\":2,\"levelSettings\":{\"locationType\":1,\"floorHeights\":[{\"x\":0,\"y\":0}],"
       "\"leftCharacterXPosition\":-2000,\"rightCharacterXPosition\":-900}}",
       "unknown location type"},
      {"NoFloor",
       "{\"messageType\":2,\"levelSettings\":{\"locationType\":2,\"floorHeights\":[],"
       "\"leftCharacterXPosition\":-2000,\"rightCharacterXPosition\":-900}}",
       "floor profile"},
      {"HugeFloor",
       "{\"messageType\":2,\"levelSettings\":{\"locationType\":2,\"floorHeights\":[" +
           Repeat("{\"x\":1,\"y\":1}", 2049) +
           "],\"leftCharacterXPosition\":-2000,\"rightCharacterXPosition\":-900}}",
       "floor profile"},
      {"UnknownEmote", "{\"messageType\":16,\"emojiType\":9}", "unknown emote"},
      {"RagdollListsOfDifferentLengths",
       "{\"messageType\":12,\"ragdollParams\":{\"ragdollPositions\":[{\"x\":1,\"y\":1,\"z\":0}],"
       "\"ragdollRotations\":[],"
       "\"isLeftCharacter\":true},\"time\":0}",
       "different lengths"},
      {"HugeRagdoll",
       "{\"messageType\":12,\"ragdollParams\":{\"ragdollPositions\":[" +
           Repeat("{\"x\":1,\"y\":1,\"z\":0}", 65) + "],\"ragdollRotations\":[" +
           Repeat("{\"x\":1,\"y\":1,\"z\":0}", 65) + "],\"isLeftCharacter\":true},\"time\":0}",
       "too long"},
      {"NegativeColliderIndex",
       "{\"messageType\":15,\"weaponParams\":{\"weaponPosition\":{\"x\":0,\"y\":0,\"z\":0},"
       "\"weaponRotation\":{\"x\":0,"
       "\"y\":0,\"z\":0}},\"weaponColliderIndex\":-1,\"characterColliderIndex\":0,\"isDriveIntoLegs\":false,"
       "\"isLeftCharacter\":true,\"time\":0}",
       "collider index"},
      {"PickOutOfRange",
       "{\"messageType\":10,\"emissionSettings\":[{\"emissionPosition\":{\"x\":0,\"y\":0,\"z\":0},"
       "\"emissionAngle\":1,"
       "\"emissionVelocity\":2}],\"time\":0,\"trashCanEmissionObjectsNumbers\":[70]}",
       "pick out of range"},
      {"NoEmissions", "{\"messageType\":10,\"emissionSettings\":[],\"time\":0}", "emission list"},
      {"PoseNotFinite",
       "{\"messageType\":8,\"weaponParams\":{\"weaponPosition\":{\"x\":1e39,\"y\":0,\"z\":0},"
       "\"weaponRotation\":{\"x\":0,"
       "\"y\":0,\"z\":0}},\"time\":0}",
       "out of range"},
      {"TooLong", "{\"messageType\":3,\"pad\":\"" + std::string(70000, 'p') + "\"}", "message too long"},
      {"DeepNesting", "{\"messageType\":3,\"x\":" + std::string(5000, '[') + std::string(5000, ']') + "}",
       "not a message record"},
  };
  return table;
}

// Holds no state of its own. It turns each row into a separate test, so one failing row neither
// stops nor hides the others.
class HostileText : public testing::TestWithParam<Hostile> {};

// A refusal has two halves: no record comes back, and the error string is filled. Nothing here
// dereferences the result, so EXPECT is enough and a failing row reports each mismatch.
TEST_P(HostileText, IsRefusedWithItsReason) {
  std::string error;
  EXPECT_FALSE(MultiplayerMessageReader::Read(GetParam().text, error));
  EXPECT_FALSE(error.empty());
  // Matches a fragment, so the reader may add detail around it, but the wording in the table has
  // to stay in step with the reader's messages.
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Names each test after its row instead of its position, for example
// Table/HostileText.IsRefusedWithItsReason/KindZero, so inserting a row doesn't rename the others.
INSTANTIATE_TEST_SUITE_P(Table, HostileText, testing::ValuesIn(HostileTexts()),
                         [](const testing::TestParamInfo<Hostile>& info) {
                           return std::string(info.param.name);
                         });

TEST(OnlineMessages, NicknamesCountCharactersNotBytes) {
  EXPECT_TRUE(MultiplayerMessageReader::IsValidNickname(std::string(24, 'a')));
  EXPECT_FALSE(MultiplayerMessageReader::IsValidNickname(std::string(25, 'a')));
  std::string cyrillic;
  for (int i = 0; i < 24; ++i) cyrillic += "ж";
  // 24 letters of two bytes each make 48 bytes; a limit counted in bytes would refuse this name.
  EXPECT_TRUE(MultiplayerMessageReader::IsValidNickname(cyrillic));
  // This and the next text are far below 24 characters, so length cannot be the cause: the
  // encoding itself must be checked.
  EXPECT_FALSE(MultiplayerMessageReader::IsValidNickname("\xC0\xAF"));      // an overlong slash
  EXPECT_FALSE(MultiplayerMessageReader::IsValidNickname("\xED\xA0\x80"));  // a surrogate
  // The accepted form is two capital letters; lower case is refused, not converted.
  EXPECT_TRUE(MultiplayerMessageReader::IsWellFormedCountryCode("BY"));
  EXPECT_FALSE(MultiplayerMessageReader::IsWellFormedCountryCode("by"));
  EXPECT_FALSE(MultiplayerMessageReader::IsWellFormedCountryCode("BYX"));
}

}  // namespace
