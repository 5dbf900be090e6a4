#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "base/ref.h"
#include "platform/android/java_bridge.h"

namespace client {

/// Sends usage events to the host application's tracker, and keeps a trail of the last buttons.
/// A failure on the Java side reaches the caller.
class QVTrack final : public HostObject {
 public:
  using Text = const std::string&;

  /// Of the trail and of the held events. A full queue drops its oldest.
  static constexpr int QUEUESIZE = 50;

  static Ref<QVTrack> SharedInstance();

  void PushTrackEvent(Text eventName, Text eventValue) const;

  void RecordTrack(Text eventId) { Append(mRecordTrackQueue, eventId); }
  /// Oldest first, each id followed by a comma.
  std::string GetRecordTrack() const;

  /// Also records the id in the trail.
  void PushButtonEvent(Text eventId, Text groupName);

  /// Holds an id until a loading event of a known player is sent.
  void PushTempQueue(Text eventId) { Append(mTempQueue, eventId); }

  /// True once for each player and id on this device.
  bool IsFirstTrack(Text playerName, Text eventId) const;

  /// Without a player the id is held. With one it is sent the first time only, after those held.
  void PushLoadingEvent(const std::optional<std::string>& playerName, Text eventId);

  /// Variety 1 is listening to others, any other the microphone.
  void PushMicEvent(int gameMode, int gameState, int variety, bool state);

  void TrackLoginSuccess(Text passportId, Text passportName);
  void TrackCreateRole(Text serverId, Text serverName, Text roleId, Text roleName);
  void TrackEnterGame(Text serverId, Text serverName, Text roleId, Text roleName,
                      Text roleLevel) const;
  void TrackRoleUpgrade(Text roleLevel) const;
  void TrackLogout(Text exper);
  void TrackCustomEvent(Text json) const;
  void TrackPassEnter(Text entertime, Text passId, Text classstr) const;
  void TrackPassResult(Text entertime, Text resulttime, Text passId, Text classstr) const;

 private:
  using Members = std::initializer_list<std::pair<std::string_view, std::string_view>>;

  QVTrack() = default;

  static void Append(std::deque<std::string>& queue, Text id);
  void Send(Text event, Members members) const;

  const OrvanEngine::JavaClass mAndroidObj{"com.qvwqdm.TrackInstance"};
  std::deque<std::string> mRecordTrackQueue;
  std::deque<std::string> mTempQueue;
};

}  // namespace client
