/*
 * Turns CSV text into the bytes of a data table and, where it has stringtable texts, of a
 * companion table that holds them. The first two rows become the columns; the rows after them go
 * through a TableWriter, which parses the cells by column type and gathers records and strings in
 * separate buffers. The header needs the final counts and sizes, so the table is put together
 * after the last row. A failure in a row ends the whole bake with that row's line in the message.
 */
#include "pack/tables/table_baker.h"

#include <algorithm>
#include <unordered_set>

#include "base/error.h"
#include "base/number.h"
#include "base/text.h"
#include "pack/tables/csv.h"
#include "resources/tables/wdb_format.h"

namespace pack {
namespace {

using FieldType = client::EWDB_FIELD_TYPE;
using enum client::EWDB_FIELD_TYPE;

struct Column {
  std::string name;
  FieldType type;
};

// The match is exact: "Key" or "int32" fails. Blanks around the name are the caller's to trim.
FieldType TypeNamed(std::string_view name) {
  constexpr std::pair<std::string_view, FieldType> kTypes[] = {{"key", WFT_V_INDEX},
                                                               {"int", WFT_INT},
                                                               {"index", WFT_INDEX},
                                                               {"long", WFT_LONG},
                                                               {"float", WFT_FLOAT},
                                                               {"string", WFT_STRING},
                                                               {"stringtable", WFT_STRINGTABLE}};
  for (const auto& [known, type] : kTypes) {
    if (known == name) return type;
  }
  base::Fail("\"{}\" is no column type", name);
}

// A blank cell counts as 0 without reaching `parse`; any other cell is passed on untrimmed. In a
// key column two blank cells therefore both give 0, and the second fails as a taken key.
template <class Number>
Number ParseCell(std::optional<Number> (*parse)(std::string_view), std::string_view cell,
                 const Column& column) {
  const std::optional<Number> number = base::Trim(cell).empty() ? 0 : parse(cell);
  if (!number) base::Fail("\"{}\" does not fit the column {}", cell, column.name);
  return *number;
}

// Writes UTF-16 units and a terminating zero, so "ab" takes three units, or 6 bytes.
void AppendString(base::Bytes& bytes, std::string_view text) {
  base::ByteWriter writer(bytes);
  for (const char16_t unit : base::ToUtf16(text)) writer.Write(unit);
  writer.Write(u'\0');
}

// Gathers one table row by row. The companion is borrowed: it must outlive the AddRow calls, and
// it may be null only when no column is a stringtable, since CompanionRow uses it unchecked.
class TableWriter {
 public:
  /// `companion` takes the texts of the stringtable columns.
  TableWriter(std::vector<Column> columns, TableWriter* companion)
      : columns_(std::move(columns)), companion_(companion) {}

  int row_count() const { return row_count_; }

  // The cell count is checked before anything is appended, because records have no separators and
  // a short or long row would shift all that follow.
  void AddRow(const std::vector<std::string>& cells) {
    if (cells.size() != columns_.size()) {
      base::Fail("{} cells for {} columns", cells.size(), columns_.size());
    }
    for (std::size_t i = 0; i < cells.size(); ++i) AddCell(columns_[i], cells[i]);
    ++row_count_;
  }

  // Writes the header, column names, column types, records and strings, in that order. It changes
  // no member.
  base::Bytes Finish() const {
    client::WDBHeader header{.nId = client::WDBConst::HeadMark,
                             .nRecords = row_count_,
                             .nFields = static_cast<int>(columns_.size()),
                             .nTextSize = static_cast<int>(strings_.size())};
    base::Bytes names;
    for (const Column& column : columns_) {
      AppendString(names, column.name);
      header.nRecordSize += client::WidthOf(column.type);
    }
    // Counted in UTF-16 units, terminators included, and before the padding below is added.
    header.nNameBufLen = names.size() / sizeof(char16_t);
    // Pads the names to a multiple of 4 bytes. Their size is even, so the remainder is 0 or 2, and
    // adding it is enough: columns "id" and "x" take 5 units, or 10 bytes, and grow to 12.
    names.resize(names.size() + names.size() % 4);

    base::Bytes table;
    base::ByteWriter writer(table);
    writer.Write(header);
    writer.Append(names);
    for (const Column& column : columns_) writer.Write(column.type);
    writer.Append(records_);
    writer.Append(strings_);
    return table;
  }

 private:
  // The type of the value passed to Write sets how many bytes the cell takes. That must agree with
  // client::WidthOf for the column, from which Finish sums the record size.
  void AddCell(const Column& column, const std::string& cell) {
    base::ByteWriter record(records_);
    switch (column.type) {
      case WFT_FLOAT:
        return record.Write(static_cast<float>(ParseCell(base::ParseDouble, cell, column)));
      case WFT_LONG:
        return record.Write(ParseCell(base::ParseInt64, cell, column));
      case WFT_STRING:
        return record.Write(StringOffset(cell));
      case WFT_STRINGTABLE:
        return record.Write(CompanionRow(cell));
      case WFT_V_INDEX:
        return record.Write(UniqueKey(ParseCell(base::ParseInt32, cell, column)));
      default:
        return record.Write(ParseCell(base::ParseInt32, cell, column));
    }
  }

  // Gives the byte offset of a text within strings_, storing equal texts once. The size is taken
  // before the text is appended, so it is where a new text starts: "ab" gets 0, "c" gets 6, and a
  // second "ab" gets 0 again.
  std::int32_t StringOffset(const std::string& text) {
    const auto [known, is_new] = string_offsets_.try_emplace(text, strings_.size());
    if (is_new) AppendString(strings_, text);
    return known->second;
  }

  /// The companion has no key column, so its rows are its keys.
  std::int32_t CompanionRow(const std::string& text) {
    // The row count before AddRow is the index of the row about to be added, so the first new text
    // gets 0 and the next one 1.
    const auto [known, is_new] = companion_rows_.try_emplace(text, companion_->row_count());
    if (is_new) companion_->AddRow({text});
    return known->second;
  }

  std::int32_t UniqueKey(std::int32_t key) {
    if (!keys_.insert(key).second) base::Fail("the key {} is taken", key);
    return key;
  }

  std::vector<Column> columns_;
  // Not owned; null in the companion itself.
  TableWriter* companion_;
  int row_count_ = 0;
  base::Bytes records_;
  base::Bytes strings_;
  base::TextMap<std::int32_t> string_offsets_;
  base::TextMap<std::int32_t> companion_rows_;
  // One set serves the whole table, which works because ReadColumns allows no more than one key
  // column.
  std::unordered_set<std::int32_t> keys_;
};

// Names are trimmed before they are compared, so "id" and " id" count as duplicates. A table
// without a key column is accepted.
std::vector<Column> ReadColumns(const CsvRow& names, const CsvRow& types) {
  if (types.cells.size() != names.cells.size()) base::Fail("each column needs one type");
  std::vector<Column> columns;
  for (std::size_t i = 0; i < names.cells.size(); ++i) {
    const std::string name(base::Trim(names.cells[i]));
    if (std::ranges::count(columns, name, &Column::name) > 0)
      base::Fail("two columns are named {}", name);
    columns.push_back({name, TypeNamed(base::Trim(types.cells[i]))});
  }
  if (std::ranges::count(columns, WFT_V_INDEX, &Column::type) > 1)
    base::Fail("only one column can be the key");
  return columns;
}

/// Does the work for a row, and puts the row's line in front of a failure.
template <class Work>
auto AtLine(const CsvRow& row, Work work) {
  // Only base::Error gets the line number; other exceptions pass through unchanged.
  try {
    return work();
  } catch (const base::Error& error) {
    base::Fail("line {}: {}", row.line, error.what());
  }
}

}  // namespace

BakedTable BakeTable(std::string_view csv) {
  // The rows own their cells as strings, so nothing later points into the decoded text.
  const std::vector<CsvRow> rows = ParseCsv(base::DecodeText(csv));
  if (rows.size() < 2) base::Fail("a table starts with a row of names and a row of types");

  // Declared before `table`, which keeps its address and fills it while rows are added.
  TableWriter companion({{"text", WFT_STRING}}, nullptr);
  TableWriter table(AtLine(rows[1], [&] { return ReadColumns(rows[0], rows[1]); }), &companion);
  for (const CsvRow& row : std::span(rows).subspan(2))
    AtLine(row, [&] { table.AddRow(row.cells); });
  // The test is on rows, not columns: a stringtable column without any data rows leaves the second
  // entry empty too.
  return {table.Finish(), companion.row_count() > 0 ? companion.Finish() : base::Bytes()};
}

}  // namespace pack
