#pragma once

#include <string_view>

#include "base/bytes.h"

namespace pack {

/// The two pack entries of a data table: "<name>_ndb" and "<name>_tbl".
struct BakedTable {
  base::Bytes ndb;
  base::Bytes tbl;  ///< Empty unless a column is a "stringtable".
};

/// Bakes CSV into the form of resources/tables/wdb_format.h. The first row names the columns, and
/// the second gives their types: key, int, index, long, float, string or stringtable. An empty
/// number is 0. Throws, naming the line, for anything that the client would reject or misread.
BakedTable BakeTable(std::string_view csv);

}  // namespace pack
