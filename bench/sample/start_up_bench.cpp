#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include <fmt/core.h>
#include <unistd.h>

#include "base/error.h"
#include "support/bench.h"
#include "support/sample/sample.h"

namespace {

constexpr char kPeer[] = "love";

/// Where PATH finds the program, if anywhere.
std::optional<std::string> FindProgram(const std::string& name) {
  const char* const path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string program = (std::filesystem::path(folder) / name).string();
    if (!folder.empty() && access(program.c_str(), X_OK) == 0) return program;
  }
  return std::nullopt;
}

/// The frame of a second start in which the login screen is first drawn: the fewest frames after
/// which a start has printed that it opened. None when it does not within kMostFrames.
std::optional<int> LoginFrame(const test::TempFolder& data) {
  constexpr int kMostFrames = 60;
  for (int frames = 1; frames <= kMostFrames; ++frames) {
    const auto client =
        test::StartSampleClient(data, "1280x720", {}, {"--frames", std::to_string(frames)});
    if (client->AwaitExit() != 0) base::Fail("The client failed: {}", client->log());
    if (client->output().find("\nlogin: ") != std::string::npos ||
        client->output().starts_with("login: ")) {
      return frames;
    }
  }
  return std::nullopt;
}

}  // namespace

// Both sides are timed to their exit. The client is told to quit as its login screen opens, and so
// still draws that screen's first frame.
SK_BENCHMARK(StartUp) {
  const auto server = test::StartSampleServer();
  const test::TempFolder data;
  double client_memory = 0;
  double window_memory = 0;

  const auto start_client = [&] {
    const auto client = test::StartSampleClient(data, "1280x720");
    client->Await("login: ");
    client->Send("quit");
    if (client->AwaitExit() != 0) base::Fail("The client failed: {}", client->log());
    client_memory = client->peak_kibibytes();
  };
  const auto open_window = [&] {
    test::Process window({test::Built("bare-window")});
    if (window.AwaitExit() != 0) base::Fail("The bare window failed: {}", window.log());
    window_memory = window.peak_kibibytes();
  };

  start_client();  // The first start installs and updates.
  const std::optional<int> login_frame = LoginFrame(data);
  const std::string start =
      login_frame ? fmt::format("second start to the login screen, {} frames before its first",
                                *login_frame - 1)
                  : std::string("second start to the login screen, after many frames");
  bench::ReportRatio(fmt::format("{} / a bare window", start), 2, {start_client}, {open_window});
  bench::Report("its peak memory / a bare window's", client_memory / window_memory, 1.6);
}

// A general engine's hello on the same driver and window, so that every run shows ours against it.
SK_BENCHMARK(StartUpOfAPeer) {
  constexpr char kStart[] = "a general engine's hello to its first frame / a bare window";
  constexpr char kMemory[] = "the hello's peak memory / a bare window's";
  const std::optional<std::string> peer = FindProgram(kPeer);
  if (!peer) {
    bench::ReportSkipped(kStart, "skipped: love is not installed (./dev bench installs it)");
    return;
  }
  double peer_memory = 0;
  double window_memory = 0;

  const auto start_peer = [&] {
    test::Process hello({*peer, SKIRMISH_PEER_HELLO}, {"SDL_VIDEODRIVER=offscreen"});
    if (hello.AwaitExit() != 0) base::Fail("The peer failed: {}", hello.log());
    peer_memory = hello.peak_kibibytes();
  };
  const auto open_window = [&] {
    test::Process window({test::Built("bare-window")});
    if (window.AwaitExit() != 0) base::Fail("The bare window failed: {}", window.log());
    window_memory = window.peak_kibibytes();
  };

  bench::ReportReferenceRatio(kStart, {start_peer}, {open_window});
  bench::ReportReference(kMemory, peer_memory / window_memory);
}
