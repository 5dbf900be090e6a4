/*
 * Makes Ed25519 keys and signatures with OpenSSL, passing keys in and out as raw 32-byte strings.
 * PrivateKey and PublicKey turn such strings into OpenSSL keys, and RawKey turns them back. Keys
 * and contexts sit in owning pointers, so they are freed when a later step throws. Nothing is kept
 * between calls.
 */
#include "base/crypto/ed25519.h"

#include <memory>

#include <openssl/evp.h>

#include "base/bytes.h"
#include "base/error.h"

namespace base {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kSignatureSize = 64;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// OpenSSL is told a fixed key size below, so a shorter string must be stopped here or it would be
// read past its end.
void CheckSize(std::string_view bytes, std::size_t size, std::string_view what) {
  if (bytes.size() != size) Fail("An Ed25519 {} has {} bytes, not {}", what, bytes.size(), size);
}

// The seed is the 32-byte private key itself; OpenSSL derives the public half from it, which is
// what Ed25519PublicKeyOf relies on.
Key PrivateKey(std::string_view seed) {
  CheckSize(seed, kKeySize, "private key");
  Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, AsBytes(seed).data(), kKeySize),
          EVP_PKEY_free);
  if (!key) Fail("Ed25519 is not available");
  return key;
}

Key PublicKey(std::string_view bytes) {
  CheckSize(bytes, kKeySize, "public key");
  Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, AsBytes(bytes).data(), kKeySize),
          EVP_PKEY_free);
  if (!key) Fail("Ed25519 is not available");
  return key;
}

Context NewContext() {
  Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!context) Fail("Out of memory for an Ed25519 signature");
  return context;
}

std::string RawKey(EVP_PKEY* key, bool is_private) {
  std::string bytes(kKeySize, '\0');
  // Carries the room available into the call and the number of bytes written out of it.
  std::size_t size = bytes.size();
  auto* const out = reinterpret_cast<unsigned char*>(bytes.data());
  const int done = is_private ? EVP_PKEY_get_raw_private_key(key, out, &size)
                              : EVP_PKEY_get_raw_public_key(key, out, &size);
  if (!done || size != kKeySize) Fail("Cannot read an Ed25519 key");
  return bytes;
}

}  // namespace

Ed25519KeyPair GenerateEd25519KeyPair() {
  EVP_PKEY* generated = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
  if (!generated) Fail("Cannot make an Ed25519 key pair");
  // Takes ownership before RawKey is called, since that may throw.
  const Key key(generated, EVP_PKEY_free);
  // The private key comes first, then the public one; both are plain strings, so swapping them
  // would still compile.
  return {RawKey(key.get(), true), RawKey(key.get(), false)};
}

std::string Ed25519PublicKeyOf(std::string_view private_key) {
  return RawKey(PrivateKey(private_key).get(), false);
}

std::string SignEd25519(std::string_view message, std::string_view private_key) {
  const Key key = PrivateKey(private_key);
  const Context context = NewContext();
  std::string signature(kSignatureSize, '\0');
  // Goes in as the room for the signature and comes back as its length, which the condition below
  // checks.
  std::size_t size = signature.size();
  // Ed25519 hashes the message itself, so there is no digest to name.
  if (!EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) ||
      !EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                      AsBytes(message).data(), message.size()) ||
      size != kSignatureSize) {
    Fail("Cannot make an Ed25519 signature");
  }
  return signature;
}

bool VerifyEd25519(std::string_view message, std::string_view signature,
                   std::string_view public_key) {
  // A public key of the wrong length throws even if the signature is malformed too, because the
  // key is read first. A signature of the wrong length is merely not valid, and gives false.
  const Key key = PublicKey(public_key);
  if (signature.size() != kSignatureSize) return false;
  const Context context = NewContext();
  if (!EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get())) {
    Fail("Ed25519 is not available");
  }
  // OpenSSL returns 1 for a match, 0 for a mismatch and possibly a negative number for other
  // errors. Comparing with 1 keeps a negative result from counting as true.
  return EVP_DigestVerify(context.get(), AsBytes(signature).data(), signature.size(),
                          AsBytes(message).data(), message.size()) == 1;
}

}  // namespace base
