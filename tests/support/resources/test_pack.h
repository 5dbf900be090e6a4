#pragma once

#include <map>
#include <string>

#include "resources/loader/res_loader.h"
#include "support/resources/test_device.h"

namespace test {

/// Source files by their paths, as skirmish-pack takes them. A "<name>.raw" becomes the entry
/// <name>.
using Sources = std::map<std::string, std::string>;

/// Whether the project's content/ folder, with the shaders and the default fonts, is baked too.
enum class Content { kWithout, kWith };

/// Bakes the sources into a new pack in a folder whose path ends in a slash.
void WritePack(const std::string& folder, const Sources& sources,
               Content content = Content::kWithout);

/// A device whose data folder holds a pack of these sources, with ResLoader open on it.
///
///   test::TestPack pack({{"UI/Panel.prefab.json", R"({"name": "Panel"})"},
///                        {"Data/Heroes.csv", "id,name\nkey,string\n1,Ada"}});
///   const Ref<GameObject> panel = ResLoader::Load<GameObject>("UI/Panel");
class TestPack : public TestDevice {
 public:
  explicit TestPack(const Sources& sources = {}, Content content = Content::kWithout);
  ~TestPack();
};

}  // namespace test
