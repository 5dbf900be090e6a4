/*
 * Backs a record with a local file, which is either parsed from its header on or written from
 * offset 0. Reading and writing share mCurPos but never mix in one object, as the open type
 * decides which calls work. Reading calls on a file open for writing return nothing, while writing
 * to one open for reading throws.
 */
#include "network/records/record_file.h"

#include "base/error.h"
#include "base/number.h"

namespace client {

RecordFile::RecordFile(const std::string& path, RecordFileOpenType openType) : mOpenType(openType) {
  if (openType == RecordFileOpenType::Write) {
    mFs.emplace(path, base::File::Mode::kReplace);
    return;
  }
  if (!base::FileExists(path)) base::Fail("There is no record file {}", path);
  mFs.emplace(path, base::File::Mode::kRead);
  ReadHeader();
  if (FileMD5) HeroId = HeroIdOf(path);
}

int RecordFile::HeroIdOf(std::string_view path) {
  const std::size_t underscore = path.rfind('_');
  const std::size_t dot = path.rfind('.');
  // "a_12.wqdm" gives 12. Without an underscore rfind returns npos, the largest value, so this
  // test catches that case too.
  if (dot == path.npos || underscore >= dot) return kDefaultHeroId;
  return base::ParseInt32(path.substr(underscore + 1, dot - underscore - 1))
      .value_or(kDefaultHeroId);
}

// Needs an open file. After closing, size() is 0, so the base class finds nothing to ask for.
base::Bytes RecordFile::ReadAt(std::uint64_t offset, std::size_t count) const {
  base::Bytes bytes(count);
  mFs->ReadAt(offset, bytes);
  return bytes;
}

std::optional<base::Bytes> RecordFile::GetEnterData() {
  if (mOpenType == RecordFileOpenType::Write) return std::nullopt;
  return BaseRecordFile::GetEnterData();
}

FrameInfoData RecordFile::GetNextFrameInfo() {
  if (mReadEnd || mOpenType == RecordFileOpenType::Write) return {};
  FrameInfoData frame;
  const Outcome outcome = ReadFrame(frame);
  // A local file is not awaited like a stream, so a partial frame ends it for good. A wrong id
  // does not: the enter data can still be read, and then the frames.
  mReadEnd = outcome == Outcome::kPartial || outcome == Outcome::kEnd;
  return mReadEnd ? FrameInfoData() : frame;
}

void RecordFile::WriteMsgToFile(std::string_view md5, int frameCount) {
  base::Bytes header;
  base::ByteWriter writer(header);
  writer.WriteSized(base::AsBytes(md5));
  writer.Write<std::int32_t>(frameCount);
  WriteToFile(header);
}

void RecordFile::WriteToFile(base::ByteView memory) {
  if (mOpenType != RecordFileOpenType::Write || !mFs)
    base::Fail("The record is not open for writing");
  mFs->WriteAt(mCurPos, memory);
  // Moves only after a write that did not throw, so that the next block follows directly.
  mCurPos += memory.size();
}

}  // namespace client
