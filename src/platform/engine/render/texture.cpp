/*
 * Checks both sides against 1 and kMaxImageSide before storing either, so a refused size leaves
 * the texture's old size in place.
 */
#include "platform/engine/render/texture.h"

#include "base/error.h"
#include "platform/engine/render/image.h"

namespace OrvanEngine {

void Texture::SetSize(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) {
    base::Fail("A texture cannot have {} x {} pixels", width, height);
  }
  width_ = width;
  height_ = height;
}

}  // namespace OrvanEngine
