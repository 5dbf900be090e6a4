#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/file.h"
#include "platform/engine/assets/asset_record.h"

namespace OrvanEngine {

/// The stored form of a bundle. It says its own size, so it can lie anywhere in a larger file.
///
///   header   "SKB1", the bundle's size, the table's size, the table's CRC-32C
///   table    for each record: its path and class, and its body's offset, size and CRC-32C
///   bodies   each a record's name, document and data
///
/// Numbers are 32-bit and texts are sized. Everything that is damaged or cut short throws Error.
class BundleFile {
 public:
  struct Entry {
    std::string path;
    std::string class_name;
    std::uint32_t offset = 0;  ///< From the end of the table.
    std::uint32_t size = 0;
    std::uint32_t checksum = 0;
  };

  static base::Bytes Write(const std::vector<AssetRecord>& records);

  /// A small bundle is read whole. A large one keeps the file open, and is read record by record.
  BundleFile(const std::string& path, std::uint64_t offset);
  explicit BundleFile(base::Bytes bytes);

  /// In the order in which they were written.
  const std::vector<Entry>& entries() const { return entries_; }
  AssetRecord Read(const Entry& entry) const;

  /// The same, except that the data of a large record, in a bundle that is read from its file, is
  /// left there: `stored` says where, and `data` is empty. Its checksum is left to whoever reads
  /// it.
  AssetRecord ReadLeavingData(const Entry& entry) const;

 private:
  /// With the data, or with what `stored` needs.
  AssetRecord Read(const Entry& entry, bool leaving_data) const;
  void ReadTable(std::uint64_t available);
  base::Bytes ReadBytes(std::uint64_t offset, std::size_t size) const;

  std::shared_ptr<const base::File> file_;  // Shared with the data that is left in it.
  std::uint64_t file_offset_ = 0;
  base::Bytes bytes_;  // The bundle, when there is no file.
  std::uint64_t size_ = 0;
  std::uint64_t bodies_offset_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace OrvanEngine
