#include "base/http/http_wire.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

#include "base/error.h"
#include "base/immortal.h"
#include "base/module.h"
#include "base/scope_exit.h"
#include "base/worker.h"

namespace base {
namespace {

#ifdef SKIRMISH_HTTP_LINKED_IN

struct Entries {
  decltype(&SkirmishStartHttp) start = SkirmishStartHttp;
  decltype(&SkirmishStopHttp) stop = SkirmishStopHttp;
};

#else

/// The module, loaded while this lives, and its entries.
struct Entries {
  template <class Function>
  Function Find(const char* entry) const {
    return reinterpret_cast<Function>(module.Entry(entry));
  }

  Module module{"skirmish-http.so", "HTTP is unavailable"};
  decltype(&SkirmishStartHttp) start = Find<decltype(&SkirmishStartHttp)>("SkirmishStartHttp");
  decltype(&SkirmishStopHttp) stop = Find<decltype(&SkirmishStopHttp)>("SkirmishStopHttp");
};

#endif

/// libcurl, started, until this goes.
class Started {
 public:
  Started() : wire_(entries_.start()) {}
  ~Started() { entries_.stop(); }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  const HttpWire* wire() const { return wire_; }

 private:
  Entries entries_;
  const HttpWire* wire_;
};

struct State {
  /// Held while the module loads, so that those who ask meanwhile wait for it.
  std::mutex loading;

  std::mutex mutex;  // Guards the rest, and is never held for long.
  std::weak_ptr<const Started> started;
  std::shared_ptr<const Started> kept;  // Until LetGo.
  std::atomic<int> let_go = 0;          // How many times it was called.
  bool preloading = false;
  std::string failure;  // Why the module could not be loaded, which it never will then.
  std::shared_ptr<const HttpWire> substitute;

  /// The module as it is, if it is loaded. Throws when it cannot be.
  std::shared_ptr<const Started> Find() {
    const std::scoped_lock lock(mutex);
    if (!failure.empty()) throw Error(failure);
    return started.lock();
  }
};

std::shared_ptr<const Started> Load() {
  std::shared_ptr<const Started> started(new Started(), [](const Started* started) {
    // Not on the thread that happened to drop the last use of it.
    StartWorker([started](std::stop_token) { delete started; });
  });
  // The TLS library has just registered its own clean-up, which no transfer may outlive.
  static std::once_flag stopping_at_exit;
  std::call_once(stopping_at_exit, [] { std::atexit(StopWorkers); });
  return started;
}

std::shared_ptr<const HttpWire> Offer(std::shared_ptr<const Started> started) {
  const HttpWire* const wire = started->wire();
  return {std::move(started), wire};
}

}  // namespace

std::shared_ptr<const HttpWire> HttpWire::Get() {
  State& state = Immortal<State>();
  {
    const std::scoped_lock lock(state.mutex);
    if (state.substitute) return state.substitute;
  }
  if (std::shared_ptr<const Started> started = state.Find()) return Offer(std::move(started));

  const std::scoped_lock lock(state.loading);
  if (std::shared_ptr<const Started> started = state.Find()) return Offer(std::move(started));
  const int let_go = state.let_go;
  std::shared_ptr<const Started> started;
  try {
    started = Load();
  } catch (const std::exception& error) {
    const std::scoped_lock failed(state.mutex);
    state.failure = error.what();
    throw Error(state.failure);
  }
  const std::scoped_lock loaded(state.mutex);
  state.started = started;
  if (state.let_go == let_go) state.kept = started;
  return Offer(std::move(started));
}

void HttpWire::Preload() {
  State& state = Immortal<State>();
  {
    const std::scoped_lock lock(state.mutex);
    if (!state.failure.empty() || !state.started.expired() || state.preloading) return;
    state.preloading = true;
  }
  StartWorker([&state](std::stop_token) {
    const ScopeExit done([&state] {
      const std::scoped_lock lock(state.mutex);
      state.preloading = false;
    });
    Get();
  });
}

void HttpWire::Substitute(std::shared_ptr<const HttpWire> wire) {
  State& state = Immortal<State>();
  std::shared_ptr<const HttpWire> replaced;  // Goes once the lock is free again.
  const std::scoped_lock lock(state.mutex);
  replaced = std::exchange(state.substitute, std::move(wire));
}

void HttpWire::LetGo() {
  State& state = Immortal<State>();
  std::shared_ptr<const Started> kept;  // Goes once the lock is free again.
  const std::scoped_lock lock(state.mutex);
  kept = std::move(state.kept);
  ++state.let_go;
}

}  // namespace base
