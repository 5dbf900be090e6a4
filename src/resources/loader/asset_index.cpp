/*
 * Builds the index in one pass, in which each asset line belongs to the latest bundle line above
 * it.
 */
#include "resources/loader/asset_index.h"

#include "base/log.h"

namespace client {

AssetIndex ParseAssetIndex(std::string_view bytes) {
  const std::string text = base::ReplaceAll(base::DecodeText(bytes), "\r", "\n");
  AssetIndex index;
  std::string bundle;
  for (const std::string_view line : base::Split(text, '\n')) {
    if (line.empty()) continue;
    if (line.front() != '\t') {
      bundle = line;
      continue;
    }
    const std::vector<std::string_view> parts = base::Split(line.substr(1), '|');
    if (parts.size() != 2) continue;
    const std::string name(parts[0]);
    // The parts are joined as they stand, so "a/b|.png" gives "a/b.png". For a repeated name the
    // first entry stays.
    if (!index.try_emplace(name, AssetNameNode{name + std::string(parts[1]), bundle}).second) {
      base::LogMessage("Already   containsKey assetBundleName:{}{}", bundle, name);
    }
  }
  return index;
}

}  // namespace client
