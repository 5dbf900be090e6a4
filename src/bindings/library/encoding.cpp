/*
 * Counts texts in UTF-16 units, and decodes bytes by way of UTF-32.
 */
#include "bindings/library/encoding.h"

#include "base/text.h"

namespace client {

Ref<Encoding> Encoding::get_UTF8() { return MakeRef<UTF8Encoding>(); }

int Encoding::GetCharCount(const std::string& text) const {
  // A character above U+FFFF counts as two.
  return static_cast<int>(base::ToUtf16(text).size());
}

std::string Encoding::GetString(const base::Bytes& bytes) const {
  return base::ToUtf8(base::ToUtf32(base::AsText(bytes)));
}

}  // namespace client
