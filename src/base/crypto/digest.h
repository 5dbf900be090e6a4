#pragma once

#include <string>
#include <string_view>

// The digests that servers and stored files expect. They are too weak for anything new.

namespace base {

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// The 20 bytes of the code.
std::string HmacSha1(std::string_view bytes, std::string_view key);

}  // namespace base
