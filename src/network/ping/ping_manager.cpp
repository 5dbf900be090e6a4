/*
 * Drives the ping cycle from the frame step: one timer decides when to send, a second one when the
 * server counts as silent. Sending and handling a reply both restart the second timer, and the
 * count of open pings links them with RecPing, which runs on other threads.
 */
#include "network/ping/ping_manager.h"

#include <cmath>

#include "base/number.h"
#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/time.h"
#include "script-host/vm/lua_instance.h"

namespace client {
namespace {

std::int64_t TickCount() { return std::llround(OrvanEngine::Clock::Now() * 1000); }

}  // namespace

void PingManager::UpdatePingServer() {
  if (IsPause) return;
  const float elapsed = OrvanEngine::Time::get_deltaTime();

  mTimeCount += elapsed;
  // An open ping holds back the next one, so a silent server is not pinged again before the
  // time-out.
  if (mHasSend < 1 && mTimeCount >= sendPingInterval) SendPing();

  mTimeCountDisconnectDetect += elapsed;
  if (mTimeCountDisconnectDetect > DisconnectMaxTime) {
    LuaInstance::instance().client_table_ref.CallStatic("PingTimeOut", mTimeCountDisconnectDetect);
    // Writes the lost ping off, since the count would otherwise block sending for good. The 0
    // keeps the time-out as it is.
    ClearPing(0);
  }
}

// The ping counts as sent before the scripts send it, since the reply can overtake their return.
void PingManager::SendPing() {
  mTimeCount = 0;
  mTimeCountDisconnectDetect = 0;
  mPingStartTick = TickCount();
  ++mHasSend;
  LuaInstance::instance().client_table_ref.CallStatic("SendPing", arrival_ping());
}

int PingManager::HandlePing() {
  if (mHasSend > 0) --mHasSend;  // A time-out may have written this ping off already.
  mTimeCountDisconnectDetect = 0;
  mLastPingTime = PingTime(mHasSend);
  return mLastPingTime;
}

// The reply has not been handled yet, so the count still includes its own ping. HandlePing lowers
// the count first and needs no subtraction.
void PingManager::RecPing() { mLastRecPingTime = PingTime(mHasSend - 1); }

void PingManager::ClearPing(float disconnectMaxTime) {
  mHasSend = 0;
  mTimeCount = 0;
  mTimeCountDisconnectDetect = 0;
  mLastPingTime = 0;
  mLastRecPingTime = 0;
  if (disconnectMaxTime != 0) DisconnectMaxTime = disconnectMaxTime;
  IsPause = false;
}

int PingManager::PingTime(int other_pings) const {
  const auto since_ping = static_cast<double>(TickCount() - mPingStartTick);
  return base::Truncate(since_ping + base::Truncate(sendPingInterval * other_pings));
}

}  // namespace client
