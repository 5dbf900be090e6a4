/*
 * Encrypts and decrypts short texts with one routine, RunDes, which both public functions call
 * with a direction. Any failing OpenSSL step ends in the same error.
 */
#include "base/crypto/des.h"

#include <memory>

#include <openssl/evp.h>

#include "base/bytes.h"
#include "base/error.h"

namespace base {
namespace {

constexpr std::size_t kBlockSize = 8;

// The values go straight to EVP_CipherInit_ex, which takes 0 for decrypting and 1 for encrypting,
// so their order matters.
enum Direction { kDecrypt, kEncrypt };

std::string RunDes(Direction direction, std::string_view input, std::string_view key) {
  if (key.size() != kBlockSize) Fail("A DES key must be {} characters long", kBlockSize);

  // Triple DES under one key is single DES, and needs no legacy provider.
  const std::string keys = fmt::format("{0}{0}{0}", key);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);

  // Padding adds 1 to 8 bytes, so one extra block is enough: 8 bytes of input become 16.
  Bytes output(input.size() + kBlockSize);
  int body = 0;
  int tail = 0;
  // The calls must run in this order, and the first failure skips the rest. The final one handles
  // the padding and writes right after the body.
  if (!context ||
      !EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, AsBytes(keys).data(),
                         AsBytes(key).data(), direction) ||
      !EVP_CipherUpdate(context.get(), output.data(), &body, AsBytes(input).data(),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
    Fail("DES failed: the data is damaged, or the key is wrong");
  }
  // Cuts off the unused room. Encrypting 11 bytes gives a body of 8 and a tail of 8, so 16 are
  // returned.
  return std::string(AsText(output).substr(0, body + tail));
}

}  // namespace

std::string EncryptDes(std::string_view plain, std::string_view key) {
  return RunDes(kEncrypt, plain, key);
}

std::string DecryptDes(std::string_view cipher, std::string_view key) {
  return RunDes(kDecrypt, cipher, key);
}

}  // namespace base
