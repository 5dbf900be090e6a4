#include "pack/pack_files.h"

#include <unordered_map>

#include <gmock/gmock.h>
#include <zip.h>

#include "pack/bake.h"
#include "platform/core/pack/pack_store.h"
#include "support/temp_folder.h"

namespace pack {
namespace {

using testing::HasSubstr;

std::map<std::string, std::string> ReadZip(const std::string& path) {
  std::map<std::string, std::string> files;
  zip_t* const zip = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    char content[64];
    zip_file_t* const file = zip_fopen_index(zip, i, 0);
    files[zip_get_name(zip, i, 0)].assign(content, zip_fread(file, content, sizeof content));
    zip_fclose(file);
  }
  zip_discard(zip);
  return files;
}

TEST(PackFiles, AnUpdateHoldsWhatIsNewOrChangedUnderItsHash) {
  const test::TempFolder folder;
  for (const char* name : {"v1/Same.lua", "v1/UI/Changed.lua"}) folder.Write(name, "old");
  folder.Write("v2/UI/Changed.lua", "changed");
  folder.Write("v2/Added.raw", "added");
  WritePack(folder / "old", BakePack({folder / "v1"}));
  WritePack(folder / "new", BakePack({folder / "v1", folder / "v2"}));
  EXPECT_THAT(ListPack(folder / "new"), HasSubstr("7  UI/Changed.txt\n"));

  WriteUpdate(folder / "old", folder / "new", folder / "update.zip");
  const auto named = [](const char* name) { return std::to_string(core::HashPackPath(name)); };
  EXPECT_THAT(ReadZip(folder / "update.zip"),
              testing::UnorderedElementsAre(std::pair(named("UI/Changed.txt"), "changed"),
                                            std::pair(named("Added"), "added")));
}

TEST(PackFiles, AHashCollisionIsRefusedAndTheOldPackStays) {
  std::unordered_map<std::int32_t, std::string> seen;
  std::string name;
  for (unsigned i = 0; seen.emplace(core::HashPackPath(name), name).second; ++i) {
    name = fmt::format("{:x}", i * 2654435761u);
  }
  const std::string twin = seen.at(core::HashPackPath(name));

  const test::TempFolder folder;
  WritePack(folder / "old", {{name, {1}}});
  WritePack(folder / "new", {{twin, {2}}});
  const auto refused = testing::ThrowsMessage<base::Error>(HasSubstr("the same hash"));
  EXPECT_THAT(([&] { WritePack(folder / "old", {{name, {}}, {twin, {}}}); }), refused);
  EXPECT_THAT([&] { WriteUpdate(folder / "old", folder / "new", folder / "zip"); }, refused);
  EXPECT_THAT(ListPack(folder / "old"), HasSubstr("1  " + name));
}

}  // namespace
}  // namespace pack
