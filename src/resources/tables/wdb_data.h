#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/any.h"
#include "resources/tables/key_index.h"
#include "resources/tables/wdb_format.h"
#include "resources/tables/wdb_sheet_line.h"

namespace client {

/// One data table. It keeps the bytes of its file and decodes a cell when that is asked for.
///
/// A `row` counts from 0. An `index` is a key where the table has a key column, and a row where it
/// has none. Whatever cannot be read is null: a cell that does not exist, or a string that leads
/// out of the table.
class WDBData : public HostObject {
 public:
  /// Column names with their numbers, in the file's order. Of two equal names the first counts.
  using FieldNames = std::vector<std::pair<std::string, int>>;

  /// Opens the table and, unless `tbl` is empty, its companion table of strings.
  void LoadNDB(base::Bytes ndb, base::Bytes tbl, const std::string& ndbName);

  /// Bytes whose layout does not hold give an error line, false, and a table without rows or
  /// columns. A table without the head mark, or without column names, keeps its header: it has
  /// rows, and their cells are null.
  bool OpenData(base::Bytes data, const std::string& ndbName);

  Any GetDataByNumber(int row, int field) const;
  Ref<WDBSheetLine> GetDataByNumber(int row) const;
  Any GetData(int index, int field) const { return GetDataByNumber(RowOf(index), field); }
  Ref<WDBSheetLine> GetData(int index) const { return GetDataByNumber(RowOf(index)); }
  Any GetData(int index, const std::string& fieldName) const;

  /// The row of a key. -1 when it is absent, as it is from every table without a key column.
  int GetRowNumByIndex(int index) const { return mIndex ? mIndex->Find(index) : KeyIndex::kAbsent; }
  bool HasIndex(int index) const { return GetRowNumByIndex(index) >= 0; }

  bool GetFieldByName(const std::string& fieldName, int& field) const;

  /// 0 for an unknown name, as for the first column.
  int GetFieldByName(const std::string& fieldName) const;

  std::optional<std::string> GetFieldName(int field) const;
  std::optional<std::string> GetFiledName(int field) const { return GetFieldName(field); }
  EWDB_FIELD_TYPE GetFieldType(int field) const { return base::At(mFieldType, field); }

  /// The number of distinct names, which is also the bound of `field` in every query.
  int GetFieldCount() const { return static_cast<int>(mFieldName.size()); }
  int GetRecordCount() const { return mHeader.nRecords; }
  const base::Bytes& GetData() const { return mData; }

  /// A table needs no preparation beyond OpenData; scripts call this all the same.
  void Init() {}

  /// Where the column names end in a table's bytes; 0 when it has none or is malformed.
  static int GetOffset(const base::Bytes& data);

  SK_HOST_SECTION;

  const FieldNames& field_names() const { return mFieldName; }

  /// Typed reads. A null cell gives `T()`, with a warning where it is asked for by index; a cell
  /// of another type throws.
  template <class T>
  T GetData(int index, int field) const {
    const Any cell = GetData(index, field);
    if (cell.is_null()) WarnOfNull(index, "field", std::to_string(field));
    return CastCell<T>(cell);
  }

  template <class T>
  T GetData(int index, const std::string& fieldName) const {
    if (int field = 0; GetFieldByName(fieldName, field)) return GetData<T>(index, field);
    WarnOfNull(index, "fieldName", fieldName);
    return createInstance<T>();
  }

  template <class T>
  T GetDataByNumber(int row, int field) const {
    return CastCell<T>(GetDataByNumber(row, field));
  }

  template <class T>
  static T createInstance() {
    return T();
  }

 private:
  /// Each throws when the bytes do not hold what the header promises.
  void ReadLayout(const std::string& ndbName);
  void ReadFieldNames(const std::string& ndbName);
  void ReadFieldTypes();

  void IndexRows(const std::string& ndbName);
  void ForgetLayout();

  int RowOf(int index) const { return mIndex ? GetRowNumByIndex(index) : index; }
  std::size_t GetOffsetInRecord(int field) const { return field_offsets_[field]; }
  template <class T>
  T ReadCell(int row, int field) const;
  Any ReadString(std::int32_t offset) const;
  Any ReadCompanion(std::int32_t key) const;

  static void WarnOfNull(int index, std::string_view kind, std::string_view field);

  base::Bytes mData;
  WDBHeader mHeader;
  FieldNames mFieldName;
  std::vector<EWDB_FIELD_TYPE> mFieldType;
  std::vector<std::size_t> field_offsets_;
  std::optional<KeyIndex> mIndex;
  std::size_t mDataOffset = 0;
  std::size_t mStringOffset = 0;
  Ref<WDBData> mTBl;
};

/// For a row and a field in range: OpenData has seen that all of those lie within the bytes.
template <class T>
T WDBData::ReadCell(int row, int field) const {
  const std::size_t record = mDataOffset + std::size_t(row) * std::size_t(mHeader.nRecordSize);
  T value;
  std::memcpy(&value, &mData[record + GetOffsetInRecord(field)], sizeof value);
  return value;
}

inline Any WDBData::GetDataByNumber(int row, int field) const {
  if (row < 0 || row >= mHeader.nRecords || field < 0 || field >= GetFieldCount()) return nullptr;
  using enum EWDB_FIELD_TYPE;
  switch (mFieldType[field]) {
    case WFT_FLOAT:
      return ReadCell<float>(row, field);
    case WFT_LONG:
      return ReadCell<std::int64_t>(row, field);
    case WFT_STRING:
      return ReadString(ReadCell<std::int32_t>(row, field));
    case WFT_STRINGTABLE:
      return ReadCompanion(ReadCell<std::int32_t>(row, field));
    default:
      return ReadCell<std::int32_t>(row, field);
  }
}

}  // namespace client
