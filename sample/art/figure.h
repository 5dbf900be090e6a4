#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sample {

/// A model made of rounded lumps. It faces +z, and all places are in its own space, at rest.
struct Figure {
  using Point = std::array<float, 3>;

  struct Bone {
    std::string name;
    int parent;  ///< -1 for the first bone, which alone has none.
    Point joint;
  };

  struct Lump {
    Point centre;
    Point radii;
    std::uint32_t color;  ///< 0xRRGGBB.
    int bone = 0;
    bool is_cloth = false;  ///< Has a material of its own, which a template can dye.
  };

  /// Keys that are spread evenly over a clip.
  struct Swing {
    int bone;
    std::vector<float> degrees;  ///< About x: what hangs from the joint goes backward.
  };

  struct Clip {
    std::string name;
    float seconds;
    std::vector<Swing> swings;  ///< The bones left out are at rest.
    std::vector<float> lift;    ///< Of the first bone.
  };

  std::vector<Bone> bones;  ///< A figure without any is not skinned.
  std::vector<Lump> lumps;
  std::vector<Clip> clips;

  /// Writes `path`.gltf and `path`.bin. The mesh is on the node "Skin".
  void Save(const std::string& path) const;
};

}  // namespace sample
