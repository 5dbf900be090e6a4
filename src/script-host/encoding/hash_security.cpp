/*
 * Hands the text to the base library's MD5 digest.
 */
#include "script-host/encoding/hash_security.h"

#include "base/crypto/digest.h"

namespace client {

std::string HashSecurity::Encrypt(const std::string& text) { return base::Md5Hex(text); }

}  // namespace client
