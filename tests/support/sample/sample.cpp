/*
 * Starts the sample server and client as child processes that meet on a loopback address derived
 * from our process id. Both must therefore be started by the same test process.
 */
#include "support/sample/sample.h"

#include <fmt/core.h>
#include <unistd.h>

namespace test {
namespace {

std::string OwnAddress() {
  const int id = getpid();
  return fmt::format("127.{}.{}.{}", 1 + id / 65536, id / 256 % 256, id % 256);
}

}  // namespace

std::string Built(std::string_view path) { return SKIRMISH_BUILD + std::string(path); }

std::unique_ptr<Process> StartSampleServer(int download_seconds, std::string updates) {
  if (updates.empty()) updates = Built("sample/updates");
  auto server = std::make_unique<Process>(
      Process::Words{Built("sample-server"), updates, "--address", OwnAddress(),
                     "--download-seconds", std::to_string(download_seconds)});
  // Throws if the server ends or stays silent too long, so a caller gets only a server that has
  // reported.
  server->Await("listening");
  return server;
}

std::unique_ptr<Process> StartSampleClient(const TempFolder& data, const std::string& size,
                                           const std::string& program,
                                           const Process::Words& options) {
  Process::Words command{program.empty() ? Built("skirmish") : program,
                         "--package",
                         Built("sample/package"),
                         "--data",
                         data.path(),
                         "--headless",
                         "--size",
                         size,
                         "--input",
                         "-"};
  command.insert(command.end(), options.begin(), options.end());
  return std::make_unique<Process>(command, Process::Words{"SKIRMISH_SAMPLE_HOST=" + OwnAddress()});
}

}  // namespace test
