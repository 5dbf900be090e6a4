/*
 * Drives the battle scene from the engine's callbacks: Start fetches the client and enters the
 * battle, and later frames and fixed steps go on to its scene manager. The statistics label is
 * apart from this, and is refreshed when DrawFPSInfo is called.
 */
#include "network/battle/game_control.h"

#include "base/log.h"
#include "network/battle/game_client.h"
#include "network/ping/net_counter.h"
#include "network/ping/ping_manager.h"
#include "platform/engine/scene/time.h"

namespace client {
namespace {

constexpr float kDefaultFrameSeconds = 0.1f;
constexpr float kLabelZ = -22;
constexpr int kSlowPing = 100;
constexpr int kBadPing = 150;

/// Yellow when slow and red when bad, in the label's mark-up.
std::string FormatPing(int ping) {
  // 99 stays plain, 100 to 149 is yellow, and 150 or more is red.
  if (ping < kSlowPing) return fmt::format("Ping:{}", ping);
  return fmt::format("[{}]Ping:{}[-]", ping < kBadPing ? "e5c200" : "e03434", ping);
}

}  // namespace

void GameControl::SetFrameDur(float FrameDur) {
  if (FrameDur > 0) {
    OneFrame = FrameDur;
    OrvanEngine::Time::set_fixedDeltaTime(FrameDur);
  } else {
    OneFrame = kDefaultFrameSeconds;
    base::LogError("FrameDur is 0.");
  }
}

void GameControl::Start() {
  // Update and FixedUpdate use client_ without a test, so this must have run before them.
  client_ = GameClient::get_Instance();
  client_->EnterBattleScene();
}

void GameControl::Update() { client_->scene_manager_->RenderUpdate(); }
void GameControl::FixedUpdate() { client_->scene_manager_->FixedUpdate(); }

void GameControl::DrawFPSInfo() {
  if (!IsShowFPS) return;
  // Both pings are stored before the text is made, because FormatStatistics reads them from the
  // fields.
  lastPing = PingManager::Instance().get_netPing();
  lastRecPing = PingManager::Instance().arrival_ping();
  const std::string text = FormatStatistics();
  if (coreInfoLbl) {
    label_service.set_text(*coreInfoLbl, text);
  } else if (label_service.make) {
    // This call only makes the label; the text is set from the next call on.
    coreInfoLbl = label_service.make("Scene/fpsLbl", kLabelZ);
  }
}

std::string GameControl::FormatStatistics() const {
  const NetCounter::Rates rates = NetCounter::GetNetRate();
  return fmt::format("FPS:{}{}RPing:{} Send:{:.2f} Rec:{:.2f}", GameClient::Instance().RenderFps,
                     FormatPing(lastPing), lastRecPing, rates.send, rates.receive);
}

}  // namespace client
