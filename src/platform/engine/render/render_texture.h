#pragma once

#include "platform/engine/render/image.h"
#include "platform/engine/render/texture.h"

namespace OrvanEngine {

/// A texture that cameras and blits draw into: 8-bit RGBA, and a depth and stencil buffer unless
/// `depth` is 0. Its pixels exist only on the device, and start transparent black.
class RenderTexture : public Texture {
 public:
  static Ref<RenderTexture> New(int width, int height, int depth) {
    return MakeRef<RenderTexture>(width, height, depth);
  }

  /// The bits of depth asked for.
  int get_depth() const { return depth_; }

  /// What Texture2D.ReadPixels reads and Graphics.DrawTexture draws on. None stands for the screen.
  static Ref<RenderTexture> get_active();
  static void set_active(Ref<RenderTexture> texture);

  /// A texture on loan from a pool, with any content. Give it back with ReleaseTemporary.
  static Ref<RenderTexture> GetTemporary(int width, int height, int depth);
  static void ReleaseTemporary(Ref<RenderTexture> texture);

  bool IsCreated() const { return device_slot().has_copy(); }

  /// Frees the device's memory, and so loses the pixels. The texture can be used again.
  void Release() { device_slot().Release(); }

  SK_HOST_SECTION;

  RenderTexture(int width, int height, int depth);

  /// Loses the pixels when the size differs.
  void Resize(int width, int height);

  PixelRect whole() const { return {0, 0, get_width(), get_height()}; }

  /// Reads pixels back, which waits for the device. Throws Error when there is none.
  Image Read(PixelRect block) const;

  /// The active texture, or else the screen's.
  static RenderTexture& ActiveOrScreen();

  /// Frees the temporary textures that nobody has asked for lately. Once a frame.
  static void AgeTemporaries();

 private:
  int depth_;
};

}  // namespace OrvanEngine
