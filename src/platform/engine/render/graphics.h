#pragma once

#include <span>
#include <vector>

#include "base/event.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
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

  /// Has every camera that sees the layer draw the mesh in this frame, as a renderer of it would.
  /// The mesh and the material are held until the frame has been drawn.
  static void DrawMesh(Ref<Mesh> mesh, Matrix4x4 matrix, Ref<Material> material, int layer);

  SK_HOST_SECTION;

  /// A mesh that DrawMesh queued. Its geometry lasts as long as the entry.
  struct QueuedMesh {
    Ref<Mesh> mesh;
    Ref<Material> material;
    int layer = 0;
    Geometry geometry;
  };

  /// What DrawMesh queued in this frame. The list keeps its memory from frame to frame.
  static std::span<QueuedMesh> queued_meshes();

  /// Covers a part of the target with the texture, which keeps its shape and is cropped.
  static void Fill(const Texture& texture, const RenderTexture& target, PixelRect viewport);

  /// For OnPostRender: draws a line between every two points of the world, as the camera that is
  /// drawing sees them, with the material's first pass.
  static void DrawLines(std::span<const Vector3> ends, const Material& material);

  /// Clears the screen and draws with every camera.
  static void DrawFrame();
};

}  // namespace OrvanEngine
