/*
 * Listens to both battle connections while a recording runs and appends each fitting message to
 * one buffer, in the layout that BaseRecordFile reads back. StartRecord hooks Feed into the
 * events, StopRecord unhooks it and drops the buffer, and SaveToFile writes the buffer before it
 * stops.
 */
#include "network/records/game_recorder.h"

#include "base/log.h"
#include "network/connection/lua_network.h"
#include "network/connection/net_work_global.h"
#include "network/records/record_file.h"

namespace client {
namespace {

using VYN_NET_LIB::CNetStreamReader;

/// The events of the two battle connections, if the scripts have published the network.
void ForEachBattleEvent(base::FunctionRef<void(Event<int, base::ByteView>&)> visit) {
  CNetWorkGlobal* const net = LuaNetwork::Net.get();
  if (!net) return;
  visit(dynamic_cast<CNetStreamReader&>(*net->BattleNetCtrl.get_MsgReader()).HandleMessge);
  visit(dynamic_cast<CNetStreamReader&>(*net->BattleUdpNetCtrl.get_MsgReader()).KHandleMessage);
}

}  // namespace

void GameRecorder::StartRecord(const std::string& md5) {
  if (!Enable || mIsRecorderRunning) return;
  // Without a published network nothing is hooked, but the recording still starts, and the scripts
  // can feed it.
  ForEachBattleEvent([this](auto& event) { event.Add({this, &GameRecorder::Feed}); });
  mIsRecorderRunning = true;
  curMD5 = md5;
  frameCount = 0;
}

void GameRecorder::StopRecord() {
  if (!mIsRecorderRunning) return;
  ForEachBattleEvent([this](auto& event) { event.Remove({this, &GameRecorder::Feed}); });
  mIsRecorderRunning = false;
  // StartRecord does not clear the buffer, so leftovers would end up at the front of the next
  // recording.
  mRecordMem = base::Bytes();
  base::LogMessage("停止录制");
}

bool GameRecorder::SaveToFile(const std::optional<std::string>& path) {
  mRecordFileSavePath = path.value_or("");
  if (!path || !mIsRecorderRunning) return false;
  try {
    RecordFile file(mRecordFileSavePath, RecordFileOpenType::Write);
    // The header comes first, as readers expect it at offset 0. Its count covers the enter message
    // too.
    file.WriteMsgToFile(curMD5, frameCount);
    file.WriteToFile(mRecordMem);
  } catch (const base::Error& error) {
    base::LogError("{}", error.what());
    return false;
  }
  StopRecord();
  return true;
}

void GameRecorder::Feed(int msgId, base::ByteView body) {
  // Messages before the start or of other kinds must not get in, since a reader stops at an id it
  // does not expect.
  if (!mIsRecorderRunning || !(msgId == kEnterBattleId || IsFrameId(msgId))) return;
  base::ByteWriter writer(mRecordMem);
  writer.Write<std::int32_t>(msgId);
  writer.WriteSized(body);
  ++frameCount;
}

}  // namespace client
