/*
 * Keeps a bit mask of debug groups and reads or writes the table that sets it. ReadText looks each
 * row's name up in Groups and adds that group's bit; CreateFileWithDebugGroups writes every name
 * with a 1, so reading that file back gives 2047. The mask is static and shared by all instances.
 * Awake sets just a starting value, and the table is applied when TryToReadFileFromStreamingAssets
 * or ReadText is called.
 */
#include "foundation/debug/CustomDebug.h"

#include <charconv>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/data/CSVReader.h"

// A new enumerator needs a row here too, or ReadText rejects its name. The names are views of
// string literals, so they stay valid for the whole run.
const std::vector<std::pair<std::string_view, DebugGroup>>& CustomDebug::Groups() {
  static const std::vector<std::pair<std::string_view, DebugGroup>> groups = {
      {"All", DebugGroup::All},
      {"Chunks", DebugGroup::Chunks},
      {"Tooling", DebugGroup::Tooling},
      {"Social", DebugGroup::Social},
      {"InGame", DebugGroup::InGame},
      {"Missions", DebugGroup::Missions},
      {"UI", DebugGroup::UI},
      {"Purchases", DebugGroup::Purchases},
      {"Resources", DebugGroup::Resources},
      {"Parsers", DebugGroup::Parsers},
      {"Advertising", DebugGroup::Advertising},
  };
  return groups;
}

void CustomDebug::Awake() {
  SceneSingleton<CustomDebug>::Awake();
  // The flag is static, so a later instance waking up does not overwrite a mask already read from
  // the table.
  if (isInitialized) return;
  isInitialized = true;
  logMask = static_cast<int>(DebugGroup::All);
}

std::string CustomDebug::TablePath() {
  return (engine::Resources::StreamingAssetsPath() / (std::string(FILE_NAME) + ".csv")).string();
}

// Without a readable file the mask keeps its value, since ReadText, which clears it, is not
// reached.
bool CustomDebug::TryToReadFileFromStreamingAssets() {
  const std::string relative = std::string(FILE_NAME) + ".csv";
  if (!engine::Resources::StreamingExists(relative)) return false;
  std::optional<std::string> text = engine::Resources::ReadStreamingText(relative);
  return text && ReadText(*text);
}

bool CustomDebug::ReadText(std::string_view text) {
  // Cleared first, so groups the table leaves out end up off; an empty text gives 0.
  logMask = 0;
  const CSVGrid grid = CSVReader::SplitCsvGrid(text);
  for (size_t row = 0; row < CSVReader::RowCount(grid); ++row) {
    const std::string_view name = CSVReader::Cell(grid, 0, row);
    const std::string_view number = CSVReader::Cell(grid, 1, row);
    if (name.empty() || number.empty()) continue;
    int value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The end check rejects trailing characters: "12a" parses as 12 but stops at the 'a'. A number
    // too large for int sets the error.
    if (error != std::errc() || end != number.data() + number.size()) {
      engine::Log::Error("DebugGroups: '", number, "' is not a decimal integer (row ", row + 1, ")");
      return false;
    }
    // The number is just a switch: "Chunks,5" adds bit 2, not 5. A zero or negative row is skipped
    // before its name is looked up, so an unknown name there is no error.
    if (value <= 0) continue;
    const DebugGroup* group = nullptr;
    for (const auto& [member, flag] : Groups())
      if (member == name) group = &flag;
    if (!group) {
      engine::Log::Error("DebugGroups: '", name, "' is no debug group (row ", row + 1, ")");
      return false;
    }
    logMask |= static_cast<int>(*group);
  }
  return true;
}

bool CustomDebug::CreateFileWithDebugGroups() {
  std::vector<std::string> rows;
  for (const auto& [member, flag] : Groups()) rows.push_back(std::string(member) + ",1");
  return SaveFile(rows, TablePath());
}

bool CustomDebug::SaveFile(const std::vector<std::string>& names, const std::string& fileName) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  for (const std::string& name : names) out << name << '\n';
  // Flushed before the test so that a failure of the buffered write shows in the stream state, as
  // a failed open already does.
  out.flush();
  if (!out) {
    engine::Log::Error("Could not write ", fileName);
    return false;
  }
  return true;
}
