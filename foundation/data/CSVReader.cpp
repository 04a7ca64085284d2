#include "foundation/data/CSVReader.h"

#include <algorithm>
#include <fstream>

#include "engine/core/FileIo.h"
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

// Calls `fn` with every row that is no comment row: split at line feeds, a CR before one dropped.
template <class Fn>
void ForEachRow(std::string_view csvText, Fn&& fn) {
  size_t start = 0;
  while (true) {
    size_t end = csvText.find('\n', start);
    std::string_view row =
        csvText.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Tables saved with CR LF would otherwise end every last cell, and every text, in a CR.
    if (end != std::string_view::npos && !row.empty() && row.back() == '\r') row.remove_suffix(1);
    if (row.find(CSVReader::COMMENT_KEY) == std::string_view::npos) fn(row);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

// The first character has no predecessor: a leading comma separates (an empty first cell).
bool IsSeparator(const std::string& line, size_t i) {
  return line[i] == ',' && (i == 0 || line[i - 1] != '"');
}

std::string Unquoted(std::string_view rawLine) { return ReplaceAll(std::string(rawLine), "\"\"", "\""); }

// How many cells SplitCsvLine gives, without making them: every separator ends one, and one more
// follows the last (empty when the line ends in a separator).
size_t CellCount(std::string_view rawLine) {
  const std::string line = Unquoted(rawLine);
  if (line.empty()) return 0;
  size_t separators = 0;
  for (size_t i = 0; i < line.size(); ++i) separators += IsSeparator(line, i) ? 1 : 0;
  return separators + 1;
}

}  // namespace

std::vector<std::string> CSVReader::SplitCsvGridByRows(std::string_view csvText) {
  std::vector<std::string> rows;
  ForEachRow(csvText, [&](std::string_view row) { rows.emplace_back(row); });
  return rows;
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view rawLine) {
  std::string line = Unquoted(rawLine);
  std::vector<std::string> cells;
  size_t start = 0;
  size_t count = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    bool separator = IsSeparator(line, i);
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
  // The grid gives every row the widest row's width, so one wide row and many short ones multiply:
  // the size is measured first and bounded before any cell is made.
  size_t rows = 0, width = 0;
  bool over = false;
  ForEachRow(csvText, [&](std::string_view row) {
    if (over) return;
    ++rows;
    width = std::max(width, CellCount(row));
    over = width + 1 > kMaxCells / (rows + 1);
  });
  if (over) {
    engine::Log::Error("CSVReader: a table of ", rows, " or more rows and ", width,
                       " or more columns is over the bound of ", kMaxCells, " cells; read as empty");
    return CSVGrid(1, std::vector<std::optional<std::string>>(1));
  }
  CSVGrid grid(width + 1, std::vector<std::optional<std::string>>(rows + 1));
  size_t r = 0;
  ForEachRow(csvText, [&](std::string_view row) {
    std::vector<std::string> cells = SplitCsvLine(row);
    for (size_t c = 0; c < cells.size(); ++c) grid[c][r] = std::move(cells[c]);
    ++r;
  });
  return grid;
}

std::string_view CSVReader::Cell(const CSVGrid& grid, size_t column, size_t row) {
  if (column >= grid.size() || row >= grid[column].size() || !grid[column][row]) return {};
  return *grid[column][row];
}

bool CSVReader::SaveCSV(const std::vector<std::pair<std::string, std::string>>& keysData,
                        const std::string& path) {
  std::string text;
  for (const auto& [key, value] : keysData) text += key + ',' + value + '\n';
  std::string error;
  if (!engine::WriteFileAtomically(path, text, &error)) {
    engine::Log::Error("CSVReader: cannot write ", path, ": ", error);
    return false;
  }
  return true;
}

bool CSVReader::SaveLineToCSV(const std::string& key, const std::string& value, const std::string& fileName) {
  std::string path = "Assets/Resources/Texts/" + fileName + ".csv";
  std::ofstream out(path, std::ios::out | std::ios::app | std::ios::binary);
  out << key << ',' << value;
  out.close();  // the close flushes: its failure is a lost line
  if (!out) {
    engine::Log::Error("CSVReader: cannot write ", path);
    return false;
  }
  return true;
}

std::string CSVReader::GetJsonStringWithCsvFormat(std::string_view json) {
  return ReplaceAll(ReplaceAll(std::string(json), "\"", "\"\""), ",", "\",\"");
}
