#include "base/http/http_wire.h"

#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>

#include <dlfcn.h>

#include "base/error.h"
#include "base/worker.h"

namespace base {
namespace {

constexpr const char* kModuleName = "skirmish-http.so";

// The module is never unloaded: transfers and exceptions point into it.
const HttpWire* Load() {
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::filesystem::path path = folder / kModuleName;
  if (!exists(path)) path = folder.parent_path() / kModuleName;

  void* const module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* const entry = module ? dlsym(module, "SkirmishStartHttp") : nullptr;
  if (!entry) Fail("HTTP is unavailable: {}", dlerror());
  const HttpWire& wire = reinterpret_cast<decltype(&SkirmishStartHttp)>(entry)();
  // The TLS library has just registered its own clean-up, which no transfer may outlive.
  std::atexit(StopWorkers);
  return &wire;
}

/// The load, which the first caller starts in the way that it asks for.
std::shared_future<const HttpWire*> Loading(std::launch policy) {
  static std::once_flag once;
  static std::shared_future<const HttpWire*> loading;
  std::call_once(once, [policy] { loading = std::async(policy, Load).share(); });
  return loading;
}

}  // namespace

const HttpWire& HttpWire::Get() { return *Loading(std::launch::deferred).get(); }

void HttpWire::Preload() { Loading(std::launch::async); }

}  // namespace base
