// Splitter of the game's comma-separated tables (localisation, developer settings, gift chain,
// roulette weights, debug groups). Its dialect is its own: rows end at line feeds, rows holding
// "[@comment]" are dropped, and a comma inside a cell is written as quote-comma-quote.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Cells indexed [column][row]: one extra column and one extra row, none where a row has no cell.
using CSVGrid = std::vector<std::vector<std::optional<std::string>>>;

class CSVReader {
 public:
  static constexpr std::string_view COMMENT_KEY = "[@comment]";

  // The rows: split at line feeds only (a carriage return before one is dropped), comment rows
  // left out, empty rows kept.
  static std::vector<std::string> SplitCsvGridByRows(std::string_view csvText);
  // The cells of one row. A comma separates unless a double quote directly precedes it.
  static std::vector<std::string> SplitCsvLine(std::string_view line);
  // Tables beyond this many cells (columns x rows, each counted with its extra one) are refused
  // with a logged error and read as empty; the game's largest table is far below it.
  static constexpr size_t kMaxCells = 1u << 20;
  static CSVGrid SplitCsvGrid(std::string_view csvText);

  // Rows read r = 0 .. RowCount - 1; ColumnCount likewise (both leave out the extra one).
  static size_t RowCount(const CSVGrid& grid) { return grid.empty() ? 0 : grid[0].size() - 1; }
  static size_t ColumnCount(const CSVGrid& grid) { return grid.empty() ? 0 : grid.size() - 1; }
  // The cell's text, empty for none.
  static std::string_view Cell(const CSVGrid& grid, size_t column, size_t row);

  // Replaces the file with one "key,value" line per entry, in order; nothing is escaped.
  static bool SaveCSV(const std::vector<std::pair<std::string, std::string>>& keysData,
                      const std::string& path);
  // Authoring tool: appends "key,value" to "Assets/Resources/Texts/<fileName>.csv".
  static bool SaveLineToCSV(const std::string& key, const std::string& value, const std::string& fileName);
  // A JSON text made fit for one cell: quotes doubled, then commas as quote-comma-quote.
  static std::string GetJsonStringWithCsvFormat(std::string_view json);
};
