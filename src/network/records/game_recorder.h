#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"
#include "script-host/support/singleton.h"

namespace client {

/// Collects a battle's enter message and frame messages in memory, from both battle connections and
/// from the scripts, until they are saved as a record file or dropped.
class GameRecorder : public Singleton<GameRecorder> {
 public:
  bool Enable = false;

  /// Does nothing unless enabled, or while a recording runs. `md5` identifies the record.
  void StartRecord(const std::string& md5);

  /// Drops the recording.
  void StopRecord();

  /// Writes the recording and stops it. False when there is none, or when the file cannot be
  /// written; the recording then goes on.
  bool SaveToFile(const std::optional<std::string>& path);

  SK_HOST_SECTION;

  /// Messages that do not belong in a record are ignored.
  void Feed(int msgId, base::ByteView body);

  /// The same for a battle without a server.
  void FeedSingleModeData(int msgId, base::ByteView bytes) { Feed(msgId, bytes); }

 private:
  bool mIsRecorderRunning = false;
  std::string mRecordFileSavePath;
  base::Bytes mRecordMem;
  std::string curMD5;
  int frameCount = 0;
};

}  // namespace client
