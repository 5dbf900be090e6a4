#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/host_object.h"

namespace client {

/// The ids of the server messages that a battle record holds.
inline constexpr int kEnterBattleId = 103011;
constexpr bool IsFrameId(int id) { return id == 101003 || id == 101004; }

/// One logic frame's message, as read from a record.
struct FrameInfoData {
  static constexpr int kNoRecord = -1;

  int MsgId = kNoRecord;
  std::optional<base::Bytes> MsgBody;  ///< None with an id: the body has not arrived yet.
};

/// Reads the messages of a recorded battle in order: the enter data, then the frames.
/// docs/protocol.md has the format. What is wrong with a record is logged, and never thrown.
class SK_NO_CONSTRUCTORS BaseRecordFile : public HostObject {
 public:
  std::optional<std::string> FileMD5;  ///< The text that identifies the record.
  int FileFrameCount = 0;              ///< As the header states it, the enter data included.
  std::int64_t FileNetId = 0;          ///< The server's id of a streamed replay.

  SK_HOST_SECTION;

  virtual std::optional<base::Bytes> GetEnterData();
  virtual FrameInfoData GetNextFrameInfo() = 0;

  /// Afterwards the record reads as ended.
  virtual void CloseAndSave() = 0;

 protected:
  /// How far the next record can be read. The position moves only past a complete one.
  enum class SK_HOST_ONLY Outcome { kComplete, kPartial, kEnd, kWrongId };

  static void LogEnd();

  /// The bytes there are. ReadAt is asked only for those.
  virtual std::uint64_t size() const = 0;
  virtual base::Bytes ReadAt(std::uint64_t offset, std::size_t count) const = 0;

  /// Fills the header's fields as far as it can, unless they have been read.
  void ReadHeader();

  /// Logs the end of the data and a wrong id. A partial frame gets its id.
  Outcome ReadFrame(FrameInfoData& frame);

  /// The body length that the next record states, or 0.
  int PeekBodyLength() const;

  std::uint64_t mCurPos = 0;

 private:
  std::optional<int> IntAt(std::uint64_t offset) const;
  std::optional<base::Bytes> SizedAt(std::uint64_t offset) const;
  Outcome ReadRecord(bool (*is_expected)(int id), FrameInfoData& record);

  bool has_header_ = false;
};

}  // namespace client
