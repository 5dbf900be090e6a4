#pragma once

#include "base/bytes.h"

namespace test {

/// A TrueType file whose glyphs are solid blocks that stand on the baseline, fill their advance and
/// are three quarters of an em high. Printable ASCII advances half an em, Chinese (U+4E00 to
/// U+9FFF) a whole one; it has no other characters. The glyphs are drawn in 1024ths of an em,
/// unless the file says that an em has fewer units, which makes them larger.
base::Bytes BlockFontFile(int units_per_em = 1024);

}  // namespace test
