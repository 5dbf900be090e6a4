/*
 * Samples the application's Android traffic counters and divides their growth by the game time
 * since the previous sample. Calls that come sooner get the stored rate.
 */
#include "network/ping/net_counter.h"

#include "platform/engine/scene/time.h"
#include "resources/device/android_call.h"

namespace client {

std::int64_t NetCounter::GetSendBytes() { return AndroidCall::GetAppSendBytes(); }
std::int64_t NetCounter::GetReciveBytes() { return AndroidCall::GetAppReciveBytes(); }

NetCounter::Rates NetCounter::GetNetRate() {
  constexpr float kBytesPerKib = 1024;
  const float now = OrvanEngine::Time::get_time();
  const float seconds = now - lastTime;
  // Without this, a clock that went back would freeze the rate until it had passed the old sample
  // again.
  if (seconds < 0) lastTime = now;
  if (seconds < 1) return netRate;

  const std::int64_t sent = GetSendBytes();
  const std::int64_t received = GetReciveBytes();
  // 20480 more bytes over 2 seconds give 10 KiB a second.
  netRate = {.send = (sent - lastSendBytes) / seconds / kBytesPerKib,
             .receive = (received - lastRecBytes) / seconds / kBytesPerKib};
  lastSendBytes = sent;
  lastRecBytes = received;
  lastTime = now;
  return netRate;
}

}  // namespace client
