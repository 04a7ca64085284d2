// The cloud-save record: a snapshot of the profile that a cloud storage would carry between
// devices. Stored as the record's typed JSON wrapped as the single root string of an MS-NRBF
// stream. Nothing on this platform writes, reads or merges it; the record and its merge are
// complete for when a storage exists.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/data/Json.h"

class CloudSaveJsonDTO {
 public:
  int coins = 0;
  int birdsKilled = 0;
  int highScoreBirdsKilled = 0;
  int fruitsSmashed = 0;
  int highscoreFruitsSmashed = 0;
  float totalDamageApplied = 0;
  int winsCount = 0;
  int losesCount = 0;
  int matchesCountVsHuman = 0;
  int matchesCount = 0;
  std::string totalGameTime;  // span text "[-][d.]hh:mm:ss[.fffffff]"
  int openedChestsCount = 0;
  int freeChestsOpened = 0;
  int unlockedGameTypes = 0;
  std::string lastCharacterKey;
  bool doubleCoinsKey = false;
  int videosWatched = 0;
  int tournamentEasyWin = 0;
  int tournamentMediumWin = 0;
  int tournamentHardWin = 0;
  int charactersBoughtOnBucks = 0;
  int giftsOpened = 0;
  int spentBucks = 0;
  int64_t defeatedCharacters = 0;
  int ratePending = 0;                          // never set
  std::vector<std::string> unlockedCharacters;  // product ids
  bool isVSCompTutorialFinished = false;
  bool isVSHumanTutorialFinished = false;
  bool isAppleGameTutorialFinished = false;
  std::vector<int> unlockedActivations;  // TutorialType values
  int64_t lastDailyGift = 0;             // 64-bit date encoding

  // Filled from the local profile.
  CloudSaveJsonDTO();
  struct Blank {};
  explicit CloudSaveJsonDTO(Blank) {}

  std::string ToString() const;
  // Nothing (logged) when the stream cannot be written.
  std::optional<std::vector<uint8_t>> ToBytes() const;
  // The record in the bytes over the local profile's values; nothing for anything that is not
  // such a stream. Never touches the profile.
  static std::optional<CloudSaveJsonDTO> FromBytes(std::span<const uint8_t> bytes);
  static bool TryFromBytes(std::optional<CloudSaveJsonDTO>& record, std::span<const uint8_t> bytes);

  // Merges the record into the local profile through the profile's setters.
  void Save() const;

  static const JsonRecordInfo& JsonDescription();
};
