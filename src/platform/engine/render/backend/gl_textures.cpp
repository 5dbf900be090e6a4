/*
 * Keeps a GL texture in step with an engine texture: its sampling parameters, its pixels and, for
 * a render target, its framebuffer. A copy remembers what it last sent and compares that with the
 * present state, to leave out calls that would change nothing. Bind comes before Upload, because
 * uploads go to whichever texture is bound to the active unit. TargetCopy makes its storage once
 * and then hands out the same framebuffer.
 */
#include "platform/engine/render/backend/gl_textures.h"

#include <algorithm>

#include "base/log.h"
#include "platform/engine/render/backend/gl_state.h"

namespace OrvanEngine::gl {
namespace {

GLint Minification(FilterMode filter, bool mipmaps) {
  if (filter == FilterMode::Point) return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
  if (!mipmaps) return GL_LINEAR;
  // Trilinear blends between two mip levels; the other filter that gets here smooths within the
  // nearest level only.
  return filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

GLint Wrapping(TextureWrapMode mode) {
  if (mode == TextureWrapMode::Repeat) return GL_REPEAT;
  return mode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE;
}

/// A texture of one channel reads as white, with that channel for its alpha.
void SetSwizzle(bool alpha_only) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alpha_only ? GL_ONE : GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha_only ? GL_ONE : GL_GREEN);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha_only ? GL_ONE : GL_BLUE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha_only ? GL_RED : GL_ALPHA);
}

}  // namespace

void TextureCopy::Bind(const Texture& texture, bool mipmaps) {
  glBindTexture(GL_TEXTURE_2D, name_);
  // The magnifying filter is asked for without mipmaps, since GL accepts only GL_NEAREST and
  // GL_LINEAR there.
  const Sampling sampling = {Minification(texture.get_filterMode(), mipmaps),
                             Minification(texture.get_filterMode(), false),
                             Wrapping(texture.get_wrapMode())};
  // Parameters belong to the texture object, so they need sending only when they change. The
  // zeroed initial value equals no real setting, which makes the first Bind send all four.
  if (std::exchange(sampling_, sampling) == sampling) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling.magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, sampling.wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, sampling.wrap);
}

void TextureCopy::Upload(const Texture2D& texture) {
  const Storage storage = {texture.get_width(), texture.get_height(), texture.bytes_per_pixel()};
  const bool alpha_only = storage.bytes_per_pixel == 1;
  const GLenum format = alpha_only ? GL_RED : GL_RGBA;
  const base::ByteView pixels = texture.pixels();
  // Taken ahead of the branch, so that a full upload uses up the pending rows too.
  const Texture2D::Rows rows = texture.TakeChangedRows();

  if (std::exchange(storage_, storage) != storage) {
    glTexImage2D(GL_TEXTURE_2D, 0, alpha_only ? GL_R8 : GL_RGBA8, storage.width, storage.height, 0,
                 format, GL_UNSIGNED_BYTE, pixels.data());
    SetSwizzle(alpha_only);
  } else if (const int end = std::min(rows.end, storage.height); rows.begin < end) {
    // The pixels must be one level of equal rows. For a 64-pixel-wide RGBA texture the stride is
    // 256 bytes, so changed rows 2 to 5 start at byte 512 and three rows are sent; the end is
    // exclusive.
    const std::size_t stride = pixels.size() / storage.height;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.begin, storage.width, end - rows.begin, format,
                    GL_UNSIGNED_BYTE, &pixels[rows.begin * stride]);
  }
  if (texture.has_mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

GLuint TargetCopy::Framebuffer(const RenderTexture& texture) {
  // An old revision of 0 marks a copy that has no storage yet. Later calls only note the new
  // revision and return. This matters because glTexStorage2D makes immutable storage, which cannot
  // be specified twice for one name.
  if (std::exchange(revision, texture.device_slot().revision()) != 0) return framebuffer_;

  const int width = texture.get_width();
  const int height = texture.get_height();
  Bind(texture, false);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
  // Any depth above 0 gives the same 24-bit buffer, and a stencil with it.
  if (texture.get_depth() > 0) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.emplace());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              *depth_);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    base::LogError("The graphics device cannot draw into {} x {} pixels", width, height);
    // The framebuffer is returned even so, uncleared. As the revision is already noted, the error
    // is logged once and not at each use.
    return framebuffer_;
  }
  // New storage has undefined contents, and glClear is confined to the scissor, which therefore
  // has to cover the whole target first. The scissor stays that way on return.
  glScissor(0, 0, width, height);
  ClearTarget(Color(0, 0, 0, 0));
  return framebuffer_;
}

}  // namespace OrvanEngine::gl
