/*
 * Loads the optional settings table into static flags for two singletons that share the file and
 * the parsing but keep separate flags. The first Awake of each class starts a routine that fetches
 * the file with a web request, waits frame by frame and hands the text to that class's ReadText,
 * which pairs its keys with its flags for the shared row reader. Until then the flags hold their
 * defaults. TryToReadFileFromStreamingAssets reads the same table within the call instead.
 */
#include "match/GameSettings.h"

#include <charconv>
#include <filesystem>
#include <memory>

#include "engine/core/FileIo.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/Resources.h"
#include "foundation/data/CSVReader.h"

namespace {

// The carriage return is cut only at the back, so a last cell left as "1\r" by a CRLF file reads
// as "1". The result views the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

namespace game_settings_detail {

engine::Routine ReadTableRoutine(bool (*read)(std::string_view)) {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get("file://" + GameSettings::SettingsTableName());
  request->Send();
  while (!request->isDone()) co_await engine::NextFrame{};
  // The table is optional: a missing one leaves the flags off without a word.
  if (!request->error().empty()) co_return;
  const std::string text = request->text();
  if (!text.empty()) read(text);
}

// Flags change row by row: those set before a bad cell keep their new values, and of two rows with
// one key the later wins.
bool ReadRows(std::string_view text, std::string_view owner,
              std::initializer_list<std::pair<std::string_view, bool*>> keys) {
  const CSVGrid grid = CSVReader::SplitCsvGrid(text);
  for (size_t row = 0; row < CSVReader::RowCount(grid); ++row) {
    const std::string_view key = CSVReader::Cell(grid, 0, row);
    const std::string_view cell = Trim(CSVReader::Cell(grid, 1, row));
    // This also guards cell.front() below, which needs a non-empty view.
    if (key.empty() || cell.empty()) continue;
    int value = 0;
    // from_chars takes a minus sign but no plus, so a leading one is stepped over: "+1" gives 1.
    const char* begin = cell.data() + (cell.front() == '+' ? 1 : 0);
    auto [end, error] = std::from_chars(begin, cell.data() + cell.size(), value);
    // The number must fill the cell: "1.5" stops at the point and counts as bad, as does a value
    // too big for an int.
    if (error != std::errc() || end != cell.data() + cell.size()) {
      engine::Log::Error(owner, ": '", cell, "' of '", key, "' is not a decimal integer; reading stopped");
      return false;
    }
    for (const auto& [name, flag] : keys)
      if (key == name) *flag = value > 0;
  }
  return true;
}

bool WriteTable(std::string_view text) {
  const std::string path = GameSettings::SettingsTableName();
  std::string error;
  if (!engine::WriteFileAtomically(path, text, &error)) {
    engine::Log::Error("GameSettings: the table ", path, " could not be written: ", error);
    return false;
  }
  engine::Log::Info("File created at path ", path);
  return true;
}

}  // namespace game_settings_detail

bool GameSettings::CreateFileWithSettings() { return game_settings_detail::WriteTable("skipIntro,0\nneedshowdebug,0\n"); }

bool GameSettingsManager::CreateFileWithSettings() { return game_settings_detail::WriteTable("needshowdebug,0\n"); }

// The mark is static and set before the routine has read anything: it means the read was started,
// and a later instance does not repeat it.
void GameSettings::Awake() {
  SceneSingleton<GameSettings>::Awake();
  if (isInitialized) return;
  isInitialized = true;
  StartRoutine(game_settings_detail::ReadTableRoutine(&GameSettings::ReadText));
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
  return game_settings_detail::ReadRows(text, "GameSettings",
                                        {{"skipIntro", &NeedSkipIntroScene}, {"needshowdebug", &NeedShowDebug}});
}

void GameSettingsManager::Awake() {
  SceneSingleton<GameSettingsManager>::Awake();
  if (isInitialized) return;
  isInitialized = true;
  StartRoutine(game_settings_detail::ReadTableRoutine(&GameSettingsManager::ReadText));
}

bool GameSettingsManager::ReadText(std::string_view text) {
  return game_settings_detail::ReadRows(text, "GameSettingsManager", {{"needshowdebug", &NeedShowDebug}});
}

bool GameSettingsManager::TryToReadFileFromStreamingAssets() {
  if (!engine::Resources::StreamingExists(GameSettings::kTableFile)) return false;
  std::optional<std::string> text = engine::Resources::ReadStreamingText(GameSettings::kTableFile);
  if (!text || text->empty()) return false;
  return ReadText(*text);
}
