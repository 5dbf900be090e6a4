#include "base/http/http_wire.h"

#include <cstdlib>
#include <future>

#include "base/immortal.h"
#include "base/module.h"
#include "base/worker.h"

namespace base {
namespace {

#ifdef SKIRMISH_HTTP_LINKED_IN

const HttpWire* Start() { return SkirmishStartHttp(); }

#else

const HttpWire* Start() {
  void* const entry =
      OpenModuleEntry("skirmish-http.so", "SkirmishStartHttp", "HTTP is unavailable");
  return reinterpret_cast<decltype(&SkirmishStartHttp)>(entry)();
}

#endif

const HttpWire* Load() {
  const HttpWire* const wire = Start();
  // The TLS library has just registered its own clean-up, which no transfer may outlive.
  std::atexit(StopWorkers);
  return wire;
}

/// Never destroyed, for a worker may still be starting a request as the process exits.
struct Loading {
  /// Runs in the first thread that asks for it.
  std::shared_future<const HttpWire*> module = std::async(std::launch::deferred, Load).share();
};

}  // namespace

const HttpWire& HttpWire::Get() { return *Immortal<Loading>().module.get(); }

void HttpWire::Preload() {
  StartWorker([](std::stop_token) { Get(); });
}

}  // namespace base
