/*
 * Stores a text as running byte sums behind a header, and turns such bytes back into the text.
 * Reading first checks the header's sum and returns bytes that fail the check unchanged. Both
 * directions start from the header byte at kSeedOffset, so they must agree on it.
 */
#include "script-host/encoding/encrypt_string_helper.h"

#include <chrono>
#include <numeric>
#include <random>

namespace client {
namespace {

constexpr std::size_t kHeaderSize = sizeof(EncryptStringHelper::Header);

/// The header byte that counts as the one before the text's first.
constexpr std::size_t kSeedOffset = 7;

}  // namespace

base::ByteView EncryptStringHelper::StringToBytes(std::string_view text) {
  static std::minstd_rand NoGC_r(std::chrono::system_clock::now().time_since_epoch().count());
  std::uniform_int_distribution<std::int32_t> draw(0, version - 1);
  const std::int32_t a = draw(NoGC_r);
  const std::int32_t b = draw(NoGC_r);
  // The third value makes up the sum and may be negative: 60000 and 70000 leave -29999.
  return encryptVersion100001({a, b, version - a - b}, text);
}

base::ByteView EncryptStringHelper::encryptVersion100001(const Header& header,
                                                         std::string_view text) {
  static base::Bytes noGCSaveByets;
  noGCSaveByets.clear();
  base::ByteWriter(noGCSaveByets).Write(header);

  std::uint8_t running = noGCSaveByets[kSeedOffset];
  // The sum wraps at 256. After a stored 250, a plain 10 is stored as 4, and reading casts 4 - 250
  // back to 10.
  for (const std::uint8_t plain : base::AsBytes(text)) noGCSaveByets.push_back(running += plain);
  return noGCSaveByets;
}

std::string EncryptStringHelper::BytesToString(base::ByteView bytes) {
  return IsScrambled(bytes) ? decryptionVersion100001(bytes) : std::string(base::AsText(bytes));
}

bool EncryptStringHelper::IsScrambled(base::ByteView bytes) {
  if (bytes.size() < kHeaderSize) return false;
  const Header header = base::ByteReader(bytes).Read<Header>();
  // The unsigned start value makes the sum wrap, where signed overflow would be undefined.
  return std::accumulate(header.begin(), header.end(), std::uint32_t{0}) == version;
}

std::string EncryptStringHelper::decryptionVersion100001(base::ByteView bytes) {
  std::string text;
  // Needs a full header, which IsScrambled has checked by now.
  std::uint8_t before = bytes[kSeedOffset];
  for (const std::uint8_t stored : bytes.subspan(kHeaderSize)) {
    text += static_cast<char>(stored - before);
    before = stored;
  }
  return text;
}

}  // namespace client
