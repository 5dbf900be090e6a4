#pragma once

#include <cstdint>

#include "platform/engine/render/backend/gl_name.h"
#include "platform/engine/render/geometry.h"

namespace OrvanEngine::gl {

/// The vertex attributes, as the shaders' prelude numbers them.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv, kUv2, kBoneIndexes, kBoneWeights };

class MeshCopy : public DeviceCopy {
 public:
  void Bind() const { glBindVertexArray(layout_); }

  /// The mesh must be drawable, and the copy bound.
  void Upload(const Mesh& mesh);

  /// A bit for each Attribute that the mesh has.
  std::uint32_t attributes() const { return attributes_; }

 private:
  void SetEnabled(Attribute attribute, bool enabled);

  std::uint32_t attributes_ = 0;
  VertexArrayName layout_;
  BufferName vertices_;  // One attribute after the other.
  BufferName indexes_;
};

class PaletteCopy : public DeviceCopy {
 public:
  PaletteCopy();

  void Bind() const { glBindBufferBase(GL_UNIFORM_BUFFER, 0, matrices_); }

  /// The copy must be bound.
  void Upload(const BonePalette& palette);

 private:
  BufferName matrices_;
};

}  // namespace OrvanEngine::gl
