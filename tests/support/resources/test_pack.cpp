/*
 * Bakes source texts into a pack by way of a temporary folder, and lets TestPack open ResLoader on
 * it. The pack has to be committed before InitData and Init run.
 */
#include "support/resources/test_pack.h"

#include "pack/bake.h"
#include "platform/core/pack/pack_store.h"
#include "resources/tables/c_data_mgr.h"

namespace test {

void WritePack(const std::string& folder, const Sources& sources, Content content) {
  const TempFolder tree;
  for (const auto& [path, text] : sources) tree.Write(path, text);
  std::vector<std::string> folders{tree.path()};
  // The content folder goes in front, so BakePack gets it before the folder of sources.
  if (content == Content::kWith) folders.insert(folders.begin(), SKIRMISH_CONTENT_FOLDER);

  core::PackStore store(folder, core::PackStore::Mode::kCreate);
  for (const auto& [name, bytes] : pack::BakePack(folders)) store.Put(name, bytes);
  store.Commit();
}

TestPack::TestPack(const Sources& sources, Content content) {
  WritePack(data.path(), sources, content);
  client::ResLoader::InitData();
  client::ResLoader::Init();
}

TestPack::~TestPack() {
  client::ResLoader::Close();
  client::CDataMgr::Instance().Clear();
}

}  // namespace test
