#pragma once

#include <string>
#include <string_view>

// MD5 and HMAC-SHA1 are the digests that servers and stored files expect, and too weak for anything
// new.

namespace base {

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// The 20 bytes of the code.
std::string HmacSha1(std::string_view bytes, std::string_view key);

}  // namespace base

struct evp_md_ctx_st;

namespace base {

/// SHA-512 over bytes that come in parts, such as a large file's blocks.
class Sha512 {
 public:
  Sha512();
  ~Sha512();
  Sha512(const Sha512&) = delete;
  Sha512& operator=(const Sha512&) = delete;

  void Add(std::string_view bytes);

  /// The 64 bytes of the digest. Nothing may be added after it.
  std::string Finish();

 private:
  ::evp_md_ctx_st* context_;
};

}  // namespace base
