/*
 * Splits CSV text into rows of cells by consuming it from the front. rest_ is what remains to be
 * read and line_ the line it starts on, which rows and errors report.
 */
#include "pack/tables/csv.h"

#include <algorithm>

#include "base/error.h"

namespace pack {
namespace {

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : rest_(text) {}

  std::vector<CsvRow> ReadRows() {
    std::vector<CsvRow> rows;
    while (!rest_.empty()) {
      if (SkipLineEnd()) continue;
      CsvRow& row = rows.emplace_back(CsvRow{.line = line_});
      // A comma promises another cell, so "a," gives "a" and an empty one.
      do {
        row.cells.push_back(Skip("\"") ? ReadQuoted() : std::string(TakeUntil(",\r\n")));
      } while (Skip(","));
      if (!SkipLineEnd() && !rest_.empty())
        base::Fail("line {}: text follows a closing quote", line_);
    }
    return rows;
  }

 private:
  std::string ReadQuoted() {
    std::string cell;
    while (true) {
      cell += TakeUntil("\"");
      if (!Skip("\"")) base::Fail("line {}: a quote is never closed", line_);
      // A second quote directly after the first stands for one quote in the cell: "a""b" reads as
      // a"b.
      if (!Skip("\"")) break;
      cell += '"';
    }
    // Line breaks are counted after the cell, so an unclosed quote is reported at the line where
    // its cell began.
    line_ += std::ranges::count(cell, '\n');
    return cell;
  }

  std::string_view TakeUntil(std::string_view delimiters) {
    const std::string_view taken = rest_.substr(0, rest_.find_first_of(delimiters));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  bool SkipLineEnd() {
    // "\r\n" must be tried first, or it would count as two lines.
    const bool skipped = Skip("\r\n") || Skip("\n") || Skip("\r");
    line_ += skipped;
    return skipped;
  }

  bool Skip(std::string_view expected) {
    const bool there = rest_.starts_with(expected);
    if (there) rest_.remove_prefix(expected.size());
    return there;
  }

  std::string_view rest_;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) { return CsvReader(text).ReadRows(); }

}  // namespace pack
