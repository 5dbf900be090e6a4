#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace client {

/// Where an asset is kept.
struct AssetNameNode {
  std::string name_;  ///< Its file's path below the bundles' common prefix, with the extension.
  std::string bundle_name_;
};

/// By the name under which an asset is asked for.
using AssetIndex = base::TextMap<AssetNameNode>;

/// Reads the pack's entry "asset_dependency". A line names a bundle, unless it starts with a tab:
/// then it is "<asset name>|<extension>", for the bundle above. Other lines are skipped.
AssetIndex ParseAssetIndex(std::string_view bytes);

}  // namespace client
