/*
 * Turns two-column CSV text into a key-to-text map and answers lookups from it. LoadKeysFile only
 * stores the raw bytes; the first lookup parses them and keeps the result, so the text must be in
 * place before any lookup. The static lookup goes through the one registered manager and falls
 * back to its input.
 */
#include "foundation/data/LocalisationManager.h"

#include <utility>

#include "engine/core/FileIo.h"
#include "engine/core/Log.h"
#include "foundation/data/CSVReader.h"
#include "foundation/core/Constants.h"

LocalisationManager* LocalisationManager::instance_ = nullptr;

namespace {
constexpr std::string_view kTagLine = Constants::LocalizationTags::LINE;
constexpr std::string_view kTagComma = Constants::LocalizationTags::COMMA;

// `from` must not be empty: it would match at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}
}  // namespace

LocalisationManager::LocalisationManager() {
  // The first manager stays registered; a later one works only when called directly.
  if (instance_ == nullptr) instance_ = this;
}

LocalisationManager::~LocalisationManager() {
  if (instance_ == this) instance_ = nullptr;
}

bool LocalisationManager::LoadKeysFile(const std::string& path) {
  // The bounded reader: a pipe, device or folder at the path fails at once instead of hanging or
  // flooding the game.
  engine::FileRead read = engine::ReadRegularFile(path, kMaxTableBytes);
  if (read.status != engine::FileRead::Status::Ok) {
    engine::Log::Error("LocalisationManager: cannot read the text table ", path, ": ",
                       read.status == engine::FileRead::Status::Missing ? "missing" : read.error);
    return false;
  }
  // Reached only after a good read, so a failed load keeps the earlier text.
  keysFile = std::move(read.bytes);
  return true;
}

const std::unordered_map<std::string, std::string>& LocalisationManager::AllTexts() {
  if (internal_allTexts) return *internal_allTexts;
  // Filled before the keysFile check, so a missing table is logged once, not on every lookup.
  internal_allTexts.emplace();
  auto& table = *internal_allTexts;
  if (!keysFile) {
    engine::Log::Error("LocalisationManager: no text table; keys are shown as they are");
    return table;
  }
  CSVGrid grid = CSVReader::SplitCsvGrid(*keysFile);
  for (size_t r = 0; r < CSVReader::RowCount(grid); ++r) {
    std::string key(CSVReader::Cell(grid, 0, r));
    if (key.empty()) continue;
    // Rows with an empty text add nothing, so "a," followed by "a,Hi" still gives Hi.
    if (table.contains(key)) continue;  // the first text wins
    std::string text(CSVReader::Cell(grid, 1, r));
    if (text.empty()) {
      engine::Log::Warning("Null ref in key : ", key);
      continue;
    }
    ReplaceAll(text, kTagLine, "\n");
    // Done after the split, so the restored comma cannot cut the cell in two.
    ReplaceAll(text, kTagComma, ",");
    table.emplace(std::move(key), std::move(text));
  }
  return table;
}

std::string LocalisationManager::GetTextByKey(const std::string& key) {
  const auto& table = AllTexts();
  auto it = table.find(key);
  return it == table.end() ? key : it->second;
}

std::string LocalisationManager::LocalizedStringOrSource(const std::string& source) {
  LocalisationManager* manager = InstanceIfExist();
  return manager == nullptr ? source : manager->GetTextByKey(source);
}
