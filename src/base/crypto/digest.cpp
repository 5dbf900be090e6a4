/*
 * Wraps OpenSSL's digests. Md5Hex and HmacSha1 take their whole input at once, while Sha512 keeps
 * a context between calls: the constructor starts it, Add feeds it and Finish closes it.
 */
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
  // The format applies to each byte, so a byte of 10 becomes "0a" and keeps its leading zero.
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
  // Raw bytes, which may include zeros, so the length comes from size and not from a terminator.
  return std::string(AsText({code, size}));
}

}  // namespace base

namespace base {

Sha512::Sha512() : context_(EVP_MD_CTX_new()) {
  if (!context_ || !EVP_DigestInit_ex(context_, EVP_sha512(), nullptr)) {
    // The destructor does not run when a constructor throws, so the context is freed here. Freeing
    // null does nothing.
    EVP_MD_CTX_free(context_);
    Fail("SHA-512 is not available");
  }
}

Sha512::~Sha512() { EVP_MD_CTX_free(context_); }

void Sha512::Add(std::string_view bytes) {
  if (!EVP_DigestUpdate(context_, bytes.data(), bytes.size())) Fail("SHA-512 failed");
}

std::string Sha512::Finish() {
  // Starts with room for OpenSSL's largest digest and is cut to the size reported.
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  if (!EVP_DigestFinal_ex(context_, reinterpret_cast<unsigned char*>(digest.data()), &size)) {
    Fail("SHA-512 failed");
  }
  digest.resize(size);
  return digest;
}

}  // namespace base
