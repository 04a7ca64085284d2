// The CSV reader and the tables built on it: any text gives a rectangular, bounded grid whose
// cells are the rows' own cells.
#include "FuzzSupport.h"
#include "foundation/data/CSVReader.h"
#include "foundation/data/LocalisationManager.h"
#include "match/GameSettings.h"

FUZZ_QUIET_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  // Opened before the split so that the reader's message about its bound can be looked for below.
  engine::LogCapture log;
  const CSVGrid grid = CSVReader::SplitCsvGrid(text);
  if (grid.empty()) fuzz::Broken("no grid");
  if (grid.size() * grid[0].size() > CSVReader::kMaxCells) fuzz::Broken("grid past the cell bound");
  // The grid is indexed by column, then row, and carries one extra row and column, whose cells
  // must hold no value.
  for (const auto& column : grid) {
    if (column.size() != grid[0].size()) fuzz::Broken("columns of different lengths");
    if (column.back().has_value()) fuzz::Broken("a cell in the extra row");
  }
  for (const auto& cell : grid.back())
    if (cell.has_value()) fuzz::Broken("a cell in the extra column");
  // A grid that went over the bound need not match the text's rows, so the cell by cell comparison
  // is left out for it.
  if (!log.Contains("over the bound")) {
    const std::vector<std::string> rows = CSVReader::SplitCsvGridByRows(text);
    if (rows.size() != CSVReader::RowCount(grid)) fuzz::Broken("row count differs from the rows");
    for (size_t r = 0; r < rows.size(); ++r) {
      const std::vector<std::string> cells = CSVReader::SplitCsvLine(rows[r]);
      for (size_t c = 0; c < grid.size(); ++c) {
        const auto& cell = grid[c][r];
        // Past the end of a short row a cell must be absent, not an empty string: with rows of
        // three cells and one, the second row has a value only at c = 0.
        if (c < cells.size() ? (!cell || *cell != cells[c]) : cell.has_value())
          fuzz::Broken("grid cell differs from the row's cell", rows[r]);
      }
    }
  }

  LocalisationManager table;
  table.keysFile = std::string(text);
  for (const auto& [key, value] : table.AllTexts()) {
    if (key.empty()) fuzz::Broken("an empty localisation key");
    if (table.GetTextByKey(key) != value) fuzz::Broken("a localisation text reads back differently", key);
  }
  // The result is not checked; the read only has to return without fault.
  GameSettings::ReadText(text);
  return 0;
}
