/*
 * Builds a Font directly from the bytes that BlockFontFile returns.
 */
#include "support/ui/block_font.h"

#include "support/engine/block_font_file.h"

namespace test {

Ref<OrvanEngine::Font> MakeBlockFont() { return OrvanEngine::Font::FromBytes(BlockFontFile()); }

}  // namespace test
