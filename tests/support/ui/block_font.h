#pragma once

#include "platform/engine/text/font.h"

namespace test {

/// A font whose sums are easy at sizes that are multiples of 4. Each glyph is a solid block that
/// stands on the baseline, fills its advance and is three quarters of an em high. Printable ASCII
/// advances half an em, Chinese (U+4E00 to U+9FFF) a whole one; it has no other characters.
Ref<OrvanEngine::Font> MakeBlockFont();

}  // namespace test
