/*
 * Feeds the same arbitrary bytes to the local and the streamed record reader and fails when the
 * bodies they yield differ. A third stream, read out of order, has its results ignored.
 */
#include "base/error.h"
#include "network/records/net_record_file.h"
#include "network/records/record_file.h"
#include "record_bytes.h"
#include "support/fuzz/fuzz.h"
#include "support/temp_folder.h"

namespace {

using namespace client;

std::vector<base::Bytes> ReadBodies(BaseRecordFile& file) {
  std::vector<base::Bytes> bodies;
  for (auto body = file.GetEnterData(); body; body = file.GetNextFrameInfo().MsgBody) {
    bodies.push_back(*body);
  }
  return bodies;
}

base::Bytes Chunk(std::uint32_t end_flag, base::ByteView bytes) {
  return base::ToBytes(test::Words({end_flag}) + std::string(base::AsText(bytes)));
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  return {base::ToBytes(test::RecordStart(4) + test::Record(101003, "one") +
                        test::Record(101004, "") + test::Record(101003, std::string(60, 'x')))};
}

// The same bytes go to the local reader and, in two chunks, to the streamed one.
void fuzz::Run(base::ByteView input) {
  static const test::TempFolder folder;
  RecordFile local(folder.Write("fuzz.wqdm", base::AsText(input)), RecordFileOpenType::Read);

  // The remainder runs from 0 to the input's size, so either chunk may be empty, and an empty
  // input divides by 1. The same input is cut at the same place each time.
  const std::size_t cut = base::Crc32c(input) % (input.size() + 1);
  NetRecordFile streamed(Chunk(0, input.first(cut)));
  streamed.AppendData(Chunk(1, input.subspan(cut)));
  if (ReadBodies(local) != ReadBodies(streamed)) base::Fail("The two readers disagree");

  // No end flag is put in front, so the input's own first bytes stand in its place.
  NetRecordFile raw(input.first(cut));
  raw.GetNextFrameInfo();
  raw.AppendData(input);
  ReadBodies(raw);
}
