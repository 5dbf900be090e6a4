/*
 * Checks the binary table reader against a hand-built table, against damaged variants of it, and
 * against tables baked from CSV. Most tests change one or two parts of a RawTable, turn it into
 * bytes and open it in the fixture's single table, so each Open replaces what the last one loaded.
 * Cells are then read by key, row number or column name. The final test covers the baker's own
 * error messages.
 */
#include "resources/tables/wdb_data.h"

#include <gmock/gmock.h>

#include "pack/tables/table_baker.h"
#include "support/log_capture.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A table spelled out by hand, so that the reader is held to the format and not to our baker.
struct RawTable {
  // A record takes 12 bytes though its two columns need 8, so the reader must step by the record
  // size. The name length counts 16-bit units: five of them are 10 bytes, which end at 38 after a
  // header of 28.
  WDBHeader header{
      .nId = 0x42444B57, .nRecords = 2, .nFields = 2, .nRecordSize = 12, .nNameBufLen = 5};
  std::u16string names{u"a\0id\0\0", 6};  // Ends at 38, and is padded to 40.
  // An 's' cell is a byte offset into the strings, and the 'v' column holds the keys that GetData
  // looks up.
  std::vector<std::int32_t> types{'s', 'v'};
  std::vector<std::int32_t> records{0, 7, -1, 6, 9, -1};  // Each has four bytes to spare.
  // Offset 0 gives the two characters. Offset 6 is the fourth unit, a terminator, and so gives an
  // empty string.
  std::u16string strings{u"英雄\0\0", 4};

  base::Bytes ToBytes() const {
    base::Bytes bytes;
    base::ByteWriter writer(bytes);
    writer.Write(header);
    const auto write_all = [&](const auto& values) {
      for (const auto value : values) writer.Write(value);
    };
    write_all(names);
    write_all(types);
    write_all(records);
    write_all(strings);
    return bytes;
  }
};

class WDBDataTest : public testing::Test {
 protected:
  bool Open(const RawTable& raw) { return table_->OpenData(raw.ToBytes(), "T"); }

  void LoadCsv(std::string_view csv) {
    const pack::BakedTable baked = pack::BakeTable(csv);
    table_->LoadNDB(baked.ndb, baked.tbl, "T");
  }

  test::LogCapture log_;
  Ref<WDBData> table_ = MakeRef<WDBData>();
};

TEST_F(WDBDataTest, ReadsTheLayoutByKeyRowAndName) {
  ASSERT_TRUE(Open({}));
  EXPECT_EQ(WDBData::GetOffset(table_->GetData()), 38);
  EXPECT_EQ(table_->GetData(7, 0), Any("英雄"));
  EXPECT_EQ(table_->GetData(9, "a"), Any(""));
  EXPECT_THAT(table_->GetData(9)->m_Line, ElementsAre(Any(""), Any(9)));
  EXPECT_EQ(table_->GetRowNumByIndex(9), 1);
  EXPECT_EQ(table_->GetFieldName(1), "id");

  // In turn: an unknown key, a column past the end, an unknown name, a row past the end and a
  // negative column.
  for (const Any& absent : {table_->GetData(0, 0), table_->GetData(7, 2), table_->GetData(7, "b"),
                            table_->GetDataByNumber(2, 0), table_->GetDataByNumber(0, -1)}) {
    EXPECT_TRUE(absent.is_null());
  }
  EXPECT_FALSE(table_->GetData(8));
  EXPECT_THROW(table_->GetFieldType(2), base::Error);
}

TEST_F(WDBDataTest, TheLastKeyColumnCountsAndWithoutOneAnIndexIsARow) {
  // With two key columns the second one rules: 7 is found, but 6, which stands in the first
  // column, is not.
  Open({.types = {'v', 'v'}});
  EXPECT_TRUE(table_->HasIndex(7));
  EXPECT_FALSE(table_->HasIndex(6));

  // No column is a key now, so index 1 means row 1, whose first cell is 6. A search for a key
  // still finds nothing.
  Open({.types = {'?', 'n'}});
  EXPECT_EQ(table_->GetData(1, 0), Any(6));
  EXPECT_EQ(table_->GetRowNumByIndex(1), -1);
}

TEST_F(WDBDataTest, TheFirstOfTwoEqualKeysOrNamesStays) {
  Open({.records = {0, 7, 0, 6, 7, 0}});
  EXPECT_EQ(table_->GetRowNumByIndex(7), 0);
  Open({.names = {u"a\0a\0", 4}});
  EXPECT_EQ(table_->GetFieldCount(), 1);
  EXPECT_THAT(table_->GetDataByNumber(0)->m_Line, ElementsAre(Any("英雄"), Any()));
  EXPECT_THAT(log_.TakeErrors(), ElementsAre("7 Have Exist.In table:T", "a Have Exist.In table:T"));
}

TEST_F(WDBDataTest, ATableThatPromisesMoreThanItHasDoesNotLoad) {
  // Three records would need 36 bytes where records and strings together have 32, and a record of
  // 4 bytes cannot hold two columns. The huge counts would overflow 32-bit products: 2^30 fields
  // of 4 bytes come to 2^32.
  const std::pair<std::int32_t WDBHeader::*, int> lies[] = {
      {&WDBHeader::nRecords, 3},         {&WDBHeader::nRecords, -1},
      {&WDBHeader::nRecords, INT32_MAX}, {&WDBHeader::nFields, 1 << 30},
      {&WDBHeader::nRecordSize, 4},      {&WDBHeader::nRecordSize, -12}};
  for (const auto& [field, value] : lies) {
    RawTable raw;
    raw.header.*field = value;
    EXPECT_FALSE(Open(raw)) << value;
    EXPECT_THAT(log_.TakeErrors(), testing::Contains(HasSubstr("The table T is malformed")));
    EXPECT_EQ(table_->GetRecordCount(), 0);
    EXPECT_TRUE(table_->GetDataByNumber(0, 0).is_null());
  }
  EXPECT_FALSE(table_->OpenData(base::ToBytes("WKDB"), "T"));

  RawTable nameless;
  nameless.header.nNameBufLen = 0;
  EXPECT_TRUE(Open(nameless));
  EXPECT_EQ(table_->GetRecordCount(), 2);
  EXPECT_THAT(table_->GetDataByNumber(0)->m_Line, ElementsAre(Any(), Any()));

  RawTable unmarked;
  unmarked.header.nId = 0;
  unmarked.header.nFields = INT32_MAX;  // A line holds no more nulls than the table has bytes.
  // The call reports failure, yet the two records remain as rows of nulls. The table has 80 bytes,
  // so each row gets 40 nulls and not the promised INT32_MAX.
  EXPECT_FALSE(Open(unmarked));
  EXPECT_EQ(table_->GetRecordCount(), 2);
  EXPECT_EQ(table_->GetDataByNumber(1)->m_Line.size(), unmarked.ToBytes().size() / 2);
  EXPECT_FALSE(table_->GetDataByNumber(2));
}

TEST_F(WDBDataTest, AStringThatLeadsNowhereIsNull) {
  // These offsets lie before the strings, on the "c" that no terminator follows, right at the end
  // of the 8 bytes, and far beyond it.
  for (const int offset : {-4, 6, 8, INT32_MAX}) {
    Open({.records = {offset, 7, 0, 0, 9, 0}, .strings = {u"ab\0c", 4}});
    EXPECT_TRUE(table_->GetData(7, 0).is_null()) << offset;
  }
  // Offset 0 is valid for an 's' column, but a 't' cell is not looked up in these strings.
  Open({.types = {'t', 'v'}});
  EXPECT_TRUE(table_->GetData(7, 0).is_null());
}

TEST_F(WDBDataTest, TypedReadsWarnOfNullAndRefuseOtherTypes) {
  Open({});
  EXPECT_EQ(table_->GetData<int>(7, "id"), 7);
  EXPECT_EQ(table_->GetData<std::string>(5, 0), "");
  EXPECT_EQ(table_->GetData<int>(7, "b"), 0);
  EXPECT_EQ(table_->GetDataByNumber<int>(5, 1), 0);
  EXPECT_EQ(table_->GetData(7)->GetData<int>(2), 0);
  // Four reads above find nothing, but only three warn: the typed read by row number returns 0
  // silently.
  EXPECT_THAT(log_.TakeWarnings(),
              ElementsAre("index:5field:0 is null", "index:7fieldName:b is null",
                          "lineData.GetData:2 error!"));
  // The column holds an int, and asking for a float throws instead of converting.
  EXPECT_THROW(table_->GetData<float>(7, 1), base::Error);
}

TEST_F(WDBDataTest, ReadsEveryTypeThatIsBakedFromCsv) {
  // Covers both kinds of line end, doubled quotes, a line break inside quotes and a blank line,
  // which makes no row. Empty cells become the zero or empty text of their column's type.
  LoadCsv(
      "id,uid,speed,name,story\r\n"
      "key,long,float,string,stringtable\r\n"
      "10,5000000000,1.5,\"a,\"\"b\"\"\nc\",传说\r\n\r\n"
      "-3,,,,other");
  EXPECT_THAT(table_->GetData(10)->m_Line, ElementsAre(Any(10), Any(std::int64_t{5'000'000'000}),
                                                       Any(1.5f), Any("a,\"b\"\nc"), Any("传说")));
  EXPECT_THAT(table_->GetData(-3)->m_Line,
              ElementsAre(Any(-3), Any(std::int64_t{0}), Any(0.f), Any(""), Any("other")));
}

TEST(TableBaker, NamesTheLineOfAFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\nnumber", "line 2: \"number\" is no column type"},
      {"a,a\nint,int", "line 2: two columns are named a"},
      {"a,b\nkey,string\n1,\"x\ny\"\n1,z", "line 5: the key 1 is taken"},
      {"a\nint\n3000000000", "line 3: \"3000000000\" does not fit the column a"},
      {"a,b\nint,int\n1", "line 3: 1 cells for 2 columns"},
      {"a\nstring\n\"open", "line 3: a quote is never closed"}};
  for (const auto& [csv, message] : cases) {
    EXPECT_THAT([&] { pack::BakeTable(csv); },
                testing::ThrowsMessage<base::Error>(testing::StrEq(message)));
  }
}

}  // namespace
}  // namespace client
