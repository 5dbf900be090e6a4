/*
 * Checks three ways in which table data reaches scripts or comes from them: column numbers written
 * into a script's table, binary tables read through CDataMgr, and cells fetched from a data
 * manager written in Lua. The last goes the other way, with C++ calling script functions and
 * turning their results into Any values. Missing data is expected to come back as null or zero.
 */
#include "resources/scripting/db_lua_data_mgr.h"
#include "resources/scripting/lua_db_table.h"
#include "resources/tables/c_data_mgr.h"
#include "support/resources/test_pack.h"
#include "support/script/library_test.h"

namespace client {
namespace {

using testing::ElementsAre;

using DataTables = test::LibraryTest;

TEST_F(DataTables, GiveScriptsTheirColumnNumbers) {
  const test::TestPack pack(
      test::Sources{{"Data/Skill.csv", "id,name,cd\nkey,string,int\n1,Dash,3"}});
  LuaDBTable::RegisterToLua(vm.lua());
  // The script global WDB_Skill must exist beforehand, as the call fills that table and does not
  // create it. Entries already there, such as "own", are kept.
  ExpectErrors({"LuaDBTable.SetLuaTableField('Skill')"});

  vm.Run("WDB_Skill = {own = true}  LuaDBTable.SetLuaTableField('Skill')");
  EXPECT_EQ(vm.Show("WDB_Skill.id, WDB_Skill.name, WDB_Skill.cd, WDB_Skill.own"), "0,1,2,true");
}

TEST_F(DataTables, WithoutAHeadMarkOrColumnNamesKeepTheirRowsOfNulls) {
  // Builds a header that promises 3 records of 2 fields, followed by four bytes that are no real
  // table body.
  const auto header = [](std::uint32_t mark, std::int32_t name_units) {
    const WDBHeader fields{
        .nId = mark, .nRecords = 3, .nFields = 2, .nRecordSize = 8, .nNameBufLen = name_units};
    return std::string(reinterpret_cast<const char*>(&fields), sizeof fields) + "rest";
  };
  const test::TestPack pack(test::Sources{{"Data/Unmarked_ndb.raw", header(0x12345678, 5)},
                                          {"Data/Nameless_ndb.raw", header(0x42444B57, 0)}});
  vm.Publish<CDataMgr, WDBData, WDBSheetLine>();
  for (const char* name : {"Unmarked", "Nameless"}) {
    vm.SetGlobal("name", std::string(name));
    vm.Run(R"(
      t = CDataMgr.get_Instance():GetOrCreateDB(name)
      function Row(row) return t:GetDataByNumber_Instance_Int32(row) end)");
    // Row 2 is the last of three, so 3 and -1 are just outside and give nil, while no column can
    // be found.
    EXPECT_EQ(vm.Show("t:GetRecordCount(), t:GetFieldCount(), Row(2) ~= nil, Row(3), Row(-1)"),
              "3,0,true,nil,nil")
        << name;
    EXPECT_EQ(vm.Show("Row(0):GetData(0), Row(0):GetData(1), t:GetData_Instance_Int32_Int32(1, 0)"),
              "nil,nil,nil")
        << name;
    // Rows are still as wide as the header's field count, with a null in each place.
    EXPECT_EQ(CDataMgr::Instance().GetOrCreateDB(name)->GetDataByNumber(1)->m_Line.size(), 2u);
  }
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("The table Unmarked is malformed: it has no head mark"));
}

TEST_F(DataTables, OfScriptsAreDecodedByTheirTypeCharacter) {
  EXPECT_TRUE(DBLuaDataMgr::GetDataByID("Hero", 1, "hp").is_null());
  EXPECT_EQ(DBLuaDataMgr::GetDataCount("Hero"), 0);

  vm.SetGlobal("id", INT64_MAX);
  vm.Run(R"(
    local cells = {hp = {'i', false, 7}, speeds = {'f', true, {1, 2.5}}, tags = {'t', true, {'a'}},
                   owner = {'l', true, id}, odd = {'x', false, 1}}
    LuaNDBDataManager = {
      GetDataByIDWithName = function(_, _, field)
        return cells[field][1]:byte(), cells[field][2], cells[field][3]
      end,
      GetDataByIndexWithIndex = function(...) return 115, false, table.concat({...}, ' ') end,
      GetFieldCount = function(name) return #name end})");
  const auto cell = [](const char* field) { return DBLuaDataMgr::GetDataByID("Hero", 1, field); };

  EXPECT_EQ(cell("hp"), Any(7));
  EXPECT_EQ(cell("owner"), Any(INT64_MAX));
  EXPECT_EQ(cell("speeds").As<std::vector<float>>().at(1), 2.5f);
  EXPECT_EQ(cell("tags").As<std::vector<std::string>>().at(0), "a");
  EXPECT_TRUE(cell("odd").is_null());
  EXPECT_EQ(DBLuaDataMgr::GetDataByIndex("Hero", 2, 3), Any("Hero 2 3"));
  EXPECT_EQ(DBLuaDataMgr::GetFieldCount("Hero"), 4);

  // Indexing the absent cell raises a Lua error, which is logged and turned into null.
  EXPECT_TRUE(cell("missing").is_null());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("lua Error stack")));
}

}  // namespace
}  // namespace client
