#include "match/GameSettings.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/data/CSVReader.h"

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

void GameSettings::Awake() {
  SceneSingleton<GameSettings>::Awake();
  if (isInitialized) return;
  isInitialized = true;
  TryToReadFileFromStreamingAssets();
}

std::string GameSettings::SettingsTableName() {
  return (engine::Resources::StreamingAssetsPath() / std::string(kTableFile)).string();
}

bool GameSettings::TryToReadFileFromStreamingAssets() {
  if (!engine::Resources::StreamingExists(kTableFile)) return false;  // the table is optional
  std::optional<std::string> text = engine::Resources::ReadStreamingText(kTableFile);
  if (!text || text->empty()) return false;
  return ReadText(*text);
}

bool GameSettings::ReadText(std::string_view text) {
  const CSVGrid grid = CSVReader::SplitCsvGrid(text);
  for (size_t row = 0; row < CSVReader::RowCount(grid); ++row) {
    const std::string_view key = CSVReader::Cell(grid, 0, row);
    const std::string_view cell = Trim(CSVReader::Cell(grid, 1, row));
    if (key.empty() || cell.empty()) continue;
    int value = 0;
    const char* begin = cell.data() + (cell.front() == '+' ? 1 : 0);
    auto [end, error] = std::from_chars(begin, cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size()) {
      engine::Log::Error("GameSettings: '", cell, "' of '", key,
                         "' is not a decimal integer; reading stopped");
      return false;
    }
    if (key == "skipIntro") NeedSkipIntroScene = value > 0;
    if (key == "needshowdebug") NeedShowDebug = value > 0;
  }
  return true;
}
