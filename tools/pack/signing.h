#pragma once

#include <string>

// The maker's key pair for updates. The private key stays in the maker's build: it signs update
// archives and version texts, and never goes into a package, a pack or the repository. The public
// key goes into the installed package's settings, where the client finds it.
//
// Both keys are kept as files of one line: the Base64 text of their 32 bytes. Each function throws
// Error when it fails.

namespace pack {

/// Writes a new key pair; the private key's file can be read by its owner only. With `keep`, a
/// pair whose private key exists already is kept, and its public key is written again.
void MakeKeyPair(const std::string& private_path, const std::string& public_path, bool keep);

/// The 32 bytes of a key file.
std::string ReadKey(const std::string& path);

/// Writes the version text with its signature line.
void SignVersionFile(const std::string& text_path, const std::string& signed_path,
                     const std::string& private_path);

/// Sets "update.publicKey" in a package's settings file, which is made when missing; the rest of
/// the file stays.
void TrustKey(const std::string& settings_path, const std::string& public_path);

}  // namespace pack
