/*
 * Both files are read into memory at construction, so a later change on disk is not served. The
 * constructor registers the handlers, binds the port, and starts the listening thread last;
 * requests are answered from the copies that the handlers hold.
 */
#include "server/update_site.h"

#include <httplib.h>

#include "base/error.h"
#include "base/file.h"
#include "server/messages.h"

namespace sample {
namespace {

constexpr std::size_t kPieceSize = 4096;

std::string Load(const std::string& path) {
  const std::optional<base::Bytes> bytes = base::ReadFile(path);
  if (!bytes) base::Fail("Cannot read {}", path);
  return std::string(base::AsText(*bytes));
}

/// The library's default would let a second server share the port.
void ReuseAddress(int socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

UpdateSite::UpdateSite(const std::string& address, const std::string& folder,
                       std::chrono::duration<double> download_time)
    : server_(std::make_unique<httplib::Server>()) {
  server_->Get("/version.txt", [version = Load(folder + "/version.txt")](auto&, auto& response) {
    response.set_content(version, "text/plain");
  });
  server_->Get("/update.zip", [=, archive = Load(folder + "/update.zip")](auto&, auto& response) {
    // It runs after the handler has returned, so its references must reach the handler's own
    // captures, which the server keeps, and not locals.
    const auto send = [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
      if (offset >= archive.size()) return false;
      const std::size_t size = std::min(kPieceSize, archive.size() - offset);
      // Each piece waits for its share of the time: of 40960 bytes over 10 s, a piece of 4096
      // waits 1 s.
      std::this_thread::sleep_for(download_time * size / archive.size());
      return sink.write(&archive[offset], size);
    };
    response.set_content_provider(archive.size(), "application/zip", send);
  });

  server_->set_socket_options(ReuseAddress).set_tcp_nodelay(true).set_keep_alive_max_count(1);
  if (!server_->bind_to_port(address, kUpdatePort)) {
    base::Fail("Cannot listen on {}:{}", address, kUpdatePort);
  }
  thread_ = std::jthread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();  // Until then it cannot be stopped.
}

// Stopping makes the listening call return; then thread_, declared after server_, joins before the
// server is freed.
UpdateSite::~UpdateSite() { server_->stop(); }

}  // namespace sample
