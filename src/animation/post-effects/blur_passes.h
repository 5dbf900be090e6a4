#pragma once

#include "platform/engine/render/material.h"
#include "platform/engine/render/render_texture.h"

namespace client {

/// The two passes of one blur iteration, each from one temporary image into another of the same
/// size. Bloom and Blur share it.
struct BlurPasses {
  int vertical;
  int horizontal;

  /// A temporary image of that size, without depth, that holds the source through the pass.
  static Ref<OrvanEngine::RenderTexture> Shrink(OrvanEngine::RenderTexture& source, int width,
                                                int height, const OrvanEngine::Material& material,
                                                int pass);

  /// Runs both passes; `image` is then the result, and the images it was are released.
  void Apply(Ref<OrvanEngine::RenderTexture>& image, const OrvanEngine::Material& material) const;
};

}  // namespace client
