/*
 * Gives scripts access to battle records, whether opened from a path or built from a stream's
 * chunks. Both kinds are pushed as a BaseRecordFile, so the reading functions serve either. Bodies
 * go out as raw addresses into one buffer that all records share, so lending a body or closing any
 * record ends the previous loan. The stack functions return the number of values they pushed.
 */
#include "network/records/lua_record_file.h"

#include <algorithm>

#include "base/error.h"
#include "base/file_info.h"
#include "base/immortal.h"
#include "network/connection/script_bytes.h"
#include "network/records/game_recorder.h"
#include "network/records/net_record_file.h"
#include "network/records/record_file.h"
#include "resources/http/stream.h"
#include "script-host/vm/lua_class.h"
#include "script-host/vm/lua_wrapper.h"

namespace client {
namespace {

using base::IO::FileInfo;

constexpr std::string_view kExtension = ".wqdm";

/// The body that the scripts were handed last.
class LentBody {
 public:
  /// Pushes its address and its length, or nil and 0.
  void Lend(LuaState lua, std::optional<base::Bytes> body) {
    // The old pin has to go before its bytes are replaced, and the new one is made only once the
    // bytes are in place.
    Recall();
    if (body) {
      bytes_ = std::move(*body);
      pin_.emplace(bytes_);
    }
    // Without a body, Recall has left the pin empty and the size 0, which gives the nil and the 0.
    lua.Push(pin_);
    lua.PushInteger(static_cast<int>(bytes_.size()));
  }

  void Recall() {
    pin_.reset();
    bytes_.clear();
  }

 private:
  base::Bytes bytes_;
  std::optional<PinnedBytes> pin_;
};

/// Scripts that only hand a record back to this library need not have published its class.
int PushRecord(LuaState lua, const Ref<BaseRecordFile>& file) {
  // The null test comes first because the type is asked of the object itself.
  if (file && PublishedClasses::Of(lua).Find(file->type())) {
    lua.NewClassUserData(file.get());
  } else {
    lua.NewUserDataWithGC(file.get());
  }
  // The second result is the record's identifying text, which is absent when there is no file or
  // its header could not be read.
  lua.Push(file ? file->FileMD5 : std::nullopt);
  return 2;
}

/// Empty, with an error line, for a file that cannot be opened.
Ref<RecordFile> Open(const std::string& path) {
  try {
    return MakeRef<RecordFile>(path, RecordFileOpenType::Read);
  } catch (const base::Error& error) {
    base::LogError("{}", error.what());
    return nullptr;
  }
}

// A missing or unreadable stream gives no chunk, which differs from an empty one: NetRecordFile
// logs the former and takes the latter as data.
std::optional<base::Bytes> ReadChunk(const Ref<Stream>& stream) {
  if (!stream || !stream->get_CanRead()) return std::nullopt;
  return stream->ToArray();
}

int GetRecordFile(LuaState lua) { return PushRecord(lua, Open(lua.ToString(-1))); }

int GetEnterData(LuaState lua) {
  const auto file = lua.To<Ref<BaseRecordFile>>(1);
  base::Immortal<LentBody>().Lend(lua, file ? file->GetEnterData() : std::nullopt);
  return 2;
}

// Returns id, address and length. An id of -1 with nil means that no frame could be read; a real
// id with nil means that a streamed frame has arrived only in part, and the same call can be made
// again later.
int GetNextFrameInfo(LuaState lua) {
  const auto file = lua.To<Ref<BaseRecordFile>>(1);
  FrameInfoData frame = file ? file->GetNextFrameInfo() : FrameInfoData();
  lua.PushInteger(frame.MsgId);
  base::Immortal<LentBody>().Lend(lua, std::move(frame.MsgBody));
  return 3;
}

void Close(Ref<BaseRecordFile> file) {
  if (file) file->CloseAndSave();
  // Runs even without a file, and also takes back a body that came from another record.
  base::Immortal<LentBody>().Recall();
}

int GetAllFileInDir(LuaState lua) {
  std::vector<Ref<FileInfo>> files = FileInfo::List(lua.ToString(-1), kExtension);
  // Newest first. The stable sort keeps files with equal times in the order in which they were
  // listed.
  std::ranges::stable_sort(files, [](const Ref<FileInfo>& a, const Ref<FileInfo>& b) {
    return a->get_CreationTimeUtc() > b->get_CreationTimeUtc();
  });
  lua.NewTable();
  for (int key = 0; const Ref<FileInfo>& file : files) {
    lua.Push(file);
    // The file just pushed is on top, so the table is at -2. Keys start at 1, as Lua's sequences
    // do.
    lua.RawSetI(-2, ++key);
  }
  return 1;
}

int GetFileCountInDir(const std::string& directory) {
  return static_cast<int>(FileInfo::List(directory, kExtension).size());
}

int GetFrameCount(Ref<BaseRecordFile> file) { return file ? file->FileFrameCount : 0; }

std::optional<std::string> GetFileMD5(const std::string& path) {
  // Opening reads the header, so this costs a file access. The record is released again on return.
  const Ref<RecordFile> file = Open(path);
  return file ? file->FileMD5 : std::nullopt;
}

int GetNetRecordFile(LuaState lua) {
  const auto replay_id = lua.To<std::int64_t>(2);
  // The constructor may already call the scripts for another chunk, at which point they do not
  // have this record yet and its FileNetId is still 0. A missing stream still yields a record,
  // though an empty one.
  const Ref<NetRecordFile> file = MakeRef<NetRecordFile>(ReadChunk(lua.To<Ref<Stream>>(1)));
  file->FileNetId = replay_id;
  return PushRecord(lua, file);
}

void AppendNetStreamData(Ref<NetRecordFile> file, Ref<Stream> stream) {
  // The stream is read even when there is no record to append to.
  if (const auto chunk = ReadChunk(stream); chunk && file) file->AppendData(*chunk);
}

int WriteData(LuaState lua) {
  // The arguments are counted from the top of the stack: data at -3, length at -2, message id at
  // -1. Data without an address, or with a length that does not fit, is dropped silently.
  if (const ScriptBytes body = ScriptBytes::Read(lua, -3, -2); body.has_address && body.fits) {
    GameRecorder::Instance().FeedSingleModeData(lua.ToInteger(-1), body.bytes);
  }
  return 0;
}

}  // namespace

// These names are what scripts call, so renaming one breaks them. GetHeroId works on the path
// alone and opens no file.
void LuaRecordFile::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(lua, "LuaRecordFile",
                            {
                                {"GetRecordFile", Entry<&GetRecordFile>},
                                {"GetEnterData", Entry<&GetEnterData>},
                                {"GetNextFrameInfo", Entry<&GetNextFrameInfo>},
                                {"Close", Entry<&Close>},
                                {"GetAllFileInDir", Entry<&GetAllFileInDir>},
                                {"GetFileCountInDir", EntryFromTop<&GetFileCountInDir>},
                                {"GetFrameCount", Entry<&GetFrameCount>},
                                {"GetFileMD5", EntryFromTop<&GetFileMD5>},
                                {"GetHeroId", EntryFromTop<&RecordFile::HeroIdOf>},
                                {"GetNetRecordFile", Entry<&GetNetRecordFile>},
                                {"AppendNetStreamData", Entry<&AppendNetStreamData>},
                            });
}

void LuaRecordReader::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(lua, "LuaRecordReader", {{"WriteData", Entry<&WriteData>}});
}

}  // namespace client
