/*
 * Packs records into one block of bytes and reads them back singly. Write lays out header, table
 * and bodies; a constructor checks the header and table through ReadTable, and Read then fetches
 * one body by its table entry. Both ways of holding a bundle, in memory or as an open file, meet
 * in ReadBytes, which takes offsets from the bundle's start and checks them against size_.
 */
#include "platform/engine/assets/bundle_file.h"

#include <algorithm>
#include <limits>

namespace OrvanEngine {
namespace {

constexpr std::uint32_t kMagic = 0x31424B53;  // "SKB1"
constexpr std::uint64_t kLargestReadWhole = 256 * 1024;

struct Header {
  std::uint32_t magic;
  std::uint32_t size;
  std::uint32_t table_size;
  std::uint32_t table_checksum;
};

std::uint32_t Narrow(std::size_t size) {
  if (size > std::numeric_limits<std::uint32_t>::max()) base::Fail("A bundle exceeds 4 GiB");
  return static_cast<std::uint32_t>(size);
}

std::string ReadText(base::ByteReader& reader) {
  return std::string(base::AsText(reader.TakeSized()));
}

}  // namespace

base::Bytes BundleFile::Write(const std::vector<AssetRecord>& records) {
  base::Bytes table;
  base::Bytes bodies;
  for (const AssetRecord& record : records) {
    // Taken before the body is appended. A first record named "Icon" with the document "{}" and 10
    // bytes of data fills 4 + 4 + 4 + 2 + 10 = 24 bytes, so the second body's offset is 24.
    const std::size_t offset = bodies.size();
    base::ByteWriter body(bodies);
    body.WriteSized(base::AsBytes(record.name));
    body.WriteSized(base::AsBytes(record.document));
    body.Append(record.data);

    base::ByteWriter entry(table);
    entry.WriteSized(base::AsBytes(record.path));
    entry.WriteSized(base::AsBytes(record.class_name));
    entry.Write(Narrow(offset));
    entry.Write(Narrow(bodies.size() - offset));
    entry.Write(base::Crc32c(base::ByteView(bodies).subspan(offset)));
  }

  base::Bytes bundle;
  base::ByteWriter writer(bundle);
  writer.Write(Header{kMagic, Narrow(sizeof(Header) + table.size() + bodies.size()),
                      Narrow(table.size()), base::Crc32c(table)});
  writer.Append(table);
  writer.Append(bodies);
  return bundle;
}

BundleFile::BundleFile(const std::string& path, std::uint64_t offset)
    : file_(std::make_shared<const base::File>(path, base::File::Mode::kRead)),
      file_offset_(offset) {
  // An offset past the file's end gives 0 available bytes here instead of wrapping around, and
  // reading the header then fails.
  ReadTable(file_->Size() - std::min(offset, file_->Size()));
  if (size_ <= kLargestReadWhole) {
    // ReadBytes chooses its source by file_, so the bytes must be fetched before the file is let
    // go.
    bytes_ = ReadBytes(0, size_);
    file_.reset();
  }
}

BundleFile::BundleFile(base::Bytes bytes) : bytes_(std::move(bytes)) { ReadTable(bytes_.size()); }

AssetRecord BundleFile::Read(const Entry& entry) const { return Read(entry, false); }

AssetRecord BundleFile::ReadLeavingData(const Entry& entry) const { return Read(entry, true); }

// The body is read in its parts, so that a large asset's bytes are read once and never moved.
AssetRecord BundleFile::Read(const Entry& entry, bool leaving_data) const {
  std::uint64_t next = bodies_offset_ + entry.offset;
  const std::uint64_t end = next + entry.size;
  std::uint32_t checksum = 0;
  const auto take = [&](std::uint64_t size) {
    if (size > end - next) base::Fail("The bundle is damaged");
    base::Bytes bytes = ReadBytes(next, size);
    next += size;
    // Carried from part to part, because the entry's checksum covers the whole body, sizes
    // included.
    checksum = base::Crc32c(bytes, checksum);
    return bytes;
  };
  const auto take_text = [&] {
    const auto size = base::ByteReader(take(sizeof(std::uint32_t))).Read<std::uint32_t>();
    return std::string(base::AsText(take(size)));
  };

  AssetRecord record{.path = entry.path, .class_name = entry.class_name};
  record.name = take_text();
  record.document = take_text();
  if (leaving_data && file_ && end - next > kLargestReadWhole) {
    if (end > size_) base::Fail("The bundle is cut short");
    // The checksum so far covers the name and document, so whoever reads the data can go on from
    // it and compare with the entry's.
    record.stored.emplace(file_, file_offset_ + next, end - next, checksum, entry.checksum);
    return record;
  }
  record.data = take(end - next);
  if (checksum != entry.checksum) base::Fail("The bundle is damaged");
  return record;
}

void BundleFile::ReadTable(std::uint64_t available) {
  // A provisional limit, since ReadBytes needs one to fetch the header that tells the real size.
  size_ = available;
  const auto header = base::ByteReader(ReadBytes(0, sizeof(Header))).Read<Header>();
  if (header.magic != kMagic) base::Fail("This is no bundle");
  if (header.size > available) base::Fail("The bundle is cut short");
  size_ = header.size;
  bodies_offset_ = sizeof header + header.table_size;

  const base::Bytes table = ReadBytes(sizeof header, header.table_size);
  if (base::Crc32c(table) != header.table_checksum) base::Fail("The bundle is damaged");
  for (base::ByteReader reader(table); reader.remaining() > 0;) {
    // Braces evaluate their items from left to right, which keeps these reads in the order that
    // Write used.
    entries_.push_back({ReadText(reader), ReadText(reader), reader.Read<std::uint32_t>(),
                        reader.Read<std::uint32_t>(), reader.Read<std::uint32_t>()});
  }
}

base::Bytes BundleFile::ReadBytes(std::uint64_t offset, std::size_t size) const {
  if (offset + size > size_) base::Fail("The bundle is cut short");
  if (!file_) return base::ToBytes(base::ByteView(bytes_).subspan(offset, size));
  base::Bytes bytes(size);
  file_->ReadAt(file_offset_ + offset, bytes);
  return bytes;
}

}  // namespace OrvanEngine
