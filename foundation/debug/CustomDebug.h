// The grouped debug logger. Its log calls write nothing by design: reports routed through it are
// silent in every build. Diagnostics a developer must see go to engine::Log directly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/SceneSingleton.h"

enum class DebugGroup : int {
  All = 1,
  Chunks = 2,
  Tooling = 4,
  Social = 8,
  InGame = 16,
  Missions = 32,
  UI = 64,
  Purchases = 128,
  Resources = 256,
  Parsers = 512,
  Advertising = 1024,
};

class CustomDebug : public SceneSingleton<CustomDebug> {
 public:
  static constexpr std::string_view FILE_NAME = "DebugGroups";
  static constexpr std::string_view MESSAGE_FORMAT = "[{1}]       {0}";

  static inline bool isInitialized = false;
  static inline int logMask = 0;

  std::string CreateFileWithDebugGroupsBtn = "CreateFileWithDebugGroups";

  static void Log(std::string_view /*message*/, DebugGroup /*group*/ = DebugGroup::All) {}
  static void Log(std::string_view /*message*/, const engine::Object* /*context*/, DebugGroup /*group*/) {}
  static void LogWarning(std::string_view /*message*/, const engine::Object* /*context*/ = nullptr) {}
  static void LogError(std::string_view /*message*/, const engine::Object* /*context*/ = nullptr) {}

  void Awake() override;

  // "DebugGroups.csv" in the streaming-assets folder.
  static std::string TablePath();
  static bool TryToReadFileFromStreamingAssets();
  // Rebuilds logMask from a table of "group,number" rows. False (logged) when a row names no
  // group or holds no decimal integer; the rows before it stay applied.
  static bool ReadText(std::string_view text);
  static bool CreateFileWithDebugGroups();
  // Creates or replaces the file, each text followed by a line feed.
  static bool SaveFile(const std::vector<std::string>& names, const std::string& fileName);

  // Member names in declaration order, and the parse of one name (case matters).
  static const std::vector<std::pair<std::string_view, DebugGroup>>& Groups();
};
