#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/file.h"
#include "network/records/base_record_file.h"

namespace client {

enum class RecordFileOpenType { Read = 0, Write = 1 };

/// A battle record in a local file, open either for reading or for writing.
class RecordFile final : public BaseRecordFile {
 public:
  int HeroId = kDefaultHeroId;

  SK_HOST_SECTION;

  /// Reads the header, or empties the file. Throws Error when it cannot be opened.
  RecordFile(const std::string& path, RecordFileOpenType openType);

  /// The number between the path's last "_" and its last ".", or else 1.
  static int HeroIdOf(std::string_view path);

  std::optional<base::Bytes> GetEnterData() override;
  FrameInfoData GetNextFrameInfo() override;
  void CloseAndSave() override { mFs.reset(); }

  /// Writing: first the header, then the records. These throw Error on failure.
  void WriteMsgToFile(std::string_view md5, int frameCount);
  void WriteToFile(base::ByteView memory);

 private:
  static constexpr int kDefaultHeroId = 1;

  std::uint64_t size() const override { return mFs ? mFs->Size() : 0; }
  base::Bytes ReadAt(std::uint64_t offset, std::size_t count) const override;

  std::optional<base::File> mFs;  // None once closed.
  RecordFileOpenType mOpenType;
  bool mReadEnd = false;
};

}  // namespace client
