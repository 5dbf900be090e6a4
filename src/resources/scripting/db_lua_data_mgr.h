#pragma once

#include <string>

#include "base/any.h"

namespace client {

/// Reads data tables that live on the script side, through the functions of one global table.
///
/// A cell is a text, an int, a double, a 64-bit integer, or a std::vector of texts, ints or floats.
/// It is null, and a count is 0, when the scripts have no answer or fail.
class SK_STATIC DBLuaDataMgr {
 public:
  static inline std::string LUA_DATA_MGR = "LuaNDBDataManager";

  static Any GetDataByID(const std::string& dbName, int dataID, const std::string& fieldName);
  static Any GetDataByID(const std::string& dbName, int dataID, int fieldIndex);
  static Any GetDataByIndex(const std::string& dbName, int dataIndex, const std::string& fieldName);
  static Any GetDataByIndex(const std::string& dbName, int dataIndex, int fieldIndex);

  static int GetDataCount(const std::string& dbName);
  static int GetFieldCount(const std::string& dbName);
};

}  // namespace client
