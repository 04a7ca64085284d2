/*
 * Turns message text into one typed, checked record or a reason for refusing it, and turns records
 * back into text. Reading narrows step by step: the length, the JSON tree, a walk over its
 * numbers, the kind alone, the record for that kind, and last the Check overload for that record's
 * type. The field tables in the middle name the JSON keys of each record. The only state kept
 * between calls is those tables, each built on its first use. Whether a message fits the match or
 * its sender is not judged here, only its form and ranges.
 */
#include "match/online/MultiplayerMessages.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

using Limits = MultiplayerMessageLimits;

// The bound is inclusive and applies to both signs. The vector and weapon overloads below reduce
// to this test on each component, so one bad component refuses the whole value.
bool Finite(float v) { return std::isfinite(v) && std::fabs(v) <= Limits::kMaxCoordinate; }
bool Finite(engine::Vector2 v) { return Finite(v.x) && Finite(v.y); }
bool Finite(engine::Vector3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
bool Finite(const WeaponParams& p) { return Finite(p.weaponPosition) && Finite(p.weaponRotation); }

// An enum read from a number can hold a value that no enumerator has, so the list decides. A new
// location must also be in kAllLocationTypes, or level settings naming it are refused.
bool KnownLocation(LocationType type) {
  return std::find(kAllLocationTypes.begin(), kAllLocationTypes.end(), type) != kAllLocationTypes.end();
}

// Both ends are inclusive: 0 and kMaxColliderIndex pass, -1 does not. This bounds the number only;
// whether the weapon or character has a collider at that index is not known here.
bool ColliderIndex(int index) { return index >= 0 && index <= Limits::kMaxColliderIndex; }

// Reads the text as the record and checks it; the reason of a refusal in `error`.
template <class T>
std::optional<AnyMultiplayerMessage> ReadAs(std::string_view text, MultiplayerMessageType kind,
                                            std::string& error) {
  T record;
  // The whole text is read a second time, now with the full record's field table; the first pass
  // in Read took only the kind.
  if (!Json::Deserialize(text, record)) {
    error = "the text does not read as its kind's record";
    return std::nullopt;
  }
  // The kind that chose this record type is stamped on it, so the record and the switch in Read
  // cannot disagree. It matters where two kinds share one type, as aiming and shooting do.
  record.messageType = kind;
  return AnyMultiplayerMessage(std::move(record));
}

// The checks of each record's fields; an empty text when it passes.
std::string Check(const MultiplayerMessage&) { return {}; }
std::string Check(const MultiplayerMessageMainPlayerIdentifier& m) {
  // The range is tighter than the general limit and includes both ends. The isfinite test has to
  // be there: NaN is neither below 0 nor above 1, so the two comparisons alone would let it pass.
  if (!std::isfinite(m.randomNumber) || m.randomNumber < 0 || m.randomNumber > 1)
    return "random number outside [0, 1]";
  if (!MultiplayerMessageReader::IsValidCharacterId(m.characterID)) return "malformed character id";
  if (!MultiplayerMessageReader::IsValidNickname(m.playerNickname))
    return "nickname too long or not printable";
  // Only the length is limited here, so "ABC" or "us" does not cost the player the whole
  // identifier message. The two-capitals form is a separate question, answered by
  // IsWellFormedCountryCode.
  if (m.playerCountryCode.size() > 8) return "country code too long";
  return {};
}
std::string Check(const MultiplayerMessageLevelSettings& m) {
  const MultiplayerLevelSettings& s = m.levelSettings;
  if (!KnownLocation(s.locationType)) return "unknown location type";
  // The size is tested before the walk over the points, so an overlong profile is refused without
  // visiting them. An empty one is refused too: all_of would accept it, since it has no bad point.
  if (s.floorHeights.empty() || s.floorHeights.size() > Limits::kMaxFloorHeights)
    return "floor profile empty or too long";
  // The lambda is needed because Finite is an overload set and cannot be passed by name as the
  // predicate; its parameter type picks the Vector2 version.
  if (!std::all_of(s.floorHeights.begin(), s.floorHeights.end(), [](engine::Vector2 v) { return Finite(v); }))
    return "floor profile not finite";
  if (!Finite(s.leftCharacterXPosition) || !Finite(s.rightCharacterXPosition)) return "positions not finite";
  return {};
}
std::string Check(const MultiplayerMessageShootSettings& m) {
  // The angle may have either sign, while the velocity may be 0 but not negative. All three
  // failures share one text, so a velocity of -1 is also reported as "aim not finite".
  return Finite(m.shootAngle) && Finite(m.shootVelocity) && m.shootVelocity >= 0 ? "" : "aim not finite";
}
std::string Check(const MultiplayerMessageHealth& m) { return Finite(m.health) ? "" : "health not finite"; }
std::string Check(const MultiplayerMessageEmoji& m) {
  // Compared as a number because the enum may hold a value without an enumerator. 0 to 3 pass and
  // 4 is refused, so a new emote needs this upper bound raised as well.
  const auto v = static_cast<int32_t>(m.emojiType);
  return v >= 0 && v <= 3 ? "" : "unknown emote";
}
std::string Check(const MultiplayerMessageRagdollRestore& m) {
  return Finite(m.restoreXPosition) ? "" : "restore x not finite";
}
std::string Check(const MultiplayerMessageRagdollTransform& m) {
  const RagdollParams& p = m.ragdollParams;
  // Equal lengths are a precondition of the loop below, which uses one index for both lists. Two
  // empty lists pass.
  if (p.ragdollPositions.size() > Limits::kMaxRagdollBodies ||
      p.ragdollPositions.size() != p.ragdollRotations.size())
    return "ragdoll lists too long or of different lengths";
  for (size_t i = 0; i < p.ragdollPositions.size(); ++i)
    if (!Finite(p.ragdollPositions[i]) || !Finite(p.ragdollRotations[i])) return "ragdoll pose not finite";
  return {};
}
std::string Check(const MultiplayerMessageEmissionSettings& m) {
  // At least one emission is required, unlike the ragdoll lists, which may both be empty.
  if (m.emissionSettings.empty() || m.emissionSettings.size() > Limits::kMaxEmissions)
    return "emission list empty or too long";
  for (const EmissionSettings& e : m.emissionSettings)
    if (!Finite(e.emissionPosition) || !Finite(e.emissionAngle) || !Finite(e.emissionVelocity))
      return "emission not finite";
  // The picks are optional: a message without them passes. When present there must be exactly one
  // per emission, so 3 emissions with 2 picks are refused.
  if (const auto& picks = m.trashCanEmissionObjectsNumbers) {
    if (picks->size() != m.emissionSettings.size()) return "picks and emissions of different lengths";
    // A pick runs from 0 to kMaxEmissions - 1. The limit is cast to int so that the comparison
    // stays signed.
    for (int pick : *picks)
      if (pick < 0 || pick >= static_cast<int>(Limits::kMaxEmissions)) return "pick out of range";
  }
  return {};
}
std::string Check(const MultiplayerMessageWeaponParams& m) {
  return Finite(m.weaponParams) ? "" : "weapon pose not finite";
}
// A flag and a time have no range of their own to test; the time has already gone through
// NumbersWithinLimits like every other number in the tree walk.
std::string Check(const MultiplayerMessageRagdollApply&) { return {}; }
std::string Check(const MultiplayerMessageWeaponCollideCharacter& m) {
  if (!Finite(m.weaponParams)) return "weapon pose not finite";
  // Both indices must pass, and the shared text does not say which one failed.
  if (!ColliderIndex(m.weaponColliderIndex) || !ColliderIndex(m.characterColliderIndex))
    return "collider index out of range";
  return {};
}
std::string Check(const MultiplayerMessageSwitchCharacter&) { return {}; }
std::string Check(const MultiplayerMessageWeaponCollideGround& m) {
  return Finite(m.weaponParams) ? "" : "weapon pose not finite";
}

// Every number of the text is a plain finite number within the limit: the typed reader would
// take a word it cannot read as 0, and a message must not change meaning that way.
bool NumbersWithinLimits(const JsonNode& node, int depth) {
  // Bounds the recursion on deeply nested text. The root is depth 0, so depth 64 is still read and
  // 65 is refused. The caller then reports it with the same text as a bad number.
  if (depth > 64) return false;
  if (node.kind == JsonNode::Kind::Number) {
    double value = 0;
    const char* end = node.text.data() + node.text.size();
    // Parsing works on the number's original characters, before any typed reader has converted
    // them. It does not depend on the locale.
    const auto [ptr, ec] = std::from_chars(node.text.data(), end, value);
    // Each condition catches a different case. "1e999" gives a range error in ec; "12abc" stops
    // after 12, so ptr is not at the end; "inf" and "nan" are spellings from_chars accepts, and
    // isfinite refuses them.
    return ec == std::errc{} && ptr == end && std::isfinite(value) &&
           std::fabs(value) <= Limits::kMaxCoordinate;
  }
  // A node without items, such as a string, passes here because all_of is true for an empty list.
  // One bad number anywhere below fails the whole message.
  return std::all_of(node.items.begin(), node.items.end(),
                     [depth](const JsonNode& item) { return NumbersWithinLimits(item, depth + 1); });
}

// How many bytes the UTF-8 sequence starting with `lead` takes; 0 when it cannot start one.
int SequenceLength(unsigned char lead) {
  // The gaps are deliberate parts of UTF-8: 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1
  // could only start an overlong form, and 0xF5 and above would lie past U+10FFFF. All of them
  // give 0.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

// The pointer parameter is unnamed and never read; its type alone selects the overload. The static
// is built on the first call and the same object is returned from then on, so callers may keep the
// reference.
const JsonRecordInfo& JsonDescriptionFor(const WeaponParams*) {
  static const JsonRecordInfo info = JsonRecord<WeaponParams>("WeaponParams")
                                         .Field("weaponPosition", &WeaponParams::weaponPosition)
                                         .Field("weaponRotation", &WeaponParams::weaponRotation)
                                         .Build();
  return info;
}

const JsonRecordInfo& JsonDescriptionFor(const EmissionSettings*) {
  static const JsonRecordInfo info = JsonRecord<EmissionSettings>("EmissionSettings")
                                         .Field("emissionPosition", &EmissionSettings::emissionPosition)
                                         .Field("emissionAngle", &EmissionSettings::emissionAngle)
                                         .Field("emissionVelocity", &EmissionSettings::emissionVelocity)
                                         .Build();
  return info;
}

// The record is named "LevelSettings", without the prefix of the C++ type. It travels nested
// inside the level settings message and has no messageType of its own.
const JsonRecordInfo& MultiplayerLevelSettings::JsonDescription() {
  using S = MultiplayerLevelSettings;
  static const JsonRecordInfo info = JsonRecord<S>("LevelSettings")
                                         .Field("locationType", &S::locationType)
                                         .Field("floorHeights", &S::floorHeights)
                                         .Field("leftCharacterXPosition", &S::leftCharacterXPosition)
                                         .Field("rightCharacterXPosition", &S::rightCharacterXPosition)
                                         .Field("floorSettings", &S::floorSettings)
                                         .Build();
  return info;
}

// Positions and rotations are two parallel lists, matched by index. Check refuses a message in
// which their lengths differ.
const JsonRecordInfo& RagdollParams::JsonDescription() {
  static const JsonRecordInfo info = JsonRecord<RagdollParams>("RagdollParams")
                                         .Field("ragdollPositions", &RagdollParams::ragdollPositions)
                                         .Field("ragdollRotations", &RagdollParams::ragdollRotations)
                                         .Field("isLeftCharacter", &RagdollParams::isLeftCharacter)
                                         .Build();
  return info;
}

// The kind alone. Read puts every text through this table first, whatever its kind, so the key
// "messageType" must be the same in all message records.
const JsonRecordInfo& MultiplayerMessage::JsonDescription() {
  static const JsonRecordInfo info = JsonRecord<MultiplayerMessage>("MultiplayerMessage")
                                         .Field("messageType", &MultiplayerMessage::messageType)
                                         .Build();
  return info;
}

// The messageType is listed again here and in each message table below. Without it the written
// text would carry no kind, and the receiver could not choose a record for it.
const JsonRecordInfo& MultiplayerMessageMainPlayerIdentifier::JsonDescription() {
  using M = MultiplayerMessageMainPlayerIdentifier;
  static const JsonRecordInfo info = JsonRecord<M>("MultiplayerMessageMainPlayerIdentifier")
                                         .Field("messageType", &M::messageType)
                                         .Field("randomNumber", &M::randomNumber)
                                         .Field("characterID", &M::characterID)
                                         .Field("playerCountryCode", &M::playerCountryCode)
                                         .Field("playerNickname", &M::playerNickname)
                                         .Build();
  return info;
}

const JsonRecordInfo& MultiplayerMessageLevelSettings::JsonDescription() {
  using M = MultiplayerMessageLevelSettings;
  static const JsonRecordInfo info = JsonRecord<M>("MultiplayerMessageLevelSettings")
                                         .Field("messageType", &M::messageType)
                                         .Field("levelSettings", &M::levelSettings)
                                         .Build();
  return info;
}

// Shared by WeaponAiming and WeaponShoot, which differ only in messageType.
const JsonRecordInfo& MultiplayerMessageShootSettings::JsonDescription() {
  using M = MultiplayerMessageShootSettings;
  static const JsonRecordInfo info = JsonRecord<M>("MultiplayerMessageShootSettings")
                                         .Field("messageType", &M::messageType)
                                         .Field("shootAngle", &M::shootAngle)
                                         .Field("shootVelocity", &M::shootVelocity)
                                         .Build();
  return info;
}

const JsonRecordInfo& MultiplayerMessageHealth::JsonDescription() {
  using M = MultiplayerMessageHealth;
  static const JsonRecordInfo info = JsonRecord<M>("MultiplayerMessageHealth")
                                         .Field("messageType", &M::messageType)
                                         .Field("health", &M::health)
                                         .Field("isLeftCharacter", &M::isLeftCharacter)
                                         .Build();
  return info;
}

const JsonRecordInfo& MultiplayerMessageEmoji::JsonDescription() {
  using M = MultiplayerMessageEmoji;
  static const JsonRecordInfo info = JsonRecord<M>("MultiplayerMessageEmoji")
                                         .Field("messageType", &M::messageType)
                                         .Field("emojiType", &M::emojiType)
                                         .Build();
  return info;
}

const JsonRecordInfo& MultiplayerMessageRagdollRestore::JsonDescription() {
  using M = MultiplayerMessageRagdollRestore;
  static const JsonRecordInfo info = JsonRecord<M>("MultiplayerMessageRagdollRestore")
                                         .Field("messageType", &M::messageType)
                                         .Field("restoreXPosition", &M::restoreXPosition)
                                         .Field("isLeftCharacter", &M::isLeftCharacter)
                                         .Field("time", &M::time)
                                         .Build();
  return info;
}

const JsonRecordInfo& MultiplayerMessageRagdollTransform::JsonDescription() {
  using M = MultiplayerMessageRagdollTransform;
  static const JsonRecordInfo info = JsonRecord<M>("MultiplayerMessageRagdollTransform")
                                         .Field("messageType", &M::messageType)
                                         .Field("ragdollParams", &M::ragdollParams)
                                         .Field("time", &M::time)
                                         .Build();
  return info;
}

// trashCanEmissionObjectsNumbers may be absent. Check compares its length with emissionSettings
// only when it is there.
const JsonRecordInfo& MultiplayerMessageEmissionSettings::JsonDescription() {
  using M = MultiplayerMessageEmissionSettings;
  static const JsonRecordInfo info =
      JsonRecord<M>("MultiplayerMessageEmissionSettings")
          .Field("messageType", &M::messageType)
          .Field("emissionSettings", &M::emissionSettings)
          .Field("time", &M::time)
          .Field("trashCanEmissionObjectsNumbers", &M::trashCanEmissionObjectsNumbers)
          .Build();
  return info;
}

// Shared by WeaponActivation and WeaponParams; the receiver tells them apart by messageType, not
// by the record's type.
const JsonRecordInfo& MultiplayerMessageWeaponParams::JsonDescription() {
  using M = MultiplayerMessageWeaponParams;
  static const JsonRecordInfo info = JsonRecord<M>("MultiplayerMessageWeaponParams")
                                         .Field("messageType", &M::messageType)
                                         .Field("weaponParams", &M::weaponParams)
                                         .Field("time", &M::time)
                                         .Build();
  return info;
}

const JsonRecordInfo& MultiplayerMessageRagdollApply::JsonDescription() {
  using M = MultiplayerMessageRagdollApply;
  static const JsonRecordInfo info = JsonRecord<M>("MultiplayerMessageRagdollApply")
                                         .Field("messageType", &M::messageType)
                                         .Field("isLeftCharacter", &M::isLeftCharacter)
                                         .Field("time", &M::time)
                                         .Build();
  return info;
}

// Carries both collider indices along with the weapon's pose; Check bounds each index by
// kMaxColliderIndex.
const JsonRecordInfo& MultiplayerMessageWeaponCollideCharacter::JsonDescription() {
  using M = MultiplayerMessageWeaponCollideCharacter;
  static const JsonRecordInfo info = JsonRecord<M>("MultiplayerMessageWeaponCollideCharacter")
                                         .Field("messageType", &M::messageType)
                                         .Field("weaponParams", &M::weaponParams)
                                         .Field("weaponColliderIndex", &M::weaponColliderIndex)
                                         .Field("characterColliderIndex", &M::characterColliderIndex)
                                         .Field("isDriveIntoLegs", &M::isDriveIntoLegs)
                                         .Field("isLeftCharacter", &M::isLeftCharacter)
                                         .Field("time", &M::time)
                                         .Build();
  return info;
}

const JsonRecordInfo& MultiplayerMessageSwitchCharacter::JsonDescription() {
  using M = MultiplayerMessageSwitchCharacter;
  static const JsonRecordInfo info = JsonRecord<M>("MultiplayerMessageSwitchCharacter")
                                         .Field("messageType", &M::messageType)
                                         .Field("time", &M::time)
                                         .Build();
  return info;
}

// Lists the same fields as the weapon params record but is a type of its own, so the variant and
// the Check overloads keep the two apart.
const JsonRecordInfo& MultiplayerMessageWeaponCollideGround::JsonDescription() {
  using M = MultiplayerMessageWeaponCollideGround;
  static const JsonRecordInfo info = JsonRecord<M>("MultiplayerMessageWeaponCollideGround")
                                         .Field("messageType", &M::messageType)
                                         .Field("weaponParams", &M::weaponParams)
                                         .Field("time", &M::time)
                                         .Build();
  return info;
}

// The variant's alternative is not enough to know the kind, because some record types serve
// several kinds. The stored messageType is the answer, so whoever builds a record must set it.
MultiplayerMessageType KindOf(const AnyMultiplayerMessage& message) {
  return std::visit([](const auto& m) { return m.messageType; }, message);
}

// The visit hands Serialize the concrete record type, so all its fields are written and not just
// the kind. Nothing is checked on this side: a record outside the limits is written as it is, and
// Read refuses it on arrival.
std::string MultiplayerMessageWriter::Write(const AnyMultiplayerMessage& message) {
  return std::visit([](const auto& m) { return Json::Serialize(m); }, message);
}

// Gives either a record and an empty error, or nullopt and a reason. The order of the steps
// matters, since each relies on the one before it.
std::optional<AnyMultiplayerMessage> MultiplayerMessageReader::Read(std::string_view text,
                                                                    std::string& error) {
  error.clear();
  // Tested before parsing, so the work spent on a message is bounded by its length. A text of
  // exactly kMaxTextBytes is still read.
  if (text.size() > Limits::kMaxTextBytes) {
    error = "message too long";
    return std::nullopt;
  }
  const std::optional<JsonNode> root = JSONParser::Parse(text);
  // Valid JSON is not enough: a list, a string or a bare number at the root is refused too.
  if (!root || root->kind != JsonNode::Kind::Object) {
    error = "not a message record";
    return std::nullopt;
  }
  // Must come before the typed reads below, because after them a word turned into 0 looks the same
  // as a real 0.
  if (!NumbersWithinLimits(*root, 0)) {
    error = "a number that is not finite or out of range";
    return std::nullopt;
  }
  // Only the kind is read at this point, since it decides which record type the full text is read
  // into.
  MultiplayerMessage base;
  if (!Json::Deserialize(text, base)) {
    error = "not a message record";
    return std::nullopt;
  }
  using K = MultiplayerMessageType;
  std::optional<AnyMultiplayerMessage> read;
  switch (base.messageType) {
    // These five kinds carry nothing but their type, so the record already read is the whole
    // message and no second read is needed.
    case K::ReadyToStart:
    case K::CreateMatch:
    case K::PlayerAcceptedInvite:
    case K::SwitchCharacterApprove:
    case K::TurnTimeExceeded:
      read = AnyMultiplayerMessage(base);
      break;
    case K::MainPlayerIdentifier:
      read = ReadAs<MultiplayerMessageMainPlayerIdentifier>(text, base.messageType, error);
      break;
    case K::LevelSettings:
      read = ReadAs<MultiplayerMessageLevelSettings>(text, base.messageType, error);
      break;
    // Both kinds use the same record; ReadAs keeps the actual kind in it, so an aim does not turn
    // into a shot.
    case K::WeaponAiming:
    case K::WeaponShoot:
      read = ReadAs<MultiplayerMessageShootSettings>(text, base.messageType, error);
      break;
    case K::Health:
      read = ReadAs<MultiplayerMessageHealth>(text, base.messageType, error);
      break;
    case K::Emoji:
      read = ReadAs<MultiplayerMessageEmoji>(text, base.messageType, error);
      break;
    case K::RestoreRagdoll:
      read = ReadAs<MultiplayerMessageRagdollRestore>(text, base.messageType, error);
      break;
    case K::RagdollTransform:
      read = ReadAs<MultiplayerMessageRagdollTransform>(text, base.messageType, error);
      break;
    case K::EmissionSettings:
      read = ReadAs<MultiplayerMessageEmissionSettings>(text, base.messageType, error);
      break;
    case K::WeaponActivation:
    case K::WeaponParams:
      read = ReadAs<MultiplayerMessageWeaponParams>(text, base.messageType, error);
      break;
    case K::ApplyRagdoll:
      read = ReadAs<MultiplayerMessageRagdollApply>(text, base.messageType, error);
      break;
    case K::WeaponCollideCharacter:
      read = ReadAs<MultiplayerMessageWeaponCollideCharacter>(text, base.messageType, error);
      break;
    case K::SwitchCharacter:
      read = ReadAs<MultiplayerMessageSwitchCharacter>(text, base.messageType, error);
      break;
    case K::WeaponCollideGround:
      read = ReadAs<MultiplayerMessageWeaponCollideGround>(text, base.messageType, error);
      break;
    // Also reached by a number that matches no enumerator. A new kind needs a case above,
    // otherwise its messages end here as unknown, with the number in the reason.
    default:
      error = "unknown message kind " + std::to_string(static_cast<int32_t>(base.messageType));
      return std::nullopt;
  }
  // Empty only when ReadAs failed, and it has already put its reason in error.
  if (!read) return std::nullopt;
  // The visit picks the Check overload by the record's type. A passing check returns an empty
  // text, which also leaves error empty for the caller.
  error = std::visit([](const auto& m) { return Check(m); }, *read);
  if (!error.empty()) return std::nullopt;
  return read;
}

// Decodes the UTF-8 by hand and refuses the name at the first bad sequence. The limit counts code
// points, not bytes, so accented letters do not shorten the allowed name. An empty nickname
// passes.
bool MultiplayerMessageReader::IsValidNickname(std::string_view nickname) {
  size_t characters = 0;
  for (size_t i = 0; i < nickname.size();) {
    const auto lead = static_cast<unsigned char>(nickname[i]);
    const int length = SequenceLength(lead);
    // Keeps the loop below inside the text: E2 82 at the end of a name announces three bytes with
    // only two left and is refused.
    if (length == 0 || i + static_cast<size_t>(length) > nickname.size()) return false;
    // Strips the length marker from the lead byte: the mask is 0x1F for two bytes, 0x0F for three
    // and 0x07 for four. For C3 A9 the lead gives 3, and the next byte makes it (3 << 6) | 0x29 =
    // 0xE9.
    uint32_t code = length == 1 ? lead : lead & (0xFFu >> (length + 1));
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(nickname[i + static_cast<size_t>(k)]);
      // A continuation byte must have the form 10xxxxxx; the line below then adds its low six bits
      // to the code.
      if ((next & 0xC0u) != 0x80u) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and control characters (C0, DEL, C1) are refused.
    static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // kLeast is indexed by the sequence length, 1 to 4, and its entry 0 is never used. E0 80 AF
    // decodes to 0x2F, below the 0x800 that three bytes must reach, so it is refused; ED A0 80
    // gives 0xD800, a surrogate.
    if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return false;
    // Steps over the whole sequence, so the next pass starts on a lead byte. The length is at
    // least 1 here, so the loop always ends.
    i += static_cast<size_t>(length);
    // Counts first and then compares: exactly kMaxNicknameCharacters pass and one more is refused.
    if (++characters > MultiplayerMessageLimits::kMaxNicknameCharacters) return false;
  }
  return true;
}

// Judges the form only: "US" passes, "us" and "USA" do not, and two capitals that belong to no
// country do. The size test comes first because the indexing after it needs two characters.
bool MultiplayerMessageReader::IsWellFormedCountryCode(std::string_view code) {
  return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

bool MultiplayerMessageReader::IsValidCharacterId(std::string_view id) {
  // Unlike a nickname, an id may not be empty. The limit is in bytes, which here equals characters
  // because only ASCII is allowed below.
  if (id.empty() || id.size() > MultiplayerMessageLimits::kMaxCharacterIdBytes) return false;
  // The ranges are spelled out, so the result does not depend on the locale. Bytes of non-ASCII
  // letters match none of them. "hero_02" passes, while "a/b" and "a b" are refused.
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
  });
}
