#pragma once

#include <string>
#include <string_view>

// DES in CBC mode with PKCS#7 padding, with the key for the initialisation vector too, as stored
// files have it. It hides a text from a glance and no more. A key that is not eight bytes throws.

namespace base {

std::string EncryptDes(std::string_view plain, std::string_view key);

/// Throws Error when the padding is wrong, as it mostly is under another key.
std::string DecryptDes(std::string_view cipher, std::string_view key);

}  // namespace base
