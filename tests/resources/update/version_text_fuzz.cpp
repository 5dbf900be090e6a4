// Each input is checked as a version text that the update server sent. It is also signed, and then
// must come back whole, and must be refused once any byte of what was signed has changed.

#include <stdexcept>

#include "base/crypto/ed25519.h"
#include "base/error.h"
#include "resources/update/update_signature.h"
#include "support/fuzz/fuzz.h"
#include "support/resources/update_signer.h"

namespace {

using test::UpdateSigner;

const std::string& Key() {
  static const std::string key = base::Ed25519PublicKeyOf(UpdateSigner::private_key());
  return key;
}

/// The body that the text gives, or nothing when it is refused.
std::optional<std::string> Verified(std::string_view text) {
  try {
    return client::VerifyVersionText(text, Key());
  } catch (const base::Error&) {
    return std::nullopt;
  }
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  return {base::ToBytes(UpdateSigner::SignText("1.3.1 https://updates.example/1.3.1.zip\n")),
          base::ToBytes(UpdateSigner::SignText("")),
          base::ToBytes(UpdateSigner::SignText("1.3.1\r\nnotes\r\n") + "\r\n\n"),
          base::ToBytes("1.3.1\nsignature AAAA\n"), base::ToBytes("signature ")};
}

void fuzz::Run(base::ByteView input) {
  const std::string_view text = base::AsText(input);
  if (const std::optional<std::string> body = Verified(text); body && !text.starts_with(*body)) {
    throw std::logic_error("A version text gave what it does not begin with");
  }

  const std::string signed_text = UpdateSigner::SignText(text);
  const std::optional<std::string> body = Verified(signed_text);
  if (!body || !signed_text.starts_with(*body) || !body->starts_with(text)) {
    throw std::logic_error("A signed version text did not come back whole");
  }
  if (body->empty()) return;

  // Where the change goes, and what it is, come from the input, so that every place is tried.
  std::uint32_t choice = 0x9E3779B9;
  for (const std::uint8_t byte : input) choice = choice * 31 + byte;
  std::string changed = signed_text;
  changed[choice % body->size()] ^= static_cast<char>(1 + (choice >> 24) % 255);
  if (Verified(changed)) throw std::logic_error("A changed version text passed as signed");
}
