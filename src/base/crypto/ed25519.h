#pragma once

#include <string>
#include <string_view>

// Ed25519 signatures, through OpenSSL. Keys and signatures are their raw bytes: 32 for either key,
// 64 for a signature. A key of another size throws Error, as does a failure of the library.

namespace base {

struct Ed25519KeyPair {
  std::string private_key;  ///< The seed: whoever holds it can sign.
  std::string public_key;
};

Ed25519KeyPair GenerateEd25519KeyPair();

/// The public key that belongs to a private one.
std::string Ed25519PublicKeyOf(std::string_view private_key);

std::string SignEd25519(std::string_view message, std::string_view private_key);

/// False for any signature that the key did not make over exactly this message.
bool VerifyEd25519(std::string_view message, std::string_view signature,
                   std::string_view public_key);

}  // namespace base
