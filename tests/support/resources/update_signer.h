#pragma once

#include <string>
#include <string_view>

namespace test {

/// Signs updates as the game's maker does, with a key pair that is for tests only.
class UpdateSigner {
 public:
  /// The settings, as JSON, with the signer's public key added to them.
  static std::string Trusting(std::string_view settings = "{}");

  /// A zip archive, signed as the update to `version`.
  static std::string Sign(std::string_view zip, std::string_view version = "1.3.1");

  static std::string SignText(std::string_view text);

  static const std::string& private_key();
};

}  // namespace test
