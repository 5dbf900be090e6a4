#pragma once

#include <optional>

#include "platform/engine/render/backend/gl_name.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/render/texture_2d.h"

namespace OrvanEngine::gl {

class TextureCopy : public DeviceCopy {
 public:
  /// Binds it to the active unit, to be filtered and wrapped as the texture now says.
  void Bind(const Texture& texture, bool mipmaps);

  /// Sends the rows that changed, or all when the size or format did. The copy must be bound.
  void Upload(const Texture2D& texture);

 protected:
  TextureName name_;

 private:
  struct Sampling {
    GLint minify, magnify, wrap;
    bool operator==(const Sampling&) const = default;
  };
  struct Storage {
    int width, height, bytes_per_pixel;
    bool operator==(const Storage&) const = default;
  };

  Sampling sampling_ = {};
  Storage storage_ = {};
};

/// A texture that can be drawn into.
class TargetCopy : public TextureCopy {
 public:
  /// Makes its storage on first use, which disturbs the bindings and the write masks.
  GLuint Framebuffer(const RenderTexture& texture);

 private:
  FramebufferName framebuffer_;
  std::optional<RenderbufferName> depth_;
};

}  // namespace OrvanEngine::gl
