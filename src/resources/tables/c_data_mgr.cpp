/*
 * GetOrCreateDB answers from dataDic, or has InitDBData build the table from its pack entries and
 * keeps the result.
 */
#include "resources/tables/c_data_mgr.h"

#include "resources/loader/res_loader.h"
#include "resources/log/qv_debug.h"

namespace client {
namespace {

constexpr char data_base_path_[] = "Data";

std::optional<base::Bytes> LoadEntry(const std::string& table, std::string_view kind) {
  // For the table "Skills" and the kind "ndb" this is "Data/Skills_ndb".
  return ResLoader::LoadRaw(fmt::format("{}/{}_{}", data_base_path_, table, kind));
}

}  // namespace

Ref<WDBData> CDataMgr::GetOrCreateDB(const std::string& dbName) {
  if (const auto cached = dataDic.find(dbName); cached != dataDic.end()) return cached->second;
  const Ref<WDBData> table = InitDBData(dbName);
  if (table) dataDic.emplace(dbName, table);
  return table;
}

Ref<WDBData> CDataMgr::InitDBData(const std::string& name) const {
  std::optional<base::Bytes> ndb = LoadEntry(name, "ndb");
  if (!ndb) {
    QVDebug::Log(name + "NULLLLL");
    return nullptr;
  }
  const Ref<WDBData> table = MakeRef<WDBData>();
  // The "tbl" entry is optional: without one, empty bytes go in, and LoadNDB makes no companion
  // table.
  table->LoadNDB(std::move(*ndb), LoadEntry(name, "tbl").value_or(base::Bytes()), name);
  return table;
}

}  // namespace client
