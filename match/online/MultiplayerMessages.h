// The records the two devices of an online match exchange, one JSON object each (the typed JSON of
// foundation/data: fields by name in declaration order, enumerations as integers), and the reader
// that turns a received text into a checked record. Every field a peer sends is checked here
// before anything applies it: kind, finite numbers, list sizes, text lengths and characters,
// enumerations the game knows. What depends on the match (state, role, turn, the fighters' body
// counts) is checked by the manager and the match controller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "combat/weapon/EmissionSettings.h"
#include "combat/weapon/WeaponParams.h"
#include "engine/core/Math.h"
#include "foundation/data/Json.h"
#include "match/FloorSettings.h"
#include "match/LocationType.h"
#include "match/online/EmojiType.h"

enum class MultiplayerMessageType : int32_t {
  None = 0,
  MainPlayerIdentifier = 1,
  LevelSettings = 2,
  ReadyToStart = 3,
  CreateMatch = 4,
  SwitchCharacter = 5,
  WeaponAiming = 6,
  WeaponShoot = 7,
  WeaponActivation = 8,
  RestoreRagdoll = 9,
  EmissionSettings = 10,
  Health = 11,
  RagdollTransform = 12,
  ApplyRagdoll = 13,
  WeaponParams = 14,
  WeaponCollideCharacter = 15,
  Emoji = 16,
  PlayerAcceptedInvite = 17,
  SwitchCharacterApprove = 18,
  TurnTimeExceeded = 19,
  WeaponCollideGround = 20,
};
inline constexpr int kMultiplayerMessageKinds = 21;  // 0 to 20

const JsonRecordInfo& JsonDescriptionFor(const WeaponParams*);
const JsonRecordInfo& JsonDescriptionFor(const EmissionSettings*);

// One side of the match as the other device learns it.
struct LocalPlayerSettings {
  std::string characterID;  // the character's catalogue product id
  bool isMainPlayer = false;
  std::string countryCode;
  std::string nickname;
};

// The battlefield the main player generated: both devices build the same one.
struct MultiplayerLevelSettings {
  LocationType locationType = LocationType::None;
  std::vector<engine::Vector2> floorHeights;
  float leftCharacterXPosition = 0;
  float rightCharacterXPosition = 0;
  // The terrain settings the profile was made with: the other side builds it with the same ones
  // (its own progress may choose others). Absent from an older sender.
  std::optional<FloorSettings> floorSettings;
  static const JsonRecordInfo& JsonDescription();
};

struct RagdollParams {
  std::vector<engine::Vector3> ragdollPositions;
  std::vector<engine::Vector3> ragdollRotations;  // Euler degrees, same order
  bool isLeftCharacter = false;
  static const JsonRecordInfo& JsonDescription();
};

// Kinds 3, 4, 17, 18 and 19 carry nothing else.
struct MultiplayerMessage {
  MultiplayerMessageType messageType = MultiplayerMessageType::None;
  static const JsonRecordInfo& JsonDescription();
};

struct MultiplayerMessageMainPlayerIdentifier {
  MultiplayerMessageType messageType = MultiplayerMessageType::MainPlayerIdentifier;
  float randomNumber = 0;
  std::string characterID;
  std::string playerCountryCode;
  std::string playerNickname;
  static const JsonRecordInfo& JsonDescription();
};

struct MultiplayerMessageLevelSettings {
  MultiplayerMessageType messageType = MultiplayerMessageType::LevelSettings;
  MultiplayerLevelSettings levelSettings;
  static const JsonRecordInfo& JsonDescription();
};

// Kinds 6 (aiming) and 7 (shoot).
struct MultiplayerMessageShootSettings {
  MultiplayerMessageType messageType = MultiplayerMessageType::WeaponAiming;
  float shootAngle = 0;  // degrees
  float shootVelocity = 0;
  static const JsonRecordInfo& JsonDescription();
};

struct MultiplayerMessageHealth {
  MultiplayerMessageType messageType = MultiplayerMessageType::Health;
  float health = 0;
  bool isLeftCharacter = false;
  static const JsonRecordInfo& JsonDescription();
};

struct MultiplayerMessageEmoji {
  MultiplayerMessageType messageType = MultiplayerMessageType::Emoji;
  EmojiType emojiType = EmojiType::Bye;
  static const JsonRecordInfo& JsonDescription();
};

struct MultiplayerMessageRagdollRestore {
  MultiplayerMessageType messageType = MultiplayerMessageType::RestoreRagdoll;
  float restoreXPosition = 0;
  bool isLeftCharacter = false;
  float time = 0;
  static const JsonRecordInfo& JsonDescription();
};

struct MultiplayerMessageRagdollTransform {
  MultiplayerMessageType messageType = MultiplayerMessageType::RagdollTransform;
  RagdollParams ragdollParams;
  float time = 0;
  static const JsonRecordInfo& JsonDescription();
};

struct MultiplayerMessageEmissionSettings {
  MultiplayerMessageType messageType = MultiplayerMessageType::EmissionSettings;
  std::vector<EmissionSettings> emissionSettings;
  float time = 0;
  std::optional<std::vector<int>> trashCanEmissionObjectsNumbers;  // the trash can's picks only
  static const JsonRecordInfo& JsonDescription();
};

// Kinds 8 (tap activation) and 14.
struct MultiplayerMessageWeaponParams {
  MultiplayerMessageType messageType = MultiplayerMessageType::WeaponParams;
  WeaponParams weaponParams;
  float time = 0;
  static const JsonRecordInfo& JsonDescription();
};

struct MultiplayerMessageRagdollApply {
  MultiplayerMessageType messageType = MultiplayerMessageType::ApplyRagdoll;
  bool isLeftCharacter = false;
  float time = 0;
  static const JsonRecordInfo& JsonDescription();
};

struct MultiplayerMessageWeaponCollideCharacter {
  MultiplayerMessageType messageType = MultiplayerMessageType::WeaponCollideCharacter;
  WeaponParams weaponParams;
  int weaponColliderIndex = 0;
  int characterColliderIndex = 0;
  bool isDriveIntoLegs = false;
  bool isLeftCharacter = false;
  float time = 0;
  static const JsonRecordInfo& JsonDescription();
};

struct MultiplayerMessageSwitchCharacter {
  MultiplayerMessageType messageType = MultiplayerMessageType::SwitchCharacter;
  float time = 0;
  static const JsonRecordInfo& JsonDescription();
};

struct MultiplayerMessageWeaponCollideGround {
  MultiplayerMessageType messageType = MultiplayerMessageType::WeaponCollideGround;
  WeaponParams weaponParams;
  float time = 0;
  static const JsonRecordInfo& JsonDescription();
};

using AnyMultiplayerMessage =
    std::variant<MultiplayerMessage, MultiplayerMessageMainPlayerIdentifier, MultiplayerMessageLevelSettings,
                 MultiplayerMessageShootSettings, MultiplayerMessageHealth, MultiplayerMessageEmoji,
                 MultiplayerMessageRagdollRestore, MultiplayerMessageRagdollTransform,
                 MultiplayerMessageEmissionSettings, MultiplayerMessageWeaponParams,
                 MultiplayerMessageRagdollApply, MultiplayerMessageWeaponCollideCharacter,
                 MultiplayerMessageSwitchCharacter, MultiplayerMessageWeaponCollideGround>;

MultiplayerMessageType KindOf(const AnyMultiplayerMessage& message);

// The limits a received message must keep: beyond them it is dropped.
struct MultiplayerMessageLimits {
  static constexpr size_t kMaxTextBytes = 64 * 1024;
  static constexpr size_t kMaxFloorHeights = 2048;
  static constexpr size_t kMaxRagdollBodies = 64;
  static constexpr size_t kMaxEmissions = 64;
  static constexpr int kMaxColliderIndex = 255;
  static constexpr size_t kMaxNicknameCharacters = 24;
  static constexpr size_t kMaxCharacterIdBytes = 64;
  static constexpr float kMaxCoordinate = 1e6f;  // positions, angles, speeds, health
};

class MultiplayerMessageWriter {
 public:
  template <class T>
  static std::string Write(const T& record) {
    return Json::Serialize(record);
  }
  static std::string Write(const AnyMultiplayerMessage& message);
};

class MultiplayerMessageReader {
 public:
  // The checked record of the text; none, with the reason in `error`, for a text that is too
  // long, no JSON, of a kind outside 1 to 20, or whose fields break the limits.
  static std::optional<AnyMultiplayerMessage> Read(std::string_view text, std::string& error);
  // Whether the nickname can be shown: valid UTF-8, no control characters, at most the limit.
  static bool IsValidNickname(std::string_view nickname);
  // Two capital letters.
  static bool IsWellFormedCountryCode(std::string_view code);
  static bool IsValidCharacterId(std::string_view id);
};
