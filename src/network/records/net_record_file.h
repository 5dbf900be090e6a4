#pragma once

#include <optional>
#include <string_view>

#include "network/records/base_record_file.h"

namespace client {

/// A battle record that arrives from a server in chunks, [end flag][bytes], while it is played.
///
/// When it runs low it calls `Client.NetReplaySizeWaring`, once for each chunk. A record that has
/// arrived only in part stays unread, so that it can be asked for again.
class NetRecordFile final : public BaseRecordFile {
 public:
  /// The last chunk has arrived.
  bool IsEndFromNet = false;

  static bool IsFileEndFromNet(int code) { return code > 0; }

  SK_HOST_SECTION;

  /// Without a chunk it logs that, and stays empty.
  explicit NetRecordFile(std::optional<base::ByteView> first_chunk);

  void AppendData(base::ByteView chunk);

  std::optional<base::Bytes> GetEnterData() override;
  FrameInfoData GetNextFrameInfo() override;
  void CloseAndSave() override;

 private:
  static constexpr int WarningSize = 12'000;
  static constexpr std::string_view mSizeWarningFunc = "NetReplaySizeWaring";

  std::uint64_t size() const override { return MemStream.size(); }
  base::Bytes ReadAt(std::uint64_t offset, std::size_t count) const override;

  void AskUnlessUnread(std::uint64_t bytes);
  void PrepareNextRecord();

  base::Bytes MemStream;         // All chunks so far, without their flags.
  bool mSizeWarningNow = false;  // The next chunk has been asked for.
  bool closed_ = false;
};

}  // namespace client
