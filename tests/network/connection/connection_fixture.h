#pragma once

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <unistd.h>

#include "network/connection/network_ctrl.h"
#include "network/framing/net_stream_reader.h"
#include "network/framing/net_stream_writer.h"
#include "support/log_capture.h"
#include "support/wait.h"

namespace client::VYN_NET_LIB {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitized = true;  // Their allocators hold on to freed memory.
#else
inline constexpr bool kSanitized = false;
#endif

/// What the heap may hold beyond a connection's backlog: the reader's copies, and the allocator's
/// own rounding and spare blocks.
inline constexpr std::size_t kHeapSlack = 8 << 20;

/// Far longer than a frame that keeps to the dispatch budget, far shorter than one that does not.
inline constexpr std::chrono::milliseconds kSlowestFrame{100};

/// Bytes of this process in memory now.
inline std::size_t ResidentSize() {
  std::size_t total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

/// Keeps the thread busy, as a heavy script handler would.
inline void Spin(std::chrono::microseconds time) {
  const auto until = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < until) {
  }
}

/// The longest of the frames that it timed.
struct FramePace {
  template <class Frame>
  void Time(Frame&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
  }

  std::chrono::steady_clock::duration slowest{};
};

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
