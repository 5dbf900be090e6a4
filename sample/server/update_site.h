#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace sample {

/// Serves a folder's "version.txt" and "update.zip" over HTTP, on threads of its own.
class UpdateSite {
 public:
  /// The archive trickles out over `download_time`, as it would over a phone's line. Throws Error
  /// when a file is missing or the port is taken.
  UpdateSite(const std::string& address, const std::string& folder,
             std::chrono::duration<double> download_time);
  ~UpdateSite();

 private:
  std::unique_ptr<httplib::Server> server_;
  std::jthread thread_;
};

}  // namespace sample
