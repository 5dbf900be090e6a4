#include "base/crypto/digest.h"

#include <span>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "base/bytes.h"
#include "base/error.h"

namespace base {

std::string Md5Hex(std::string_view bytes) {
  std::uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) {
    Fail("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(std::span(digest, size), ""));
}

std::string HmacSha1(std::string_view bytes, std::string_view key) {
  std::uint8_t code[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  // A null key would mean "the last one".
  if (!HMAC(EVP_sha1(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
            AsBytes(bytes).data(), bytes.size(), code, &size)) {
    Fail("HMAC-SHA1 is not available");
  }
  return std::string(AsText({code, size}));
}

}  // namespace base
