/*
 * Loads assets from a small test pack and checks when ResLoader opens, shares and unloads the
 * bundles behind them. InitData and Init have to run before anything loads, and Close ends it all,
 * so a test that replaces a stored entry must reopen the loader to see the change. A and B both
 * link to Texts/Shared, which makes its bundle the shared dependency that most of these tests
 * watch. The last tests cover the data tables and the parser of the asset index.
 */
#include "resources/loader/res_loader.h"

#include <filesystem>

#include "platform/core/pack/auther_file.h"
#include "platform/engine/assets/bundle_file.h"
#include "resources/loader/asset_index.h"
#include "resources/loader/linked_asset.h"
#include "resources/tables/c_data_mgr.h"
#include "script-host/driver/global_update.h"
#include "support/engine/engine_test.h"
#include "support/resources/test_pack.h"
#include "support/script/script_vm.h"

using namespace OrvanEngine;

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kLinked[] = R"({"class": "LinkedAsset", "text": "Texts/Shared.txt"})";

// Entries are kept under the hash of their name, so storing under a known name replaces what the
// pack put there.
void Store(std::string_view name, base::ByteView bytes) {
  ASSERT_TRUE(core::AutherFile::PutData(core::AutherFile::GetStringHash(name), bytes));
}

class ResLoaderTest : public test::EngineTest {
 protected:
  static void Reopen() {
    ResLoader::Close();
    ResLoader::InitData();
    ResLoader::Init();
  }

  test::TestPack pack_{{{"Texts/Shared.txt", "shared"},
                        {"A.asset.json", kLinked},
                        {"B.asset.json", kLinked},
                        {"Scene/Level/Town.scene.json", R"({"objects": [{"name": "Well"}]})"},
                        {"Data/Fairy_Follow.csv", "id,name\nkey,stringtable\n1,Ada"},
                        {"Data/Broken_ndb.raw", "junk"}}};
};

TEST_F(ResLoaderTest, AllSpellingsOfANameGiveOneAsset) {
  const Ref<TextAsset> text = ResLoader::Load<TextAsset>("Texts\\SHARED");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->get_text(), "shared");
  EXPECT_EQ(ResLoader::Load("texts/shared"), text);
  // The asset exists but is no GameObject; a wrong type gives null and logs nothing.
  EXPECT_FALSE(ResLoader::Load<GameObject>("texts/shared"));

  EXPECT_FALSE(ResLoader::Load(""));
  EXPECT_FALSE(ResLoader::Load("Absent"));
  EXPECT_FALSE(ResLoader::CheckBundle("absent"));
  // Names are in lower case by the time they are logged, and CheckBundle adds no error for a
  // missing one.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("name is empty", "absent not exsit"));
}

TEST_F(ResLoaderTest, ANameThatTheIndexLacksIsABundle) {
  // With an empty index no name can be found there, so "A" has to be taken as the name of its
  // bundle.
  Store("asset_dependency", {});
  Reopen();
  EXPECT_TRUE(ResLoader::Load<LinkedAsset>("A"));

  // A scene's bundle yields no asset, but the call leaves it open, and that lets LoadScene find
  // the scene by its short name.
  EXPECT_FALSE(ResLoader::Load("Scene/Level/Town"));
  SceneManager::LoadScene("Town");
  RunFrames();
  ResLoader::UnloadScene("Scene/Level/Town", "");
  EXPECT_FALSE(ResLoader::CheckBundle("scene/level/town"));
  // Unloading the bundle does not touch the objects that the scene has already created.
  EXPECT_TRUE(GameObject::Find("Well"));
}

TEST_F(ResLoaderTest, ADependencyGoesWithItsLastHolder) {
  Ref<LinkedAsset> a = ResLoader::Load<LinkedAsset>("A");
  Ref<LinkedAsset> b = ResLoader::Load<LinkedAsset>("B");
  ASSERT_TRUE(a->text);
  EXPECT_EQ(a->text, b->text);

  a = nullptr;
  ResLoader::UnloadUnusedAssets();
  EXPECT_FALSE(ResLoader::CheckBundle("a"));
  // B still needs the shared bundle, although A's has gone.
  EXPECT_TRUE(ResLoader::CheckBundle("texts/shared"));

  // The variable still refers to B, but a destroyed asset counts as unused.
  Object::DestroyImmediate(b);
  ResLoader::UnloadUnusedAssets();
  EXPECT_FALSE(ResLoader::CheckBundle("texts/shared"));

  ResLoader::UnloadScene("shader", "");
  // The shader bundle stays loaded even when its unloading is asked for by name.
  EXPECT_TRUE(ResLoader::GetAssetBundle("shader"));
}

TEST_F(ResLoaderTest, AnUnloadedBundleReleasesItsDependenciesOnlyOnce) {
  // A and B both hold the shared bundle. Unloading A gives up one hold; if the clean-up gave it up
  // again, the bundle would vanish while B is in use.
  ResLoader::LoadNoReturn("A");
  const Ref<Object> b = ResLoader::Load("B");
  ResLoader::UnloadScene("A", "");
  ResLoader::UnloadUnusedAssets();  // Disposes of A's cache entry, which still names the old node.
  EXPECT_TRUE(ResLoader::CheckBundle("texts/shared"));
}

TEST_F(ResLoaderTest, CopesWithAFaultyManifest) {
  // The list for "a" holds an empty name, a bundle that does not exist and a real one, which in
  // turn depends on "a". The first two are logged and skipped, and the circle must not load
  // forever.
  Store("assetbundles", BundleFile::Write({{.path = "assetbundlemanifest",
                                            .class_name = "AssetBundleManifest",
                                            .document = R"({"dependencies": {
      "a": ["", "gone", "texts/shared"], "texts/shared": ["a"]}})"}}));
  Reopen();
  EXPECT_TRUE(ResLoader::Load<LinkedAsset>("A")->text);
  // The numbers are the position of the empty name and the length of the list.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("a has empty dependency.0 3", "gone not exsit"));
}

TEST_F(ResLoaderTest, ClosingEndsEverythingAndIsRepeatable) {
  const Ref<Object> asset = ResLoader::Load("A");
  ResLoader::Close();
  ResLoader::Close();
  // Closing destroys the assets too, so even a reference that is still held tests as null.
  EXPECT_FALSE(asset);
  EXPECT_FALSE(ResLoader::Load("A"));
  EXPECT_FALSE(ResLoader::LoadAsset("Any"));

  ResLoader::InitData();
  // A second call must leave the loader working; Init is not needed for the loads below.
  ResLoader::InitData();
  EXPECT_TRUE(ResLoader::LoadRaw("Data/Broken_ndb"));
  EXPECT_TRUE(ResLoader::Load("A"));
  ResLoader::UnloadBundles(true);
  EXPECT_FALSE(ResLoader::LoadAsset("Any"));

  std::filesystem::remove(pack_.data / "index");
  EXPECT_THAT(ResLoader::InitData,
              testing::ThrowsMessage<base::Error>(testing::StrEq("data file do not exist")));
  log.TakeErrors();
}

TEST_F(ResLoaderTest, LoadsThroughTheDriversQueueWithDependencies) {
  const test::ScriptVm vm;
  GlobalUpdate::services().load_bundle = &ResLoader::ServeBundleNode;
  NewObject("NeverDestroyObj")
      ->AddComponent<GlobalUpdate>()
      ->set_enabled(false);  // Only its queue.
  RunFrames();
  log.TakeErrors();  // There are no start-up scripts.

  std::vector<Ref<Object>> loaded;
  const ResLoader::OnLoad note = [&](Ref<Object> asset) { loaded.push_back(asset); };
  // The missing asset is logged but never reaches the callback, so the first one to arrive is A.
  for (const char* name : {"Absent", "A", "B"}) ResLoader::LoadAsync(name, note);
  EXPECT_THAT(loaded, IsEmpty());
  ASSERT_TRUE(RunUntil([&] { return loaded.size() == 1; }));
  EXPECT_TRUE(Cast<LinkedAsset>(loaded[0])->text);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("absent not exsit"));

  RunFrames();
  // B is loaded directly while its request still waits; the queue must later hand out this same
  // asset, not a second copy.
  const Ref<Object> b = ResLoader::Load("B");  // Overtakes the queue.
  ASSERT_TRUE(RunUntil([&] { return loaded.size() == 2; }));
  EXPECT_EQ(loaded[1], b);

  // The bundle is already open as a dependency, so the callback runs inside the call, without
  // waiting for a frame.
  ResLoader::LoadAsync("Texts/Shared", note);
  EXPECT_EQ(loaded.size(), 3u);
}

TEST_F(ResLoaderTest, TablesAreLoadedOnceAndOutlastThePack) {
  CDataMgr& tables = CDataMgr::Instance();
  const Ref<WDBData> table = CDataMgr::get_FairyFollow();
  // Two rounds show what is remembered: the unknown table is looked up and logged each time, while
  // the broken one logs its error once and then stays an empty table.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(tables.GetOrCreateDB("fairy"));
    EXPECT_EQ(tables.GetOrCreateDB("Broken")->GetRecordCount(), 0);
  }
  EXPECT_THAT(log.TakeMessages(), ElementsAre("fairyNULLLLL", "fairyNULLLLL"));
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));

  ResLoader::Close();
  // The same table comes back with the pack closed, so it was not read again.
  EXPECT_EQ(tables.GetOrCreateDB("Fairy_Follow"), table);
  EXPECT_EQ(table->GetData(1, "name"), Any("Ada"));
}

TEST(AssetIndex, SkipsWhatItCannotUse) {
  test::LogCapture log;
  // The first entry comes before any bundle line and gets an empty bundle name. A lone \r ends a
  // line as well, entries without exactly one bar are dropped, and the second ui/a loses to the
  // first.
  const AssetIndex index = ParseAssetIndex(
      "\xEF\xBB\xBF\tstray|.txt\rui\r\n\tui/a|.png\n\n\tno bar\n\ta|b|c\nother\n\tui/a|.jpg");
  EXPECT_EQ(index.size(), 2u);
  EXPECT_EQ(index.at("stray").bundle_name_, "");
  EXPECT_EQ(index.at("ui/a").name_, "ui/a.png");
  EXPECT_EQ(index.at("ui/a").bundle_name_, "ui");
  EXPECT_THAT(log.TakeMessages(), ElementsAre("Already   containsKey assetBundleName:otherui/a"));
}

}  // namespace
}  // namespace client
