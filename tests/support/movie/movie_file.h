#pragma once

#include <string>

#include "platform/engine/math/color.h"

namespace test {

/// A movie of 96 x 48 pixels and ten pictures a second. The upper half of each picture has the
/// colour that MovieColor gives; the lower half is white in its left eighth, and otherwise black.
struct MovieRecipe {
  int pictures = 10;
  float tone = 0;  ///< The frequency of its sound; 0 for none.
};

/// Red, green and blue in turn.
OrvanEngine::Color MovieColor(int picture);

/// An MP4 file with H.264 pictures and AAC sound.
std::string MovieFile(const MovieRecipe& recipe = {});

}  // namespace test
