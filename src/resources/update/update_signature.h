#pragma once

#include <string>
#include <string_view>

#include "base/file.h"

// Only the game's maker can say what an update installs. Updates carry scripts, and whoever answers
// the update requests, or stands on their way, could otherwise run code in the client: the CRCs of
// an archive come from the same server, so they catch damage and not tampering.
//
// So the maker signs, with Ed25519 and a private key that never leaves the maker's build, both the
// archive and the version text that names it, and the client checks them against the public key of
// its installed package's settings, which no update can change.
//
// An archive carries its signature in its zip comment, which is the last thing in the file:
//
//   skirmish-update <version> <Base64 of the signature>
//
// The signature is over "skirmish update archive\n", the version, "\n" and the SHA-512 of every
// byte of the file before the comment; those bytes include the comment's length, and the comment
// is matched whole, so nothing in the file can change. A version text ends in a line
//
//   signature <Base64 of the signature>
//
// over "skirmish version text\n" and all that comes before that line. The leading words keep a
// signature for one from passing as one for the other.

namespace client {

/// The setting that holds the maker's public key, in Base64.
inline constexpr std::string_view kUpdateKeySetting = "update.publicKey";

/// The key of the installed package. Throws Error, which names the setting, when there is none or
/// it is no Ed25519 key: then no update can be installed.
std::string UpdatePublicKey();

/// Signs the bytes of a zip archive, whose comment must be empty, as the update to `version`. A
/// version is a word: no spaces, and at most 64 characters.
std::string SignUpdateArchive(std::string_view zip, std::string_view version,
                              std::string_view private_key);

/// Reads the archive in blocks, and returns the version that it updates to. Throws Error, which
/// says why, when the key did not sign it so. What is to be installed must then be read from the
/// same open file: its path may lead to another file by then.
std::string VerifyUpdateArchive(const base::File& file, std::string_view public_key);
std::string VerifyUpdateArchive(const std::string& path, std::string_view public_key);

/// The text with its signature line added.
std::string SignVersionText(std::string_view text, std::string_view private_key);

/// The text without its signature line. Throws Error, which says why, when the key did not sign it.
std::string VerifyVersionText(std::string_view text, std::string_view public_key);

}  // namespace client
