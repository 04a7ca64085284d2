#include "foundation/data/CSVReader.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

bool WriteLines(const std::string& path, const std::vector<std::pair<std::string, std::string>>& lines,
                std::ios::openmode mode) {
  std::ofstream out(path, mode);
  for (const auto& [key, value] : lines) out << key << ',' << value << '\n';
  out.flush();
  if (!out) {
    engine::Log::Error("CSVReader: cannot write ", path);
    return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> CSVReader::SplitCsvGridByRows(std::string_view csvText) {
  std::vector<std::string> rows;
  size_t start = 0;
  while (true) {
    size_t end = csvText.find('\n', start);
    std::string_view row =
        csvText.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Tables saved with CR LF would otherwise end every last cell, and every text, in a CR.
    if (end != std::string_view::npos && !row.empty() && row.back() == '\r') row.remove_suffix(1);
    if (row.find(COMMENT_KEY) == std::string_view::npos) rows.emplace_back(row);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return rows;
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view rawLine) {
  std::string line = ReplaceAll(std::string(rawLine), "\"\"", "\"");
  std::vector<std::string> cells;
  size_t start = 0;
  size_t count = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    // The first character has no predecessor: a leading comma separates (an empty first cell).
    bool separator = line[i] == ',' && (i == 0 || line[i - 1] != '"');
    if (i + 1 == line.size()) {
      if (separator) {
        // A trailing separator ends its cell and leaves an empty last one, as in any CSV.
        cells.push_back(line.substr(start, count));
        cells.emplace_back();
      } else {
        cells.push_back(line.substr(start, count + 1));
      }
    } else if (separator) {
      cells.push_back(line.substr(start, count));
      start = i + 1;
      count = 0;
    } else {
      ++count;
    }
  }
  for (std::string& cell : cells) cell = ReplaceAll(std::move(cell), "\",\"", ",");
  return cells;
}

CSVGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
  std::vector<std::string> rows = SplitCsvGridByRows(csvText);
  std::vector<std::vector<std::string>> split;
  split.reserve(rows.size());
  size_t width = 0;
  for (const std::string& row : rows) {
    split.push_back(SplitCsvLine(row));
    width = std::max(width, split.back().size());
  }
  CSVGrid grid(width + 1, std::vector<std::optional<std::string>>(rows.size() + 1));
  for (size_t r = 0; r < split.size(); ++r) {
    for (size_t c = 0; c < split[r].size(); ++c) grid[c][r] = std::move(split[r][c]);
  }
  return grid;
}

std::string_view CSVReader::Cell(const CSVGrid& grid, size_t column, size_t row) {
  if (column >= grid.size() || row >= grid[column].size() || !grid[column][row]) return {};
  return *grid[column][row];
}

bool CSVReader::SaveCSV(const std::vector<std::pair<std::string, std::string>>& keysData,
                        const std::string& path) {
  return WriteLines(path, keysData, std::ios::out | std::ios::trunc | std::ios::binary);
}

bool CSVReader::SaveLineToCSV(const std::string& key, const std::string& value, const std::string& fileName) {
  std::string path = "Assets/Resources/Texts/" + fileName + ".csv";
  std::ofstream out(path, std::ios::out | std::ios::app | std::ios::binary);
  out << key << ',' << value;
  out.flush();
  if (!out) {
    engine::Log::Error("CSVReader: cannot write ", path);
    return false;
  }
  return true;
}

std::string CSVReader::GetJsonStringWithCsvFormat(std::string_view json) {
  return ReplaceAll(ReplaceAll(std::string(json), "\"", "\"\""), ",", "\",\"");
}
