#include "base/http/http_wire.h"

#include <cstdlib>
#include <filesystem>
#include <future>

#include <dlfcn.h>

#include "base/error.h"
#include "base/immortal.h"
#include "base/worker.h"

namespace base {
namespace {

#ifdef SKIRMISH_HTTP_LINKED_IN

const HttpWire* Start() { return SkirmishStartHttp(); }

#else

constexpr const char* kModuleName = "skirmish-http.so";

// The module is never unloaded: transfers and exceptions point into it.
const HttpWire* Start() {
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::filesystem::path path = folder / kModuleName;
  if (!exists(path)) path = folder.parent_path() / kModuleName;

  void* const module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* const entry = module ? dlsym(module, "SkirmishStartHttp") : nullptr;
  if (!entry) Fail("HTTP is unavailable: {}", dlerror());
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
