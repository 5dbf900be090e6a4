/*
 * Opens a zip archive by path or from an open file and hands out its entries one at a time. The
 * constructors turn a failed open into a thrown error, so a constructed reader has an archive.
 * Read unpacks into one buffer that the entries share and that Grow enlarges, so a view from one
 * Read must not be used after the next.
 */
#include "resources/update/zip_reader.h"

#include <algorithm>
#include <limits>

#include <unistd.h>
#include <zip.h>

#include "base/error.h"
#include "base/file.h"
#include "base/text.h"

namespace client {
namespace {

constexpr std::size_t kFirstCapacity = 64 * 1024;
constexpr std::uint64_t kLargestEntry = std::numeric_limits<std::int32_t>::max();

[[noreturn]] void FailOpen(const std::string& path, int code) {
  zip_error_t error;
  // The text belongs to the error object, so it is copied before zip_error_fini releases it.
  zip_error_init_with_code(&error, code);
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  base::Fail("Cannot open the archive {}: {}", path, reason);
}

zip* Open(const std::string& path) {
  int code = 0;
  if (zip* const archive = zip_open(path.c_str(), ZIP_RDONLY, &code)) return archive;
  FailOpen(path, code);
}

// The library takes the descriptor when it succeeds, and leaves it to us when it fails.
zip* Open(const base::File& file) {
  // The library gets a duplicate, so closing the archive leaves the caller's own descriptor open.
  const int descriptor = file.DuplicateDescriptor();
  int code = 0;
  if (zip* const archive = zip_fdopen(descriptor, ZIP_RDONLY, &code)) return archive;
  close(descriptor);
  FailOpen(file.path(), code);
}

[[noreturn]] void FailEntry(std::size_t entry, std::string_view reason) {
  base::Fail("Cannot read entry {} of the archive: {}", entry + 1, reason);
}

}  // namespace

ZipReader::ZipReader(const std::string& path) : archive_(Open(path), zip_discard) {}

ZipReader::ZipReader(const base::File& file) : archive_(Open(file), zip_discard) {}

std::size_t ZipReader::entry_count() const { return zip_get_num_entries(archive_.get(), 0); }

std::string ZipReader::Name(std::size_t entry) const {
  const char* const name = zip_get_name(archive_.get(), entry, 0);
  if (!name) FailEntry(entry, zip_strerror(archive_.get()));
  if (!base::IsContainedPath(name)) FailEntry(entry, fmt::format("\"{}\" is no safe name", name));
  return base::ReplaceAll(name, "\\", "/");
}

base::ByteView ZipReader::Read(std::size_t entry) {
  zip_stat_t stated;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(archive_.get(), entry, 0), zip_fclose);
  if (!file || zip_stat_index(archive_.get(), entry, 0, &stated) != 0) {
    FailEntry(entry, zip_strerror(archive_.get()));
  }
  if (stated.size > kLargestEntry) FailEntry(entry, "it is too large");

  // The buffer follows the bytes that really come; the stated size only caps it. The CRC is checked
  // by the read that meets the end, for which there is one spare byte.
  std::size_t size = 0;
  while (size <= stated.size) {
    // With a stated size of 100,000 and full reads, the capacity goes from 65,536 to 100,001, not
    // to 131,072. Data that runs on past the stated size makes `size` exceed it, which ends the
    // loop and fails below.
    if (size == capacity_) Grow(std::min(std::max(2 * size, kFirstCapacity), stated.size + 1));
    const zip_int64_t count = zip_fread(file.get(), buffer_.get() + size, capacity_ - size);
    if (count < 0) FailEntry(entry, zip_file_strerror(file.get()));
    if (count == 0) break;
    size += count;
  }
  if (size != stated.size) FailEntry(entry, "it is not of its stated size");
  return {buffer_.get(), size};
}

void ZipReader::Grow(std::size_t capacity) {
  void* const grown = std::realloc(buffer_.get(), capacity);
  if (!grown) base::Fail("Out of memory for {} bytes of the archive", capacity);
  // By now realloc has freed or reused the old block, so the pointer is let go without freeing it.
  // Had realloc failed, the old block would still be owned here.
  buffer_.release();
  buffer_.reset(static_cast<std::uint8_t*>(grown));
  capacity_ = capacity;
}

}  // namespace client
