/*
 * Checks the recording of battles and their playback from local files and from streamed chunks,
 * mostly through the Lua functions that scripts call. The playback tests build a record's bytes,
 * open them through the fixture and compare the text that the Lua helpers Enter and Next make of
 * each result. The open file, its md5 and the next chunk live in Lua globals, so a file must be
 * opened before it is read, and a chunk set before a script appends it.
 */
#include <thread>

#include "../scripted_network_test.h"
#include "base/file.h"
#include "base/file_info.h"
#include "network/records/game_recorder.h"
#include "network/records/lua_record_file.h"
#include "network/records/record_file.h"
#include "record_bytes.h"
#include "resources/http/stream.h"
#include "support/temp_folder.h"

namespace client {
namespace {

using test::Record;
using test::RecordStart;
using test::ServerFrame;
using test::Words;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kEndLine[] = "已经到达录像文件末尾，结束播放。";
constexpr char kOrderLine[] = "先获取EnterData进入数据，才能获取FrameInfo帧数据。";

class RecordsTest : public ScriptedNetworkTest {
 protected:
  // A result without an address shows as "none" and its length, because .. binds tighter than or;
  // the end of a record thus reads "-1 none0". Each request for more streamed data leaves the note
  // "more".
  RecordsTest() {
    LuaRecordFile::RegisterToLua(vm.lua());
    LuaRecordReader::RegisterToLua(vm.lua());
    vm.Publish<Stream, base::IO::FileInfo>();
    vm.SetGlobal("folder", folder.path());
    vm.Run(R"lua(
      Client.NetReplaySizeWaring = Noter("more")
      local function Text(address, length)
        return address and Buffer.Copy(address, length):ToString() or "none" .. length
      end
      function Enter() return Text(LuaRecordFile.GetEnterData(file)) end
      function Next()
        local id, address, length = LuaRecordFile.GetNextFrameInfo(file)
        return id .. " " .. Text(address, length)
      end
    )lua");
  }
  // The recorder is shared by the whole process, so it is dropped here lest one test's Enable or
  // running record reach the next.
  ~RecordsTest() override { GameRecorder::ForgetInstance(); }

  void OpenLocal(std::string_view content) {
    folder.Write("a.wqdm", content);
    vm.Run("file, md5 = LuaRecordFile.GetRecordFile(folder .. 'a.wqdm')");
  }

  // The flag word goes ahead of the record's bytes; 1 marks the last chunk, after which no more
  // data is asked for.
  void SetChunk(std::uint32_t end_flag, const std::string& bytes) {
    vm.SetGlobal("chunk", MakeRef<Stream>(base::ToBytes(Words({end_flag}) + bytes)));
  }
  void OpenStreamed(const std::string& bytes) {
    SetChunk(0, bytes);
    vm.Run("file, md5 = LuaRecordFile.GetNetRecordFile(chunk, nil)");
  }
  void Append(const std::string& bytes, std::uint32_t end_flag = 0) {
    SetChunk(end_flag, bytes);
    vm.Run("LuaRecordFile.AppendNetStreamData(file, chunk)");
  }

  test::TempFolder folder;
};

TEST_F(RecordsTest, ABattleIsRecordedFromTheConnectionAndTheScriptsAndPlayedBack) {
  GameRecorder& recorder = GameRecorder::Instance();
  // Without Enable this starts nothing, so there is nothing to save. The second start below, made
  // while a record runs, leaves the header "md5" as it was.
  recorder.StartRecord("not enabled");
  EXPECT_FALSE(recorder.SaveToFile(folder / "a.wqdm"));

  recorder.Enable = true;
  recorder.StartRecord("md5");
  recorder.StartRecord("running already");
  Connect("Battle");
  server.Write(ServerFrame(103011, "enter") + ServerFrame(104003) + ServerFrame(101003));
  Await("#notes == 3");
  vm.Run(R"lua(
    LuaRecordReader.WriteData(Buffer.New("scripted"), 6, 101004)
    LuaRecordReader.WriteData(Buffer.New("too short"), 10, 101004)
    LuaRecordReader.WriteData(5, 1, 101004)
  )lua");
  // A save that fails keeps the record, so the next one can still succeed; a save that succeeds
  // ends it, and a further one is refused.
  EXPECT_FALSE(recorder.SaveToFile(folder / "missing/a.wqdm"));
  EXPECT_THAT(log.TakeErrors(), SizeIs(2));
  ASSERT_TRUE(recorder.SaveToFile(folder / "a.wqdm"));
  EXPECT_FALSE(recorder.SaveToFile(folder / "a.wqdm"));

  const std::string saved = base::ReadTextFile(folder / "a.wqdm").value();
  // The count of 3 includes the enter data. Message 104003 is not recorded, nor are the two bad
  // writes: "too short" has 9 bytes where 10 are claimed, and 5 is no address.
  EXPECT_EQ(saved, RecordStart(3) + Record(101003, "") + Record(101004, "script"));
  OpenLocal(saved);
  EXPECT_EQ(vm.Show("md5, LuaRecordFile.GetFrameCount(file), Enter(), Next(), Next(), Next()"),
            "md5,3,enter,101003 ,101004 script,-1 none0");
}

TEST_F(RecordsTest, ADamagedLocalRecordEndsWithOneMessage) {
  // The first three fail in the header, the others in the first frame. Read as a signed number,
  // the last length is -8, which would lead from the body back over the id and length to the
  // frame's own start.
  const std::string kContents[] = {"",
                                   Words({0x7FFF'FFFF, 0}),
                                   Words({0xFFFF'FFFF, 0}),
                                   RecordStart(2) + "id",
                                   RecordStart(2) + Words({101003}),
                                   RecordStart(2) + Words({101003, 5}) + "four",
                                   RecordStart(2) + Words({101003, 0xFFFF'FFF8})};
  for (const std::string& content : kContents) {
    OpenLocal(content);
    if (vm.Eval<bool>("md5")) vm.Run("Enter()");
    // Two calls past the end must still log the message only once.
    EXPECT_EQ(vm.Show("Next(), Next()"), "-1 none0,-1 none0");
    EXPECT_THAT(log.TakeMessages(), ElementsAre(kEndLine));
  }
}

TEST_F(RecordsTest, RecordsOutOfOrderAndMissingFilesAreLogged) {
  // The enter data's id is refused when it comes again as a frame; below, a frame's id is refused
  // where the enter data belongs.
  OpenLocal(RecordStart(2) + Record(103011, "again"));
  EXPECT_EQ(vm.Show("Enter(), Next()"), "enter,-1 none0");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("103011", kOrderLine));

  OpenLocal(test::Sized("md5") + Words({1}) + Record(101003, "frame"));
  EXPECT_EQ(vm.Show("Enter()"), "none0");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("录像文件格式错误，检查录制过程是否正确。"));

  // The path is that of the folder itself, so no file opens, and the readers must accept the nil
  // that results.
  vm.Run("file = LuaRecordFile.GetRecordFile(folder)");
  EXPECT_EQ(vm.Show("file, Enter(), Next(), LuaRecordFile.GetFileMD5('missing')"),
            "nil,none0,-1 none0,nil");
  EXPECT_THAT(log.TakeErrors(), SizeIs(2));
}

TEST_F(RecordsTest, ClosingTakesTheLastBodyBack) {
  OpenLocal(RecordStart(2) + Record(101003, "frame"));
  // The copy works while the file is open. After Close the same address must be refused, not read.
  vm.Run("address, length = LuaRecordFile.GetEnterData(file)  Buffer.Copy(address, length)");
  vm.Run("LuaRecordFile.Close(file)");
  EXPECT_NE(vm.ErrorOf("Buffer.Copy(address, length)"), "");
  EXPECT_EQ(vm.Show("Next()"), "-1 none0");
}

TEST_F(RecordsTest, ListsAFoldersRecordsNewestFirst) {
  // The entries are written oldest first. The text file, the folder whose name ends like a
  // record's and the file inside it must all stay out of the list.
  for (const char* name : {"b.wqdm", "c.wqdm", "other.txt", "folder.wqdm/inner.wqdm", "a.wqdm"}) {
    folder.Write(name, "");
    std::this_thread::sleep_for(std::chrono::milliseconds(15));  // A tick of the file system.
  }
  vm.Run("for _, f in ipairs(LuaRecordFile.GetAllFileInDir(folder)) do Note(f:get_Name()) end");
  EXPECT_THAT(TakeNotes(), ElementsAre("a.wqdm", "c.wqdm", "b.wqdm"));
  EXPECT_EQ(vm.Show("LuaRecordFile.GetFileCountInDir(folder), #LuaRecordFile.GetAllFileInDir('')"),
            "3,0");
}

TEST(RecordFile, TheHeroIdIsInTheName) {
  // The number is taken between the last underscore and the extension; a name without such a
  // number gives 1. The underscore and dot in the folder's name must not count.
  EXPECT_EQ(RecordFile::HeroIdOf("a_b.c/replay_1005.wqdm"), 1005);
  for (const char* path : {"replay.wqdm", "replay_x.wqdm", "replay_7", "a.b_7", "_.", ""}) {
    EXPECT_EQ(RecordFile::HeroIdOf(path), 1) << path;
  }
}

TEST_F(RecordsTest, AStreamedRecordAsksOncePerChunkWhenItRunsLow) {
  // Each frame takes 5008 bytes, 8 of them for its id and length.
  const std::string frame = Record(101003, std::string(5000, 'x'));
  OpenStreamed(RecordStart(9) + frame);
  vm.Run("Enter()");
  EXPECT_THAT(TakeNotes(), ElementsAre("more"));

  // Four frames now wait, 20032 bytes. Two reads leave 10016 and ask for nothing; the next two use
  // up the rest and ask once, not twice.
  Append(frame + frame + frame);
  vm.Run("Next() Next()");
  EXPECT_THAT(TakeNotes(), IsEmpty());
  vm.Run("Next() Next()");
  EXPECT_THAT(TakeNotes(), ElementsAre("more"));

  // The last frame claims 9 bytes and has none, so it gives its id without a body, and then the
  // record ends.
  Append(Record(101004, "last") + Words({101003, 9}), 1);
  EXPECT_EQ(vm.Show("Next(), Next(), Next()"), "101004 last,101003 none0,-1 none0");
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(RecordsTest, AStreamedRecordMayBeCutAnywhere) {
  const std::string whole = RecordStart(2) + Record(101003, "frame");
  // This is 24: 7 bytes of md5, 4 of count and 13 of enter data. From a cut at 28 on, the frame's
  // id is there and is given without a body.
  const std::size_t frame_start = RecordStart(2).size();
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    OpenStreamed(whole.substr(0, cut));
    EXPECT_EQ(vm.Show("Enter()"), cut < frame_start ? "none0" : "enter");
    if (cut >= frame_start) {
      EXPECT_EQ(vm.Show("Next()"), cut < frame_start + 4 ? "-1 none0" : "101003 none0");
    }
    // A read that fell short must not have moved on, so the same frame now comes whole.
    Append(whole.substr(cut));
    if (cut < frame_start) vm.Run("assert(Enter() == 'enter')");
    EXPECT_EQ(vm.Show("Next(), LuaRecordFile.GetFrameCount(file)"), "101003 frame,2") << cut;
  }
}

TEST_F(RecordsTest, AFrameLargerThanTheMarginIsAskedForAndMayBeSuppliedInTheAsking) {
  const std::string large = Record(101003, std::string(40'000, 'x'));
  // The 20000 bytes at hand are no reason to ask after Enter, but the frame needs 40008, so Next
  // has to ask.
  OpenStreamed(RecordStart(2) + large.substr(0, 20'000));
  SetChunk(0, large.substr(20'000));
  // The first handler appends the rest while Next is still running, which then returns the whole
  // frame: 7 characters of id and space, and 40000 of body. The second closes the file from inside
  // the call, and Next must then report the end.
  vm.Run(R"lua(
    Enter()
    function Client.NetReplaySizeWaring() LuaRecordFile.AppendNetStreamData(file, chunk) end
    assert(#Next() == 40007)
    function Client.NetReplaySizeWaring() Note("more") LuaRecordFile.Close(file) end
  )lua");
  EXPECT_EQ(vm.Show("Next()"), "-1 none0");
  EXPECT_THAT(TakeNotes(), ElementsAre("more"));
}

}  // namespace
}  // namespace client
