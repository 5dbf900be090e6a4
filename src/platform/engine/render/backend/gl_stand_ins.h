#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/render/backend/gl_first_draw.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/render/texture_2d.h"

namespace OrvanEngine::gl {

/// How a draw samples that texture.
SampledTexture Describe(const Texture& texture);

/// Targets, meshes and textures of a few pixels or vertices, each like those of a program's first
/// draw in all that the driver's code for the draw can depend on: formats, the attributes that a
/// mesh has, how a texture is filtered and wrapped, whether it has mip levels and whether each side
/// is a power of two. Each is made when first asked for. A mesh's triangle has no area. A setting
/// holds only values that a draw can have (IsPossible), also when it was read from a file.
class StandIns {
 public:
  const RenderTexture& Target(bool depth_buffer);
  const Mesh& MeshWith(std::uint32_t attributes);
  const Texture2D& Like(const SampledTexture& texture);
  const BonePalette& palette() const { return palette_; }

 private:
  Ref<RenderTexture> targets_[2];
  std::map<std::uint32_t, Ref<Mesh>> meshes_;
  std::vector<std::pair<SampledTexture, Ref<Texture2D>>> textures_;
  BonePalette palette_ = {std::vector<Matrix4x4>(1, Matrix4x4::get_identity())};
};

}  // namespace OrvanEngine::gl
