#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct CsvRow {
  int line;  ///< Where it starts, from 1.
  std::vector<std::string> cells;
};

/// Reads comma-separated values as RFC 4180 has them, with any line ends. Empty lines are skipped.
/// Throws for a quote that is never closed.
std::vector<CsvRow> ParseCsv(std::string_view text);

}  // namespace pack
