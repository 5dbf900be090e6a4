#pragma once

#include <set>

#include "platform/engine/assets/asset_bundle_manifest.h"
#include "resources/loader/asset_index.h"
#include "resources/loader/res_loader.h"

// What the source files of ResLoader share.

namespace client {

/// The prefix of every asset's path within a bundle.
inline constexpr char asset_path_prefix_[] = "assets/resources/";

struct ResLoader::AssetNode {
  /// Gives up its count on the bundle, which may unload that.
  void Dispose() const { bundle_->UnloadAsset(name_); }

  std::string name_;
  Ref<BundleNode> bundle_;
  WeakRef<OrvanEngine::Object> asset_;
};

struct ResLoader::State {
  std::string data_path_;  // The pack's folder.

  Ref<OrvanEngine::AssetBundle> dependence_bundle_;
  Ref<OrvanEngine::AssetBundleManifest> dependence_;  // Empty until the loader is initialised.
  AssetIndex asset_dependence_;
  int index_generation_ = 0;

  Ref<OrvanEngine::AssetBundle> main_;       // The shaders.
  std::vector<std::string> preload_bundles;  // Further resident bundles.

  base::TextMap<Ref<BundleNode>> bundles_;
  base::TextMap<AssetNode> assets_;
  std::set<std::string> opening_;  // Bundles that wait for their dependencies.
};

}  // namespace client
