#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/assets/asset.h"

namespace OrvanEngine {

/// Says which bundles must be open before the assets of a bundle can be loaded.
class AssetBundleManifest final : public Asset {
 public:
  /// Empty for a bundle that it does not know.
  std::vector<std::string> GetDirectDependencies(const std::string& bundle) const {
    const auto found = dependencies_.find(bundle);
    return found != dependencies_.end() ? found->second : std::vector<std::string>();
  }

 private:
  SK_AUTHORED std::map<std::string, std::vector<std::string>> dependencies_;
};

}  // namespace OrvanEngine
