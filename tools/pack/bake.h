#pragma once

#include <string>
#include <vector>

#include "pack/import.h"

// Source folders in, checked content out. Both throw an Error that names the file at fault.

namespace pack {

/// Everything that a pack holds: the raw entries; a bundle for each asset, named by its path in
/// lower case without the extension; "shader" with all the shaders; the manifest "assetbundles";
/// and the index "asset_dependency".
Entries BakePack(const std::vector<std::string>& folders);

/// Compiles scripts that the package holds beside its pack, such as its platformconfig, as the
/// pack's own are compiled.
void CheckScripts(const std::vector<std::string>& files);

/// One bundle with all the assets and scenes of the folders, which may refer to nothing else. The
/// package's bundle `needs_scene`: without one, the client would have nothing to start.
base::Bytes BakeBundle(const std::vector<std::string>& folders, bool needs_scene = false);

}  // namespace pack
