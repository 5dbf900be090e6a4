/*
 * Signs test updates and writes the matching public key into settings, both from one fixed key, so
 * whatever reads those settings can verify what is signed here.
 */
#include "support/resources/update_signer.h"

#include <nlohmann/json.hpp>

#include "base/crypto/base64.h"
#include "base/crypto/ed25519.h"
#include "resources/update/update_signature.h"

namespace test {

const std::string& UpdateSigner::private_key() {
  // An Ed25519 seed is 32 bytes long, which this text is exactly.
  static const std::string key = "a seed for tests, and no secret.";
  return key;
}

std::string UpdateSigner::Trusting(std::string_view settings) {
  nlohmann::json json = nlohmann::json::parse(settings);
  // Missing objects are created on the way, so "{}" works too, and other settings stay.
  json["update"]["publicKey"] = base::EncodeBase64(base::Ed25519PublicKeyOf(private_key()));
  return json.dump();
}

std::string UpdateSigner::Sign(std::string_view zip, std::string_view version) {
  return client::SignUpdateArchive(zip, version, private_key());
}

std::string UpdateSigner::SignText(std::string_view text) {
  return client::SignVersionText(text, private_key());
}

}  // namespace test
