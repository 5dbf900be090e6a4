#pragma once

#include <string>

#include "platform/engine/render/image.h"
#include "platform/engine/render/material.h"

namespace test {

/// A white picture. Tests tell their pictures apart by size.
inline std::string Png(int width, int height = 1) {
  const OrvanEngine::Image image{width, height, base::Bytes(width * height * 4, 0xFF)};
  return std::string(base::AsText(image.EncodePng()));
}

/// The width of a material's picture, or 0.
inline int WidthOf(const Ref<OrvanEngine::Material>& material) {
  return material ? material->get_mainTexture()->get_width() : 0;
}

}  // namespace test
