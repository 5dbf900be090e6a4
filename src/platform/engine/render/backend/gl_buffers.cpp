/*
 * Lays meshes and bone palettes out in GL buffers. MeshCopy::Upload puts each complete attribute
 * in one vertex buffer, records in the bound vertex array where it starts, and keeps a bit mask of
 * those enabled. PaletteCopy takes its full size once and then overwrites from the front. Both
 * uploads rely on current bindings, so Bind comes first.
 */
#include "platform/engine/render/backend/gl_buffers.h"

#include <cstddef>
#include <span>

#include "platform/engine/render/mesh.h"

namespace OrvanEngine::gl {
namespace {

/// One attribute of a mesh, as it lies in main memory.
struct Stream {
  Attribute attribute;
  GLint components;
  GLenum type;
  std::span<const std::byte> bytes;  ///< Empty for an attribute that is absent.
};

template <class T>
std::span<const std::byte> BytesIfComplete(const std::vector<T>& values, const Mesh& mesh) {
  // An array of another length counts as absent, since a shorter one would let a draw read past
  // its block.
  if (values.size() != mesh.get_vertices().size()) return {};
  return std::as_bytes(std::span(values));
}

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

void MeshCopy::SetEnabled(Attribute attribute, bool enabled) {
  (enabled ? glEnableVertexAttribArray : glDisableVertexAttribArray)(attribute);
  // Bit n stands for attribute n: with positions and uv alone the mask is 1 + 8 = 9.
  attributes_ = enabled ? attributes_ | 1u << attribute : attributes_ & ~(1u << attribute);
}

void MeshCopy::Upload(const Mesh& mesh) {
  const Stream streams[] = {
      {kPosition, 3, GL_FLOAT, BytesIfComplete(mesh.get_vertices(), mesh)},
      {kNormal, 3, GL_FLOAT, BytesIfComplete(mesh.get_normals(), mesh)},
      {kColor, 4, GL_UNSIGNED_BYTE, BytesIfComplete(mesh.get_colors32(), mesh)},
      {kUv, 2, GL_FLOAT, BytesIfComplete(mesh.get_uv(), mesh)},
      {kUv2, 2, GL_FLOAT, BytesIfComplete(mesh.get_uv2(), mesh)},
  };
  const std::span<const std::byte> skin = BytesIfComplete(mesh.get_boneWeights(), mesh);
  // The total must cover all that is copied below: four vertices with positions and uv take 48 +
  // 32 = 80 bytes, the uv starting at 48.
  std::size_t size = skin.size();
  for (const Stream& stream : streams) size += stream.bytes.size();

  // Fresh storage, so that the driver need not wait for draws that use the old.
  const GLenum usage = revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, size, nullptr, usage);

  std::size_t offset = 0;
  for (const auto& [attribute, components, type, bytes] : streams) {
    // Switched off as well as on, as an earlier upload into this copy may have had the attribute.
    SetEnabled(attribute, !bytes.empty());
    if (bytes.empty()) continue;
    glBufferSubData(GL_ARRAY_BUFFER, offset, bytes.size(), bytes.data());
    // Bytes are normalised, so that 255 reaches the shader as 1.0; a stride of 0 means tightly
    // packed.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, 0, Offset(offset));
    offset += bytes.size();
  }

  SetEnabled(kBoneIndexes, !skin.empty());
  SetEnabled(kBoneWeights, !skin.empty());
  if (!skin.empty()) {
    glBufferSubData(GL_ARRAY_BUFFER, offset, skin.size(), skin.data());
    glVertexAttribIPointer(kBoneIndexes, 4, GL_INT, sizeof(BoneWeight), Offset(offset));
    glVertexAttribPointer(kBoneWeights, 4, GL_FLOAT, GL_FALSE, sizeof(BoneWeight),
                          Offset(offset + offsetof(BoneWeight, weight0)));
  }

  const std::span triangles(mesh.get_triangles());
  // The vertex array keeps this binding, so binding it again brings the indexes along.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexes_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, triangles.size_bytes(), triangles.data(), usage);
}

PaletteCopy::PaletteCopy() {
  // The buffer must be as large as the shader's block, however few bones there are.
  glBindBuffer(GL_UNIFORM_BUFFER, matrices_);
  glBufferData(GL_UNIFORM_BUFFER, Mesh::kMaxPaletteBones * sizeof(Matrix4x4), nullptr,
               GL_DYNAMIC_DRAW);
}

void PaletteCopy::Upload(const BonePalette& palette) {
  const std::span matrices(palette.matrices);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, matrices.size_bytes(), matrices.data());
}

}  // namespace OrvanEngine::gl
