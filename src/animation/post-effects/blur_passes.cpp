/*
 * Supplies the temporary images and blits that a blur is built from. Shrink makes the first image
 * and Apply replaces it twice, so after each call the caller holds one image, which it must
 * release itself.
 */
#include "animation/post-effects/blur_passes.h"

#include <algorithm>

#include "platform/engine/render/graphics.h"

namespace client {

using namespace OrvanEngine;

namespace {

// A source smaller than the divider still gets an image to work in.
constexpr int kSmallestSide = 1;

void PassInto(Ref<RenderTexture>& image, const Material& material, int pass) {
  Ref<RenderTexture> next = RenderTexture::GetTemporary(image->get_width(), image->get_height(), 0);
  next->set_filterMode(FilterMode::Bilinear);
  Graphics::Blit(*image, next, material, pass);
  // The old image is the blit's source, so it goes back only after the blit.
  RenderTexture::ReleaseTemporary(image);
  image = std::move(next);
}

}  // namespace

Ref<RenderTexture> BlurPasses::Shrink(RenderTexture& source, int width, int height,
                                      const Material& material, int pass) {
  // Dividing a side of 1 by 4 gives 0, which is raised to 1 here.
  Ref<RenderTexture> image = RenderTexture::GetTemporary(std::max(width, kSmallestSide),
                                                         std::max(height, kSmallestSide), 0);
  image->set_filterMode(FilterMode::Bilinear);
  Graphics::Blit(source, image, material, pass);
  return image;
}

void BlurPasses::Apply(Ref<RenderTexture>& image, const Material& material) const {
  PassInto(image, material, vertical);
  PassInto(image, material, horizontal);
}

}  // namespace client
