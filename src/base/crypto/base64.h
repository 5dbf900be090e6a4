#pragma once

#include <string>
#include <string_view>

namespace base {

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);

/// Skips white space. Throws Error for any other stray character, and for wrong padding.
std::string DecodeBase64(std::string_view text);

}  // namespace base
