/*
 * Turns source folders into checked content: a pack of many named entries, or one single bundle.
 * Either way the folders are imported and every record is loaded by the checker before any bundle
 * is written. For a pack, records are grouped into bundles by path, and the references that the
 * checker found become the manifest of which bundle needs which others.
 */
#include "pack/bake.h"

#include <algorithm>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "base/file.h"
#include "pack/checker.h"
#include "platform/core/pack/auther_file.h"
#include "platform/engine/assets/bundle_file.h"

namespace pack {
namespace {

using OrvanEngine::AssetRecord;
using OrvanEngine::BundleFile;

constexpr char kShaderBundle[] = "shader";

using Bundles = std::map<std::string, std::vector<AssetRecord>>;

/// A record's path, taken apart: "assets/resources/" + stem + extension + an optional "#part".
struct AssetPath {
  // "assets/resources/ui/hero.prefab#body" gives the stem "ui/hero", the extension ".prefab" and
  // is_part. The prefix is cut off by its length alone, so the path must begin with it.
  explicit AssetPath(std::string_view path) {
    is_part = path.find('#') != std::string_view::npos;
    path = path.substr(0, path.find('#')).substr(AssetRecord::kPathPrefix.size());
    stem = path.substr(0, path.rfind('.'));
    extension = path.substr(stem.size());
  }

  std::string bundle() const { return extension == ".shader" ? kShaderBundle : stem; }

  std::string stem;
  std::string extension;
  bool is_part;
};

/// Files that differ only in their extension share a bundle, and a request by that name gets the
/// first of them: the one most likely to be built from the others.
int RankOf(const AssetRecord& record) {
  const AssetPath path(record.path);
  // Asked first, since a part has the extension of its file: "hero.prefab#body" must not rank with
  // the prefab itself.
  if (path.is_part) return 4;
  if (path.extension == ".prefab") return 0;
  if (record.class_name == AssetRecord::kTemplateClass) return 1;  // A model.
  return path.extension == ".asset" || path.extension == ".mat" ? 2 : 3;
}

Bundles Group(std::vector<Imported::Record> records) {
  // Put in even without shaders, so that a pack has an entry by this name in any case.
  Bundles bundles{{kShaderBundle, {}}};
  for (Imported::Record& record : records) {
    bundles[AssetPath(record.asset.path).bundle()].push_back(std::move(record.asset));
  }
  // Stable, so records of equal rank keep the order of the import.
  for (auto& [name, members] : bundles) std::ranges::stable_sort(members, {}, RankOf);
  return bundles;
}

base::Bytes WriteManifest(const References& references) {
  std::map<std::string, std::set<std::string>> dependencies;
  for (const auto& [path, targets] : references) {
    const std::string bundle = AssetPath(path).bundle();
    for (const std::string& target : targets) {
      // References inside one bundle, as from hero.prefab to hero.png, are no dependency.
      if (AssetPath(target).bundle() != bundle)
        dependencies[bundle].insert(AssetPath(target).bundle());
    }
  }
  return BundleFile::Write({{.path = "assetbundlemanifest",
                             .name = "AssetBundleManifest",
                             .class_name = "AssetBundleManifest",
                             .document = nlohmann::json{{"dependencies", dependencies}}.dump()}});
}

base::Bytes WriteSources(const std::map<std::string, std::string>& sources) {
  std::string table;
  for (const auto& [name, file] : sources) {
    // A name that would break the table's lines is left out: its messages name the entry.
    if ((name + file).find_first_of("\t\n") == std::string::npos)
      table += name + '\t' + file + '\n';
  }
  return base::ToBytes(table);
}

base::Bytes WriteIndex(const Bundles& bundles) {
  std::string index;
  std::set<std::string> listed;
  for (const auto& [name, members] : bundles) {
    index += name + "\n";
    for (const AssetRecord& record : members) {
      const AssetPath path(record.path);
      if (path.is_part || record.class_name == AssetRecord::kSceneClass) continue;
      // The first record to claim a stem wins, which is why Group sorts: of hero.prefab and
      // hero.png only "hero|.prefab" is listed. The set spans all bundles, as a shader and a
      // material may share a stem.
      if (listed.insert(path.stem).second)
        index += fmt::format("\t{}|{}\n", path.stem, path.extension);
    }
  }
  return base::ToBytes(index);
}

}  // namespace

Entries BakePack(const std::vector<std::string>& folders) {
  Imported imported = ImportAll(SourceTree(folders));
  Entries entries = std::move(imported.raw);
  const auto add = [&](const std::string& name, base::Bytes bytes) {
    // A raw file may have the name of a bundle or of one of the tables; without this, emplace
    // would quietly drop the later one.
    if (!entries.emplace(name, std::move(bytes)).second)
      base::Fail("Two entries are named {}", name);
  };

  // The two checks read the records, so both come before Group, which moves them away. The script
  // check sees the raw entries, with the bundles not yet among them.
  add("assetbundles", WriteManifest(CheckRecords(imported.records)));
  CheckScriptPaths(imported.records, entries);
  const Bundles bundles = Group(std::move(imported.records));
  add("asset_dependency", WriteIndex(bundles));
  add(std::string(core::AutherFile::kSourcesEntry), WriteSources(imported.sources));
  for (const auto& [name, members] : bundles) add(name, BundleFile::Write(members));
  return entries;
}

void CheckScripts(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    const std::optional<base::Bytes> script = base::ReadFile(file);
    if (!script) base::Fail("Cannot read {}", file);
    CompileScript(base::AsText(*script), file);
  }
}

base::Bytes BakeBundle(const std::vector<std::string>& folders, bool needs_scene) {
  Imported imported = ImportAll(SourceTree(folders));
  if (!imported.raw.empty()) base::Fail("{} cannot go into a bundle", imported.raw.begin()->first);
  const bool has_scene = std::ranges::any_of(imported.records, [](const Imported::Record& record) {
    return record.asset.class_name == AssetRecord::kSceneClass;
  });
  if (needs_scene && !has_scene) {
    base::Fail(
        "There is no scene in {}: the package's bundle holds its scenes, such as "
        "Start.scene.json",
        fmt::join(folders, " or "));
  }
  // Called for its errors alone, as a single bundle has no others to depend on. It must come
  // before the loop below, which empties the records.
  CheckRecords(imported.records);

  std::vector<AssetRecord> records;
  for (Imported::Record& record : imported.records) records.push_back(std::move(record.asset));
  return BundleFile::Write(records);
}

}  // namespace pack
