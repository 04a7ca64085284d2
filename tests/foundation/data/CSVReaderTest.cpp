/*
 * Checks splitting CSV text into rows, cells and a grid, and writing rows back to a file.
 * SplitCsvLine() handles one line, SplitCsvGridByRows() cuts a text into lines, and SplitCsvGrid()
 * yields optional cells addressed by column first, then row. The grid has one spare column and one
 * spare row, which ColumnCount() and RowCount() leave out.
 */
#include "foundation/data/CSVReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace {

using Cells = std::vector<std::string>;

TEST(CSVReader, SplitCsvLine) {
  struct Case {
    const char* line;
    Cells cells;
  };
  // A comma between two quotes stands for a literal comma, and a doubled quote for a single one.
  // Other quotes stay in the cell and do not protect a comma.
  const Case cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"a,,b", {"a", "", "b"}},
      {"key,Hello\",\" world", {"key", "Hello, world"}},
      {"a,", {"a", ""}},  // a trailing separator leaves an empty last cell
      {",x", {"", "x"}},  // a leading one an empty first cell
      {"", {}},
      {"say \"hi, you\"", {"say \"hi", " you\""}},  // quotes do not group
      {"a\"\"b,c", {"a\"b", "c"}},
      {"x", {"x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CSVReader::SplitCsvLine(c.line), c.cells) << c.line;
}

TEST(CSVReader, SplitCsvGridByRows) {
  // A final line break yields one more, empty row.
  EXPECT_EQ(CSVReader::SplitCsvGridByRows("a,b\nc\n"), (Cells{"a,b", "c", ""}));
  EXPECT_EQ(CSVReader::SplitCsvGridByRows("a,b\r\nc,d\r\n"), (Cells{"a,b", "c,d", ""}));  // CR LF tables
  // A carriage return is dropped only before a line feed; alone it stays in the text.
  EXPECT_EQ(CSVReader::SplitCsvGridByRows("a\rb\nc"), (Cells{"a\rb", "c"}));
  // The marker removes its whole row wherever it stands in it.
  EXPECT_EQ(CSVReader::SplitCsvGridByRows("k,v\nx,note [@comment] here\n[@comment]\ny,z"),
            (Cells{"k,v", "y,z"}));
}

TEST(CSVReader, GridLayout) {
  CSVGrid grid = CSVReader::SplitCsvGrid("a,b\nc,d,e,f\ng,h,i");
  // The second row is the longest with 4 cells, which gives 5 columns.
  ASSERT_EQ(grid.size(), 5u);     // columns: longest row + 1
  ASSERT_EQ(grid[0].size(), 4u);  // rows: 3 + 1
  EXPECT_EQ(CSVReader::ColumnCount(grid), 4u);
  EXPECT_EQ(CSVReader::RowCount(grid), 3u);
  EXPECT_EQ(grid[3][1], "f");
  EXPECT_EQ(grid[2][2], "i");
  // The first row has only two cells, so its third is unset rather than empty. Cell() turns both
  // unset cells and positions outside the grid into an empty text.
  EXPECT_FALSE(grid[2][0].has_value());
  EXPECT_FALSE(grid[4][1].has_value());
  EXPECT_FALSE(grid[0][3].has_value());
  EXPECT_EQ(CSVReader::Cell(grid, 2, 0), "");
  EXPECT_EQ(CSVReader::Cell(grid, 99, 99), "");
}

TEST(CSVReader, JsonInACellReadsBack) {
  // Besides plain commas this text holds a quote, comma, quote sequence between its members, which
  // would read as a literal comma. The quotes therefore need escaping too.
  const std::string json = R"({"a":"x,y","b":[1,2]})";
  std::string line = "key," + CSVReader::GetJsonStringWithCsvFormat(json);
  Cells cells = CSVReader::SplitCsvLine(line);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[1], json);
}

TEST(CSVReader, SaveCSV) {
  // The process id keeps test runs at the same time from sharing one file.
  std::string path = (std::filesystem::temp_directory_path() / ("throwdown_csv_save_test_" + std::to_string(::getpid()) + ".csv")).string();
  ASSERT_TRUE(CSVReader::SaveCSV({{"b", "2"}, {"a", "1"}}, path));
  ASSERT_TRUE(CSVReader::SaveCSV({{"k", "v"}, {"a", "1"}}, path));  // replaces the content
  // Binary mode leaves line ends untouched, so the exact bytes are compared.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "k,v\na,1\n");
  std::remove(path.c_str());
}

}  // namespace

TEST(CSVReader, GridsPastTheCellBoundAreRefusedBeforeTheyAreMade) {
  struct Case {
    std::string text;
    size_t rows, columns;  // 0 and 0: refused
  };
  // A row of n cells is n - 1 commas. Both sizes must be at least 1, and the last line break is
  // removed because it would add a row.
  const auto table = [](size_t rows, size_t columns) {
    std::string row(columns - 1, ',');
    std::string text;
    for (size_t r = 0; r < rows; ++r) text += row + "\n";
    text.pop_back();
    return text;
  };
  // The spare row and column count towards the bound. The fourth case needs 2 x (kMaxCells / 2)
  // cells, which just fits; one more column makes it kMaxCells + 2.
  const Case cases[] = {
      // 20 KB: one row of 10,000 cells over 10,000 short rows once asked for 100 million cells.
      {std::string(10000, '\n') + std::string(9999, ','), 0, 0},
      {table(1023, 1023), 1023, 1023},  // (1023 + 1) x (1023 + 1): exactly the bound
      {table(1023, 1024), 0, 0},
      {table(1, CSVReader::kMaxCells / 2 - 1), 1, CSVReader::kMaxCells / 2 - 1},
      {table(1, CSVReader::kMaxCells / 2), 0, 0},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    const CSVGrid grid = CSVReader::SplitCsvGrid(c.text);
    // A refused text gives a grid with no rows and columns. Failures print the text's size because
    // the texts are too long to show.
    EXPECT_EQ(CSVReader::RowCount(grid), c.rows) << c.text.size();
    EXPECT_EQ(CSVReader::ColumnCount(grid), c.columns) << c.text.size();
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "over the bound"), c.rows == 0) << c.text.size();
  }
}
