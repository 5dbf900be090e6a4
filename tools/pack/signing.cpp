/*
 * Makes the key pair for updates and applies it to version texts and settings. Keys reach the disk
 * through WriteKey as Base64 and come back through ReadKey, which refuses anything that doesn't
 * decode to 32 bytes. Signing and trusting both go through ReadKey, so a malformed key file stops
 * them before they write.
 */
#include "pack/signing.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "base/crypto/base64.h"
#include "base/crypto/ed25519.h"
#include "base/error.h"
#include "base/file.h"
#include "base/text.h"
#include "resources/update/update_signature.h"

namespace pack {
namespace {

constexpr std::size_t kKeySize = 32;

void WriteKey(const std::string& path, const std::string& key, bool is_private) {
  base::MakeParentFolders(path);
  if (is_private) {
    // Emptied and made private first, so that the key is never readable by others.
    base::File file(path, base::File::Mode::kReplace);
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    file.WriteAt(0, base::AsBytes(base::EncodeBase64(key) + "\n"));
  } else {
    base::WriteFileAtomically(path, base::EncodeBase64(key) + "\n");
  }
}

}  // namespace

void MakeKeyPair(const std::string& private_path, const std::string& public_path, bool keep) {
  // The public key can be computed from the private one, so a lost public file is restored without
  // a new pair. An unreadable private file is an error here, not a reason to replace it.
  if (keep && base::FileExists(private_path)) {
    return WriteKey(public_path, base::Ed25519PublicKeyOf(ReadKey(private_path)), false);
  }
  const base::Ed25519KeyPair pair = base::GenerateEd25519KeyPair();
  // The private key goes first: if writing the public one fails, a run with keep can still derive
  // it.
  WriteKey(private_path, pair.private_key, true);
  WriteKey(public_path, pair.public_key, false);
}

std::string ReadKey(const std::string& path) {
  const std::optional<std::string> text = base::ReadTextFile(path);
  if (!text) base::Fail("Cannot read the key {}", path);
  std::string key;
  try {
    // A decoding error leaves key empty, so the size check below reports it with the file's name,
    // just like a key of the wrong length.
    key = base::DecodeBase64(*text);
  } catch (const base::Error&) {
  }
  if (key.size() != kKeySize) base::Fail("{} holds no Ed25519 key", path);
  return key;
}

void SignVersionFile(const std::string& text_path, const std::string& signed_path,
                     const std::string& private_path) {
  const std::optional<std::string> text = base::ReadTextFile(text_path);
  if (!text) base::Fail("Cannot read {}", text_path);
  base::WriteFileAtomically(signed_path, client::SignVersionText(*text, ReadKey(private_path)));
}

void TrustKey(const std::string& settings_path, const std::string& public_path) {
  nlohmann::json settings = nlohmann::json::object();
  if (const std::optional<std::string> text = base::ReadTextFile(settings_path)) {
    // With exceptions off, broken JSON gives a discarded value, which is no object either, so the
    // check below covers both cases.
    settings = nlohmann::json::parse(*text, nullptr, false);
    if (!settings.is_object()) base::Fail("{} is not a JSON object", settings_path);
  }
  // operator[] creates "update" when it is missing, and its other fields stay. Encoding the
  // decoded key again drops the newline of the key file.
  settings["update"]["publicKey"] = base::EncodeBase64(ReadKey(public_path));
  // The file is laid out anew: two spaces of indent, and keys in alphabetical order.
  base::WriteFileAtomically(settings_path, settings.dump(2) + "\n");
}

}  // namespace pack
