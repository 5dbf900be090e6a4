#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace client {

/// Scrambles saved texts, so that a player cannot edit them at a glance. It is no encryption.
///
/// A file is a header of three 32-bit values that add up to the format's number, and then the
/// text, each byte with the stored byte before it added on. Main thread only.
class EncryptStringHelper {
 public:
  using Header = std::array<std::int32_t, 3>;

  static constexpr std::int32_t version = 100001;

  /// A file with a random header. All writes share one buffer: the view lasts until the next.
  static base::ByteView StringToBytes(std::string_view text);
  static base::ByteView encryptVersion100001(const Header& header, std::string_view text);

  /// The text of a file, scrambled or plain.
  static std::string BytesToString(base::ByteView bytes);

 private:
  static bool IsScrambled(base::ByteView bytes);
  static std::string decryptionVersion100001(base::ByteView bytes);
};

}  // namespace client
