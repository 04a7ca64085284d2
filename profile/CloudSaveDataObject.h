// The older cloud-save record (GameCenterManager::CloudSaveDataObject): 25 fields, kept as an
// MS-NRBF class record with its members by name. Read only to convert saves of older builds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

class CloudSaveDataObject {
 public:
  static constexpr std::string_view kClassName = "GameCenterManager+CloudSaveDataObject";
  static constexpr std::string_view kLibraryName =
      "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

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
  engine::TimeSpan totalGameTime;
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
  int ratePending = 0;

  // Filled from the local profile (ratePending stays 0).
  CloudSaveDataObject();
  struct Blank {};
  explicit CloudSaveDataObject(Blank) {}

  std::optional<std::vector<uint8_t>> ToBytes() const;
  // Nothing unless the stream's root is this record with all its members of their types; `error`
  // receives why.
  static std::optional<CloudSaveDataObject> FromBytes(std::span<const uint8_t> bytes,
                                                      std::string* error = nullptr);
  // Merges the counters into the local profile.
  void Save() const;
  // The values of the first 24 fields, ", " between them.
  std::string ToString() const;
};
