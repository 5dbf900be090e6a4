#pragma once

#include <span>

#include "base/event.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/render_texture.h"

namespace OrvanEngine {

/// Drawing that no camera does. Without a device it does nothing.
class SK_STATIC Graphics {
 public:
  /// Stretches the source over the destination, or over the screen for none.
  static void Blit(const Texture& source, Ref<RenderTexture> destination);

  /// The same through one pass of a material, or all for -1. The source is its "_MainTex".
  static void Blit(const Texture& source, Ref<RenderTexture> destination, const Material& material,
                   int pass);

  /// These work on RenderTexture.active, or else the screen. `rect` is in pixels.
  static void Clear(Color color);
  static void DrawTexture(Rect rect, const Texture& texture);

  SK_HOST_SECTION;

  /// Covers a part of the target with the texture, which keeps its shape and is cropped.
  static void Fill(const Texture& texture, const RenderTexture& target, PixelRect viewport);

  /// For OnPostRender: draws a line between every two points of the world, as the camera that is
  /// drawing sees them, with the material's first pass.
  static void DrawLines(std::span<const Vector3> ends, const Material& material);

  /// Clears the screen and draws with every camera.
  static void DrawFrame();
};

}  // namespace OrvanEngine
