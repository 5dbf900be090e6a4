/*
 * Feeds arbitrary bytes to the binary table reader, starting from a well-formed baked table, and
 * then reads rows from whatever was loaded.
 */
#include <algorithm>

#include "pack/tables/table_baker.h"
#include "resources/tables/wdb_data.h"
#include "support/fuzz/fuzz.h"

std::vector<base::Bytes> fuzz::Seeds() {
  const pack::BakedTable table = pack::BakeTable(
      "id,uid,speed,name,story\nkey,long,float,string,stringtable\n1,2,3,four,five\n6,7,8,九,ten");
  return {table.ndb, table.tbl};
}

void fuzz::Run(base::ByteView input) {
  const base::Bytes bytes = base::ToBytes(input);
  const Ref<client::WDBData> table = MakeRef<client::WDBData>();
  table->LoadNDB(bytes, bytes, "fuzzed");
  client::WDBData::GetOffset(bytes);
  // The last two are the final row, or 0 for an empty table, and the row just past the end.
  for (const int row :
       {0, 1, 6, std::max(table->GetRecordCount(), 1) - 1, table->GetRecordCount()}) {
    table->GetDataByNumber(row);
    table->GetData(row);
  }
}
