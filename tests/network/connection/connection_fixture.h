#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "network/connection/network_ctrl.h"
#include "network/framing/net_stream_reader.h"
#include "network/framing/net_stream_writer.h"
#include "support/log_capture.h"
#include "support/wait.h"

namespace client::VYN_NET_LIB {

/// Stands where the scripts and the clocks do, and notes in order what a connection tells them.
class ConnectionTest : public testing::Test, public ConnectionHost {
 protected:
  void Equip(NetworkCtrl& connection) {
    connection.set_MsgWriter(std::make_unique<CNetStreamWriter>());
    connection.set_MsgReader(
        std::make_unique<CNetStreamReader>([this](int id, base::ByteView body) {
          in_handler(id);
          heard.push_back(fmt::format("{}:{}", id, base::AsText(body)));
        }));
  }

  /// Updates the connection until it has told that many things, and hands them over.
  std::vector<std::string> Hear(NetworkCtrl& connection, std::size_t count) {
    EXPECT_TRUE(test::WaitUntil([&] {
      connection.Update();
      return heard.size() >= count;
    }));
    return std::exchange(heard, {});
  }

  static std::string Report(std::string_view name, int state, int port) {
    return fmt::format("{} {} 127.0.0.1:{}", name, state, port);
  }

  void ListenNetwork(const std::string& name, EClientNetWorkState state, const std::string& ip,
                     int port) override {
    heard.push_back(fmt::format("{} {} {}:{}", name, static_cast<int>(state), ip, port));
    in_report();
  }
  void RecPing() override { ++pings; }
  float DeltaTime() const override { return delta_time; }
  int FrameCount() const override { return frame_count; }
  std::uint32_t IClock() const override {
    if (std::this_thread::get_id() != main_thread_) ++stamps;
    return clock;
  }

  test::LogCapture log;
  std::vector<std::string> heard;
  std::function<void(int id)> in_handler = [](int) {};
  std::function<void()> in_report = [] {};
  std::atomic<int> pings = 0;
  float delta_time = 0;
  int frame_count = 0;
  std::atomic<std::uint32_t> clock = 1'000'000;
  mutable std::atomic<int> stamps = 0;  ///< How often a socket's thread has asked for the time.

 private:
  const std::thread::id main_thread_ = std::this_thread::get_id();
};

}  // namespace client::VYN_NET_LIB
