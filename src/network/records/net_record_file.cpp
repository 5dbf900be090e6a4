#include "network/records/net_record_file.h"

#include <algorithm>

#include "base/log.h"
#include "script-host/vm/lua_instance.h"

namespace client {

NetRecordFile::NetRecordFile(std::optional<base::ByteView> first_chunk) {
  if (!first_chunk) {
    base::LogMessage("init NetRecordFile data is nil");
    return;
  }
  FileMD5 = "";
  AppendData(*first_chunk);
  AskUnlessUnread(WarningSize - sizeof(std::int32_t));  // As it stood before the header's count.
}

void NetRecordFile::AppendData(base::ByteView chunk) {
  if (closed_) return;
  mSizeWarningNow = false;
  base::ByteReader reader(chunk);
  if (reader.remaining() < sizeof(std::int32_t)) return;

  IsEndFromNet = IsFileEndFromNet(reader.Read<std::int32_t>());
  base::ByteWriter(MemStream).Append(reader.Take(reader.remaining()));
  ReadHeader();
}

std::optional<base::Bytes> NetRecordFile::GetEnterData() {
  PrepareNextRecord();
  return BaseRecordFile::GetEnterData();
}

FrameInfoData NetRecordFile::GetNextFrameInfo() {
  PrepareNextRecord();
  FrameInfoData frame;
  // After the last chunk, the rest of a partial frame is never going to come.
  if (ReadFrame(frame) == Outcome::kPartial && IsEndFromNet) mCurPos = size();
  return frame;
}

void NetRecordFile::CloseAndSave() {
  closed_ = true;
  MemStream = base::Bytes();
}

base::Bytes NetRecordFile::ReadAt(std::uint64_t offset, std::size_t count) const {
  return base::ToBytes(base::ByteView(MemStream).subspan(offset, count));
}

// All asking comes before the reading, since the scripts may append, read or close in their answer.
void NetRecordFile::PrepareNextRecord() {
  constexpr std::uint64_t kIdAndLength = 2 * sizeof(std::int32_t);
  AskUnlessUnread(kIdAndLength + std::max(WarningSize, PeekBodyLength()));
}

void NetRecordFile::AskUnlessUnread(std::uint64_t bytes) {
  if (mCurPos + bytes <= size() || mSizeWarningNow || IsEndFromNet || closed_) return;
  mSizeWarningNow = true;
  LuaInstance::instance().client_table_ref.CallStatic(mSizeWarningFunc);
}

}  // namespace client
