/*
 * Collects what one source file contributes to the shared Imported output. An importer reads the
 * file through the tree and then calls the Add methods. Bundle assets all pass through AddRecord,
 * which lowercases the path and serialises the document, while raw entries go directly into their
 * own map. Paths returned to the importer keep the case of the source file.
 */
#include "pack/import.h"

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace pack {
namespace {

constexpr std::string_view kJson = ".json";

nlohmann::json ParseJson(const std::string& text) {
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

// Without a slash rfind gives npos, and adding one wraps to 0, so "Login" stays whole while
// "UI/Login" gives "Login".
std::string_view LastStep(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

// The stem is cut from path_, not from the parameter, which has been moved from by then. This
// needs path_ to be declared before stem_ in the class.
Import::Import(const SourceTree& tree, std::string path, std::string_view ending, Imported& output)
    : tree_(tree),
      path_(std::move(path)),
      stem_(path_.substr(0, path_.size() - ending.size())),
      output_(output) {}

std::string Import::asset_path() const {
  return path_.ends_with(kJson) ? path_.substr(0, path_.size() - kJson.size()) : path_;
}

nlohmann::json Import::ReadJson() const { return ParseJson(ReadText()); }

nlohmann::json Import::ReadSidecar() const {
  const std::string sidecar = path_ + std::string(kJson);
  return tree_.Contains(sidecar) ? ParseJson(tree_.ReadText(sidecar)) : nlohmann::json::object();
}

void Import::AddAsset(std::string_view class_name, const nlohmann::json& document,
                      base::Bytes data) {
  AddRecord(asset_path(), LastStep(stem_), class_name, document, std::move(data));
}

std::string Import::AddPart(std::string_view part, std::string_view class_name,
                            const nlohmann::json& document, base::Bytes data) {
  // With the part "Mesh/Trunk", "Models/Tree.glb" gives the path "Models/Tree.glb#Mesh/Trunk" and
  // the asset name "Trunk".
  const std::string path = fmt::format("{}#{}", asset_path(), part);
  AddRecord(path, LastStep(part), class_name, document, std::move(data));
  return path;
}

std::string Import::AddBelow(std::string_view name, std::string_view extension,
                             std::string_view class_name, const nlohmann::json& document,
                             base::Bytes data) {
  const std::string path = fmt::format("{}/{}{}", stem_, name, extension);
  AddRecord(path, name, class_name, document, std::move(data));
  return path;
}

void Import::AddRaw(const std::string& name, base::Bytes bytes) {
  // The map keeps the first entry when a name is taken, so a duplicate has to be reported here or
  // its bytes would be lost silently.
  if (!output_.raw.emplace(name, std::move(bytes)).second) {
    base::Fail("Another file has made the entry {}", name);
  }
}

void Import::NameSource(const std::string& name) { output_.sources[name] = tree_.FileOf(path_); }

void Import::AddRecord(const std::string& asset_path, std::string_view name,
                       std::string_view class_name, const nlohmann::json& document,
                       base::Bytes data) {
  output_.records.push_back({
      .asset = {.path =
                    std::string(OrvanEngine::AssetRecord::kPathPrefix) + base::ToLower(asset_path),
                .name = std::string(name),
                .class_name = std::string(class_name),
                .document = document.dump(),
                .data = std::move(data)},
      .file = tree_.FileOf(path_),
  });
}

}  // namespace pack
