#pragma once

#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "base/types/annotations.h"

// The binary form of a data table. Numbers are little-endian; a string is UTF-16LE and ends with a
// zero unit.
//
//   WDBHeader
//   the column names, then padding to a multiple of 4
//   the column types, 32 bits each
//   the records, all of one size
//   the string area

namespace client {

class SK_STATIC WDBConst {
 public:
  static constexpr std::uint32_t HeadMark = 0x42444B57;  ///< "WKDB"

  // What table data says for "no string" and "no row". The reader passes them on.
  static constexpr int INVAILD_STRINGID = -1;
  static constexpr int INVAILD_VINDEX_ID = -1;
};

struct WDBHeader {
  std::uint32_t nId = 0;  ///< WDBConst::HeadMark.
  std::int32_t nRecords = 0;
  std::int32_t nFields = 0;
  std::int32_t nRecordSize = 0;  ///< May be more than the columns take.
  std::int32_t nTextSize = 0;    ///< Bytes in the string area.
  std::uint32_t uVersion = 0;
  std::int32_t nNameBufLen = 0;  ///< 16-bit units in the names. Without any, the table is empty.
};
static_assert(sizeof(WDBHeader) == 28);

/// The type of a column. Any other code reads as an integer.
enum class EWDB_FIELD_TYPE : std::int32_t {
  WFT_NULL = 0,
  WFT_INT = 'i',
  WFT_FLOAT = 'f',
  WFT_STRING = 's',  ///< A byte offset into the string area.
  WFT_INDEX = 'n',
  WFT_V_INDEX = 'v',      ///< An integer that is its row's key.
  WFT_STRINGTABLE = 't',  ///< A key into the companion table, whose first column has the value.
  WFT_LONG = 'l',
};

/// Bytes in a record.
constexpr int WidthOf(EWDB_FIELD_TYPE type) { return type == EWDB_FIELD_TYPE::WFT_LONG ? 8 : 4; }

class VynType {
 public:
  /// The structure that the first bytes spell, or nothing when there are too few.
  template <class T>
  static std::optional<T> RawDeserialize(base::ByteView rawdatas) {
    if (rawdatas.size() < sizeof(T)) return std::nullopt;
    return base::ByteReader(rawdatas).Read<T>();
  }
};

}  // namespace client
