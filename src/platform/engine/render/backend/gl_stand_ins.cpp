/*
 * Builds tiny render targets, meshes and textures on demand and keeps them, so that a repeated
 * request gets the object made before. Describe reduces a real texture to the value that Like
 * takes as its key. Targets are told apart by whether they have a depth buffer, and meshes by
 * their attribute bits. The references handed out point at objects that the StandIns itself holds.
 */
#include "platform/engine/render/backend/gl_stand_ins.h"

#include <algorithm>
#include <bit>

#include "platform/engine/render/backend/gl_buffers.h"

namespace OrvanEngine::gl {
namespace {

constexpr int kVertices = 3;

/// Of a few pixels, and a power of two where the side that it stands in for is one.
int StandInSide(int side) { return std::has_single_bit(static_cast<unsigned>(side)) ? 4 : 3; }

bool Has(std::uint32_t attributes, Attribute attribute) {
  return (attributes & 1u << attribute) != 0;
}

}  // namespace

SampledTexture Describe(const Texture& texture) {
  // The cast gives null for a texture of another class, such as a render target, which then counts
  // as neither alpha-only nor mipmapped.
  const auto* const picture = dynamic_cast<const Texture2D*>(&texture);
  return {.width = texture.get_width(),
          .height = texture.get_height(),
          .alpha_only = picture && picture->bytes_per_pixel() == 1,
          .mipmaps = picture && picture->has_mipmaps(),
          .filter = static_cast<std::int32_t>(texture.get_filterMode()),
          .wrap = static_cast<std::int32_t>(texture.get_wrapMode())};
}

const RenderTexture& StandIns::Target(bool depth_buffer) {
  // The flag is the index: slot 0 has no depth buffer, slot 1 has one of 24 bits.
  Ref<RenderTexture>& target = targets_[depth_buffer];
  if (!target) target = RenderTexture::New(4, 4, depth_buffer ? 24 : 0);
  return *target;
}

const Mesh& StandIns::MeshWith(std::uint32_t attributes) {
  Ref<Mesh>& mesh = meshes_[attributes];
  if (mesh) return *mesh;
  mesh = Mesh::New();
  mesh->set_vertices(std::vector<Vector3>(kVertices));
  if (Has(attributes, kNormal)) mesh->set_normals(std::vector<Vector3>(kVertices));
  if (Has(attributes, kColor)) mesh->set_colors32(std::vector<Color32>(kVertices));
  if (Has(attributes, kUv)) mesh->set_uv(std::vector<Vector2>(kVertices));
  if (Has(attributes, kUv2)) mesh->set_uv2(std::vector<Vector2>(kVertices));
  if (Has(attributes, kBoneWeights)) {
    mesh->set_bindposes({Matrix4x4::get_identity()});
    // The whole weight is on the first influence, and the one bind pose matches the single matrix
    // in palette().
    mesh->set_boneWeights(std::vector<BoneWeight>(kVertices, BoneWeight{.weight0 = 1}));
  }
  mesh->set_triangles({0, 1, 2});
  return *mesh;
}

const Texture2D& StandIns::Like(const SampledTexture& texture) {
  const auto found = std::ranges::find(textures_, texture, &decltype(textures_)::value_type::first);
  if (found != textures_.end()) return *found->second;
  // A description of 256 x 100 gets a texture of 4 x 3: 256 is a power of two and 100 is not.
  const Ref<Texture2D> stand_in = Texture2D::New(
      StandInSide(texture.width), StandInSide(texture.height),
      texture.alpha_only ? TextureFormat::Alpha8 : TextureFormat::RGBA32, texture.mipmaps != 0);
  stand_in->set_filterMode(static_cast<FilterMode>(texture.filter));
  stand_in->set_wrapMode(static_cast<TextureWrapMode>(texture.wrap));
  textures_.emplace_back(texture, stand_in);
  return *stand_in;
}

}  // namespace OrvanEngine::gl
