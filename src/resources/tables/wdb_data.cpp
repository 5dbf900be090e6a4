/*
 * OpenData takes in a table's bytes and finds its parts in the order in which they lie: header,
 * column names, column types, records, strings. While ReadLayout runs, mDataOffset is the cursor
 * that its steps move along, so they cannot change places; afterwards it marks the first record,
 * and mStringOffset the first string. IndexRows then maps keys to rows. Cells are decoded from the
 * kept bytes when they are asked for.
 */
#include "resources/tables/wdb_data.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "base/text.h"
#include "resources/log/qv_debug.h"

namespace client {
namespace {

using enum EWDB_FIELD_TYPE;

constexpr std::size_t kUnitSize = sizeof(char16_t);

/// The bytes of the string at `index` before its terminator; nothing when it has none.
std::optional<std::size_t> GetNDBStrLen(base::ByteView buff, std::size_t index) {
  // The search goes by whole two-byte units. "A" is stored as 41 00 00 00, where a search by
  // single bytes would find a zero pair at 1 instead of 2.
  for (std::size_t at = index; at < buff.size() && at + 1 < buff.size(); at += kUnitSize) {
    if (buff[at] == 0 && buff[at + 1] == 0) return at - index;
  }
  return std::nullopt;
}

std::string Decode(base::ByteView bytes) {
  std::u16string units(bytes.size() / kUnitSize, 0);
  // Copying avoids reading char16_t from an address that may not be aligned. The byte count must
  // be even, as the lengths from GetNDBStrLen are, or the copy would overrun the units.
  std::memcpy(units.data(), bytes.data(), bytes.size());
  return base::ToUtf8(units);
}

template <class Name>
void ReportDuplicate(const Name& name, const std::string& table) {
  QVDebug::LogError(fmt::format("{} Have Exist.In table:{}", name, table));
}

}  // namespace

void WDBData::LoadNDB(base::Bytes ndb, base::Bytes tbl, const std::string& ndbName) {
  OpenData(std::move(ndb), ndbName);
  if (tbl.empty()) return;
  // The companion is a full table with the same layout. It is opened even when the main table
  // proved malformed.
  mTBl = MakeRef<WDBData>();
  mTBl->OpenData(std::move(tbl), ndbName);
}

bool WDBData::OpenData(base::Bytes data, const std::string& ndbName) {
  // The column lists are appended to as they are read, so opening new data without this would
  // leave the old columns in front.
  ForgetLayout();
  mData = std::move(data);
  try {
    ReadLayout(ndbName);
  } catch (const base::Error& error) {
    ForgetLayout();  // The header promised what the bytes do not hold.
    QVDebug::LogError(fmt::format("The table {} is malformed: {}", ndbName, error.what()));
    return false;
  }
  if (mHeader.nId != WDBConst::HeadMark) {
    QVDebug::LogError(fmt::format("The table {} is malformed: it has no head mark", ndbName));
    return false;
  }
  IndexRows(ndbName);
  return true;
}

void WDBData::ForgetLayout() {
  mHeader = {};
  mFieldName.clear();
  mFieldType.clear();
  field_offsets_.clear();
  mIndex.reset();
}

void WDBData::ReadLayout(const std::string& ndbName) {
  const std::optional<WDBHeader> read = VynType::RawDeserialize<WDBHeader>(mData);
  if (!read) base::Fail("it is shorter than a header");
  const WDBHeader& header = *read;
  // Without the head mark or column names the header still counts the rows, whose cells are null.
  mHeader = header;
  if (header.nId != WDBConst::HeadMark || header.nNameBufLen <= 0) return;
  if (header.nRecords < 0 || header.nFields < 0 || header.nRecordSize < 0) {
    base::Fail("a count is negative");
  }

  mDataOffset = sizeof header;
  ReadFieldNames(ndbName);
  // An offset of 46 leaves 2 and moves to 48, while 48 stays. Adding the remainder reaches a
  // multiple of 4 just because the offset is even.
  mDataOffset += mDataOffset % 4;  // The names end at an even offset.
  ReadFieldTypes();

  // The factors are widened before they are multiplied, so that a large table does not overflow an
  // int. With records from 200 on, 100 of them at 40 bytes put the strings at 4200.
  mStringOffset = mDataOffset + std::size_t(header.nRecords) * std::size_t(header.nRecordSize);
  if (mStringOffset > mData.size()) base::Fail("it ends before its records do");
}

void WDBData::ReadFieldNames(const std::string& ndbName) {
  std::unordered_set<std::string> seen;
  for (int field = 0; field < mHeader.nFields; ++field) {
    const std::optional<std::size_t> size = GetNDBStrLen(mData, mDataOffset);
    if (!size) base::Fail("it ends within its column names");
    std::string name = Decode(base::ByteView(mData).subspan(mDataOffset, *size));
    mDataOffset += *size + kUnitSize;
    if (seen.insert(name).second) {
      // The number is the column's place in the file, so a dropped duplicate leaves a gap: Id,
      // Name, Id, Hp give Id 0, Name 1 and Hp 3.
      mFieldName.emplace_back(std::move(name), field);
    } else {
      ReportDuplicate(name, ndbName);
    }
  }
}

void WDBData::ReadFieldTypes() {
  base::ByteReader reader(mData);
  reader.Take(mDataOffset);
  std::size_t width = 0;
  for (int field = 0; field < mHeader.nFields; ++field) {
    mFieldType.push_back(reader.Read<EWDB_FIELD_TYPE>());
    // A column begins where the widths before it end: widths 4, 8 and 4 give offsets 0, 4 and 12.
    field_offsets_.push_back(width);
    width += WidthOf(mFieldType.back());
  }
  // This keeps a cell of the last column from reaching into the next record. A table without
  // records has no cells to check.
  if (mHeader.nRecords > 0 && width > std::size_t(mHeader.nRecordSize)) {
    base::Fail("its columns are wider than its records");
  }
  mDataOffset = mData.size() - reader.remaining();
}

void WDBData::IndexRows(const std::string& ndbName) {
  // The search runs from the last column back, so of several index columns the last one supplies
  // the keys.
  int key_field = GetFieldCount() - 1;
  while (key_field >= 0 && mFieldType[key_field] != WFT_V_INDEX) --key_field;
  if (key_field < 0) return;

  mIndex.emplace(mHeader.nRecords);
  for (int row = 0; row < mHeader.nRecords; ++row) {
    const int key = ReadCell<std::int32_t>(row, key_field);
    // Add refuses a key that is already there, so the first row with a key keeps it; a later one
    // can still be reached by its row number.
    if (!mIndex->Add(key, row)) ReportDuplicate(key, ndbName);
  }
}

Any WDBData::ReadString(std::int32_t offset) const {
  if (offset < 0) return nullptr;
  const std::size_t start = mStringOffset + offset;
  // An offset beyond the data finds no terminator, and so gives null like a negative one.
  const std::optional<std::size_t> size = GetNDBStrLen(mData, start);
  return size ? Any(Decode(base::ByteView(mData).subspan(start, *size))) : Any();
}

// The number in the cell is a key into the companion table, whose column 0 holds the value.
Any WDBData::ReadCompanion(std::int32_t key) const { return mTBl ? mTBl->GetData(key, 0) : Any(); }

Ref<WDBSheetLine> WDBData::GetDataByNumber(int row) const {
  if (row < 0 || row >= mHeader.nRecords) return nullptr;
  // A header without a layout promises any number of columns; no table can name more than it
  // has pairs of bytes, so that many nulls are the most that a line can honestly hold.
  const int fields = std::clamp<std::int64_t>(mHeader.nFields, 0, mData.size() / kUnitSize);
  Ref<WDBSheetLine> line = MakeRef<WDBSheetLine>();
  line->m_Line.reserve(fields);
  for (int field = 0; field < fields; ++field) {
    line->m_Line.push_back(GetDataByNumber(row, field));
  }
  return line;
}

Any WDBData::GetData(int index, const std::string& fieldName) const {
  int field = 0;
  return GetFieldByName(fieldName, field) ? GetData(index, field) : Any();
}

bool WDBData::GetFieldByName(const std::string& fieldName, int& field) const {
  const auto found = std::ranges::find(mFieldName, fieldName, &FieldNames::value_type::first);
  field = found == mFieldName.end() ? 0 : found->second;
  return found != mFieldName.end();
}

// An unknown name gives 0, which is also the first column; use the overload above where that
// matters.
int WDBData::GetFieldByName(const std::string& fieldName) const {
  int field = 0;
  GetFieldByName(fieldName, field);
  return field;
}

std::optional<std::string> WDBData::GetFieldName(int field) const {
  const auto found = std::ranges::find(mFieldName, field, &FieldNames::value_type::second);
  // A column whose name was dropped as a duplicate ends up here as well.
  if (found == mFieldName.end()) return std::nullopt;
  return found->first;
}

int WDBData::GetOffset(const base::Bytes& data) {
  const WDBHeader header = VynType::RawDeserialize<WDBHeader>(data).value_or(WDBHeader());
  if (header.nId != WDBConst::HeadMark || header.nNameBufLen <= 0) return 0;
  std::size_t offset = sizeof header;
  for (int field = 0; field < header.nFields; ++field) {
    const std::optional<std::size_t> size = GetNDBStrLen(data, offset);
    if (!size) return 0;
    offset += *size + kUnitSize;
  }
  // This is the place right behind the last name's terminator, before the step to a multiple of 4
  // that ReadLayout adds. A result of 0 means that the names could not be walked.
  return static_cast<int>(offset);
}

void WDBData::WarnOfNull(int index, std::string_view kind, std::string_view field) {
  QVDebug::LogWarning(fmt::format("index:{}{}:{} is null", index, kind, field));
}

}  // namespace client
