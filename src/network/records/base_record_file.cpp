/*
 * Walks a record through the size and ReadAt of a subclass: a sized text and a message count
 * first, then messages of id, length and body. The helpers return nothing instead of reading past
 * the end, and ReadRecord turns that into an Outcome. The position stays put unless a whole
 * message was read, so a failed read can be repeated.
 */
#include "network/records/base_record_file.h"

#include <utility>

#include "base/log.h"

namespace client {
namespace {

constexpr std::size_t kIntSize = sizeof(std::int32_t);

}  // namespace

void BaseRecordFile::LogEnd() { base::LogMessage("已经到达录像文件末尾，结束播放。"); }

std::optional<int> BaseRecordFile::IntAt(std::uint64_t offset) const {
  if (offset + kIntSize > size()) return std::nullopt;
  return base::ByteReader(ReadAt(offset, kIntSize)).Read<std::int32_t>();
}

std::optional<base::Bytes> BaseRecordFile::SizedAt(std::uint64_t offset) const {
  const int length = IntAt(offset).value_or(-1);
  // The sign is tested first, because a negative length would wrap in the unsigned sum. A missing
  // length arrives here as -1.
  if (length < 0 || offset + kIntSize + length > size()) return std::nullopt;
  return ReadAt(offset + kIntSize, length);
}

// Can be called again as data arrives: until text and count are both there, it starts over from
// offset 0.
void BaseRecordFile::ReadHeader() {
  if (has_header_) return;
  const std::optional<base::Bytes> text = SizedAt(0);
  if (!text) return;
  FileMD5 = base::AsText(*text);

  const std::optional<int> count = IntAt(kIntSize + text->size());
  if (!count) return;
  FileFrameCount = *count;
  // With a text of 32 bytes the count lies at 36 and the first message at 40.
  mCurPos = kIntSize + text->size() + kIntSize;
  has_header_ = true;
}

int BaseRecordFile::PeekBodyLength() const {
  return has_header_ ? IntAt(mCurPos + kIntSize).value_or(0) : 0;
}

BaseRecordFile::Outcome BaseRecordFile::ReadRecord(bool (*is_expected)(int id),
                                                   FrameInfoData& record) {
  const std::optional<int> id = has_header_ ? IntAt(mCurPos) : std::nullopt;
  if (id) {
    record.MsgId = *id;
    // The position has not moved, so a frame asked for too early leaves the enter data readable.
    if (!is_expected(*id)) return Outcome::kWrongId;
    record.MsgBody = SizedAt(mCurPos + kIntSize);
  }
  if (!record.MsgBody) {
    LogEnd();
    // A length that is still missing peeks as 0 and means partial; a negative one can never be
    // completed and means the end.
    return id && PeekBodyLength() >= 0 ? Outcome::kPartial : Outcome::kEnd;
  }
  mCurPos += 2 * kIntSize + record.MsgBody->size();
  return Outcome::kComplete;
}

std::optional<base::Bytes> BaseRecordFile::GetEnterData() {
  FrameInfoData record;
  if (ReadRecord([](int id) { return id == kEnterBattleId; }, record) == Outcome::kWrongId) {
    base::LogError("录像文件格式错误，检查录制过程是否正确。");
  }
  return std::move(record.MsgBody);
}

BaseRecordFile::Outcome BaseRecordFile::ReadFrame(FrameInfoData& frame) {
  const Outcome outcome = ReadRecord(IsFrameId, frame);
  if (outcome == Outcome::kWrongId) {
    base::LogError("{}", frame.MsgId);
    base::LogError("先获取EnterData进入数据，才能获取FrameInfo帧数据。");
  }
  if (outcome == Outcome::kWrongId || outcome == Outcome::kEnd) frame = {};
  return outcome;
}

}  // namespace client
