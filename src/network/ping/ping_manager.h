#pragma once

#include <atomic>
#include <cstdint>

#include "script-host/support/singleton.h"

namespace client {

/// Times the pings to the game server, and notices when it falls silent. The scripts do the
/// sending, in `Client.SendPing`, and say when the reply has come.
///
/// Intervals are in seconds of scaled game time, ping times in real milliseconds. It starts paused.
class PingManager : public Singleton<PingManager> {
 public:
  /// From the last ping to the moment that the scripts handled its reply.
  int get_netPing() const { return mLastPingTime; }

  /// The step of each frame: sends a ping when one is due, and calls `Client.PingTimeOut` when the
  /// reply is overdue.
  void UpdatePingServer();

  void SendPing();

  /// The scripts have decoded the reply. Returns the ping time.
  int HandlePing();

  /// The reply's bytes have arrived. Any thread may call this.
  void RecPing();

  /// Starts over, unpaused. A time-out of 0 keeps the present one.
  void ClearPing(float disconnectMaxTime);

  void PausePing(bool pause) { IsPause = pause; }

  SK_HOST_SECTION;

  /// From the last ping to the arrival of its reply, which leaves out the wait for the next frame.
  int arrival_ping() const { return mLastRecPingTime; }

 private:
  static constexpr float sendPingInterval = 2.5f;

  int PingTime(int other_pings) const;

  bool IsPause = true;
  float DisconnectMaxTime = 5;
  float mTimeCount = 0;                  // Since the last ping.
  float mTimeCountDisconnectDetect = 0;  // Since the last ping or reply.
  int mLastPingTime = 0;

  // Shared with the sockets' threads.
  std::atomic<int> mLastRecPingTime = 0;
  std::atomic<std::int64_t> mPingStartTick = 0;
  std::atomic<int> mHasSend = 0;  // Pings that are not answered yet.
};

}  // namespace client
