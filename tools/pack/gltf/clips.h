#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/gltf/gltf_file.h"
#include "platform/engine/animation/animation_clip.h"

namespace pack::gltf {

/// The tracks of one animation. `paths` has the nodes that were imported; others are passed over.
std::vector<OrvanEngine::AnimationTrack> ConvertTracks(File& file,
                                                       const tinygltf::Animation& source,
                                                       const std::map<int, std::string>& paths);

}  // namespace pack::gltf
