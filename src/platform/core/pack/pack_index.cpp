/*
 * Computes entry keys, and turns an index into checksummed bytes and back. Decoding verifies the
 * checksum before it parses anything, then refuses a wrong mark or version, repeated keys and
 * misplaced extents, each by throwing.
 */
#include "platform/core/pack/pack_index.h"

#include <algorithm>
#include <tuple>

#include "base/error.h"

namespace core {
namespace {

constexpr std::string_view kMark = "SKPI";
constexpr std::uint32_t kVersion = 1;

base::ByteView WithoutChecksum(base::ByteView bytes) {
  constexpr std::size_t kSize = sizeof(std::uint32_t);
  if (bytes.size() < kSize) base::Fail("The pack index is cut short");
  const base::ByteView body = bytes.first(bytes.size() - kSize);
  if (base::ByteReader(bytes.last(kSize)).Read<std::uint32_t>() != base::Crc32c(body)) {
    base::Fail("The pack index is damaged");
  }
  return body;
}

void CheckExtents(const PackIndex& index) {
  std::uint64_t end = 0;
  for (const PackEntry* entry : InDataOrder(index)) {
    const Extent extent = entry->extent;
    // After an entry from 0 to 10, one with bytes at 8 fails and one at 10 passes. Empty entries
    // may lie anywhere up to the limit, and do not move `end`.
    if (extent.end() > Extent::kLimit || (extent.size > 0 && extent.offset < end)) {
      base::Fail("The pack index misplaces the entry {}", entry->hash);
    }
    if (extent.size > 0) end = extent.end();
  }
}

}  // namespace

std::int32_t HashPackPath(std::string_view path) {
  std::uint32_t hash = 2166136261;
  for (char c : path) {
    // Folding comes before hashing, so "UI\Login.lua" and "ui/login.lua" share a key. Any change
    // here would make the entries of existing packs unreachable by name.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '\\') c = '/';
    hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619;
  }
  return static_cast<std::int32_t>(hash);
}

// The pointers lead into `index` and hold only as long as its entries do. The hash breaks ties
// between equal offsets, so the order does not depend on that of the unordered map.
std::vector<const PackEntry*> InDataOrder(const PackIndex& index) {
  std::vector<const PackEntry*> entries;
  entries.reserve(index.size());
  for (const auto& [hash, entry] : index) entries.push_back(&entry);
  std::ranges::sort(entries, {}, [](const PackEntry* entry) {
    return std::tuple(entry->extent.offset, entry->hash);
  });
  return entries;
}

base::Bytes EncodePackIndex(const PackIndex& index) {
  base::Bytes bytes = base::ToBytes(kMark);
  base::ByteWriter writer(bytes);
  writer.Write(kVersion);
  writer.Write(static_cast<std::uint32_t>(index.size()));
  for (const PackEntry* entry : InDataOrder(index)) {
    writer.Write(entry->hash);
    writer.Write(entry->extent);
    writer.Write(entry->checksum);
    writer.WriteSized(base::AsBytes(entry->name));
  }
  writer.Write(base::Crc32c(bytes));
  return bytes;
}

PackIndex DecodePackIndex(base::ByteView bytes) {
  base::ByteReader reader(WithoutChecksum(bytes));
  if (base::AsText(reader.Take(kMark.size())) != kMark ||
      reader.Read<std::uint32_t>() != kVersion) {
    base::Fail("The pack index is of an unknown format");
  }
  PackIndex index;
  for (auto count = reader.Read<std::uint32_t>(); count > 0; --count) {
    // Braced initializers are evaluated left to right, so the reads follow the order in which
    // EncodePackIndex writes the fields.
    PackEntry entry{
        .hash = reader.Read<std::int32_t>(),
        .extent = reader.Read<Extent>(),
        .checksum = reader.Read<std::uint32_t>(),
        .name = std::string(base::AsText(reader.TakeSized())),
    };
    const std::int32_t hash = entry.hash;
    if (!index.emplace(hash, std::move(entry)).second) {
      base::Fail("The pack index repeats the entry {}", hash);
    }
  }
  CheckExtents(index);
  return index;
}

}  // namespace core
