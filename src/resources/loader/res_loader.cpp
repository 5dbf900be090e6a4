// The loader's life, and its asset cache.

#include "resources/loader/res_loader.h"

#include "base/file.h"
#include "base/immortal.h"
#include "platform/core/pack/auther_file.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/sprites2d/sprite_collection_data.h"
#include "resources/device/plugin_tool.h"
#include "resources/loader/res_loader_state.h"
#include "resources/log/qv_debug.h"

using namespace OrvanEngine;
using core::AutherFile;

namespace client {
namespace {

constexpr char kShaderBundle[] = "shader";

}  // namespace

ResLoader::State& ResLoader::state() { return base::Immortal<State>(); }

void ResLoader::InitPath() {
  state().data_path_ = PluginTool::SharedInstance()->get_PersisitentDataPath();
}

void ResLoader::InitData() {
  InitPath();
  if (!AutherFile::QVFile_Init(state().data_path_)) base::Fail("data file do not exist");
}

std::optional<std::string> ResLoader::OpenData() {
  InitPath();
  return AutherFile::OpenForUpdate(state().data_path_);
}

void ResLoader::InitStreamingAssetsPath(const std::string& path) {
  state().data_path_ = path;
  AutherFile::QVFile_InitOnlyRead(path);
}

void ResLoader::Init() {
  // The manifest doubles as the mark that loading is done, so a failed attempt is repeated by the
  // next call, and Close makes a new one possible.
  if (state().dependence_) return;
  LoadDependence();
  LoadDefault();
}

void ResLoader::InitSmallData() {
  if (!state().dependence_) LoadDependence();
  // Once the manifest is loaded here, a later Init returns at once and opens no preload bundles
  // until Close has cleared it.
  state().main_ = OpenResident(kShaderBundle);
}

void ResLoader::LoadDependence() {
  State& loader = state();
  if (!loader.dependence_bundle_) loader.dependence_bundle_ = LoadBundle("assetbundles");
  // Without the manifest's bundle the index is not read either, and the generation stays as it
  // was.
  if (!loader.dependence_bundle_) return;
  loader.dependence_ =
      Cast<AssetBundleManifest>(loader.dependence_bundle_->LoadAsset("assetbundlemanifest"));
  // A missing entry gives an empty index, with which Load takes every name for a bundle's.
  const base::Bytes index = AutherFile::GetData("asset_dependency").value_or(base::Bytes());
  loader.asset_dependence_ = ParseAssetIndex(base::AsText(index));
  ++loader.index_generation_;
}

int ResLoader::index_generation() { return state().index_generation_; }

void ResLoader::LoadDefault() {
  state().main_ = OpenResident(kShaderBundle);
  for (const std::string& name : state().preload_bundles) OpenResident(name);
}

void ResLoader::Close() {
  UnloadBundles(true);
  State& loader = state();
  loader.dependence_ = nullptr;
  // This bundle is held apart from the cache, so UnloadBundles does not reach it. It goes before
  // the pack is closed.
  if (loader.dependence_bundle_) std::exchange(loader.dependence_bundle_, nullptr)->Unload(true);
  loader.asset_dependence_.clear();
  AutherFile::QVFile_UnInit();
}

Ref<Object> ResLoader::Load(const std::string& name) {
  if (!state().dependence_) return nullptr;
  const std::string key = base::ToLower(name);
  if (key.empty()) {
    QVDebug::LogError("name is empty");
    return nullptr;
  }
  // Empty both for a name never loaded and for an asset that has since gone; either way it is
  // loaded again below.
  if (Ref<Object> cached = GetAsset(key)) return cached;

  const auto listed = state().asset_dependence_.find(key);
  // An unlisted "Scenes/Town" becomes bundle "scenes/town" with an empty asset name, which selects
  // the first asset.
  const AssetNameNode place =
      listed != state().asset_dependence_.end() ? listed->second : AssetNameNode{"", key};
  const Ref<BundleNode> node = OpenBundleNode(place.bundle_name_);
  const Ref<Object> asset = node ? node->LoadAsset(place.name_) : nullptr;
  // Failures are not cached, so the next call for the name tries again.
  if (asset) AddAsset(key, node, asset);
  return asset;
}

Ref<Object> ResLoader::Load(const std::string& path, const Ref<base::Type>&) {
  return Load(base::ReplaceAll(path, "\\", "/"));
}

Ref<SpriteCollectionData> ResLoader::LoadCollectionData(const std::string& path) {
  return Load<SpriteCollectionData>(path);
}

Ref<Object> ResLoader::LoadAsset(const std::string& path) {
  if (!state().main_) return nullptr;
  // "UI/Blur" becomes the prefix followed by "ui/blur.shader". The asset cache is not involved.
  return state().main_->LoadAsset(asset_path_prefix_ + base::ToLower(path) + ".shader");
}

std::optional<base::Bytes> ResLoader::LoadRaw(const std::string& relativePath) {
  Init();
  return AutherFile::GetData(relativePath);
}

std::optional<base::Bytes> ResLoader::LoadFile(const std::string& fullPath) {
  return base::ReadFile(fullPath);
}

Ref<Object> ResLoader::GetAsset(const std::string& name) {
  const auto cached = state().assets_.find(name);
  return cached != state().assets_.end() ? cached->second.asset_.Lock() : nullptr;
}

void ResLoader::AddAsset(const std::string& name, const Ref<BundleNode>& bundle,
                         const Ref<Object>& asset) {
  // Counted before the replaced entry is disposed of. When an asset that has gone is loaded again
  // from the same bundle, the count thus does not touch zero in between, which could unload the
  // bundle just used.
  ++bundle->loadedAsset_count_;
  const AssetNode replaced = std::exchange(state().assets_[name], AssetNode{name, bundle, asset});
  // A name that is new to the cache yields an empty node without a bundle, and there is nothing to
  // dispose of.
  if (replaced.bundle_) replaced.Dispose();
}

void ResLoader::UnloadUnusedAssets() {
  // The engine sweeps first, so that the weak references to what it drops are already empty when
  // the entries are examined.
  Resources::UnloadUnusedAssets();
  std::erase_if(state().assets_, [](const auto& entry) {
    const AssetNode& node = entry.second;
    if (!node.asset_) node.Dispose();
    return !node.asset_;
  });
}

void ResLoader::UnloadBundles(bool unloadAll) {
  if (unloadAll) {
    for (const auto& [name, node] : std::exchange(state().bundles_, {})) {
      // Dependencies are dropped without being released one by one, since this loop unloads every
      // cached bundle anyway.
      node->dependencies_.clear();
      // A node whose bundle could not be opened has nothing to unload.
      if (node->bundle_) node->bundle_->Unload(true);
    }
    // The entries go without Dispose, because their bundles have just been unloaded.
    state().assets_.clear();
    state().main_ = nullptr;
  }
  Resources::UnloadUnusedAssets();
}

}  // namespace client
