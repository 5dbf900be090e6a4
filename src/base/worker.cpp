/*
 * Keeps each started thread in one list under a mutex, so that StopWorkers can find, stop and join
 * them. A thread marks its own node finished as its last act, and the next StartWorker erases the
 * nodes so marked.
 */
#include "base/worker.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <list>
#include <mutex>
#include <thread>

#include "base/immortal.h"
#include "base/log.h"

namespace base {
namespace {

struct Worker {
  std::atomic<bool> finished = false;
  std::jthread thread;
};

struct Workers {
  Workers() { std::atexit(StopWorkers); }

  std::mutex mutex;
  std::list<Worker> list;
};

}  // namespace

std::stop_source StartWorker(std::function<void(std::stop_token)> work) {
  Workers& workers = Immortal<Workers>();
  const std::scoped_lock lock(workers.mutex);
  // Erasing a node joins its thread; the flag is set last, so that wait is short.
  workers.list.remove_if([](const Worker& worker) { return worker.finished.load(); });

  // The thread keeps a reference to its node, which holds because list nodes stay put through
  // insertions and swap.
  Worker& worker = workers.list.emplace_back();
  worker.thread = std::jthread([&worker, work = std::move(work)](std::stop_token stop) mutable {
    try {
      work(stop);
    } catch (const std::exception& error) {
      LogError("{}", error.what());
    }
    work = nullptr;  // What it owns goes now, so that joining the thread never waits for that.
    worker.finished = true;
  });
  return worker.thread.get_stop_source();
}

void StopWorkers() {
  std::list<Worker> stopping;  // Joins them as it goes.
  Workers& workers = Immortal<Workers>();
  {
    const std::scoped_lock lock(workers.mutex);
    stopping.swap(workers.list);
  }
  // All are asked before `stopping` joins the first, so they wind down side by side.
  for (Worker& worker : stopping) worker.thread.request_stop();
}

}  // namespace base
