#pragma once

#include <GLES3/gl3.h>

namespace OrvanEngine::gl {

/// Owns one GL object. The context must be current when it is made and when it goes.
template <void (*kGenerate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class Name {
 public:
  Name() { kGenerate(1, &name_); }
  ~Name() { kDelete(1, &name_); }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace OrvanEngine::gl
