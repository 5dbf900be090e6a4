#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace base {

static_assert(std::endian::native == std::endian::little, "Our files and frames are little-endian");

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(ByteView bytes) { return {bytes.begin(), bytes.end()}; }
inline Bytes ToBytes(std::string_view text) { return ToBytes(AsBytes(text)); }

/// The CRC-32C (Castagnoli) of the bytes. Pass an earlier result to continue it.
std::uint32_t Crc32c(ByteView bytes, std::uint32_t previous = 0);

/// Reads little-endian values from bytes that it does not own. Reading past the end throws Error.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : rest_(bytes) {}

  std::size_t remaining() const { return rest_.size(); }

  template <class T>
  T Read() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  /// The next `size` bytes.
  ByteView Take(std::size_t size);

  /// What ByteWriter::WriteSized wrote.
  ByteView TakeSized() { return Take(Read<std::uint32_t>()); }

  /// What ByteWriter::WriteList wrote.
  template <class T>
  std::vector<T> ReadList() {
    static_assert(std::is_trivially_copyable_v<T>);
    const ByteView bytes = Take(Read<std::uint32_t>() * sizeof(T));
    std::vector<T> list(bytes.size() / sizeof(T));
    if (!list.empty()) std::memcpy(static_cast<void*>(list.data()), bytes.data(), bytes.size());
    return list;
  }

 private:
  ByteView rest_;
};

/// Appends little-endian values to a buffer that outlives it.
class ByteWriter {
 public:
  explicit ByteWriter(Bytes& buffer) : buffer_(buffer) {}

  template <class T>
  void Write(const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
    Append({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
  }

  void Append(ByteView bytes);

  /// A 32-bit length, then the bytes.
  void WriteSized(ByteView bytes);

  /// A 32-bit count, then the values.
  template <class T>
  void WriteList(std::span<const T> list) {
    static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
    Write(static_cast<std::uint32_t>(list.size()));
    Append({reinterpret_cast<const std::uint8_t*>(list.data()), list.size_bytes()});
  }

 private:
  Bytes& buffer_;
};

}  // namespace base
