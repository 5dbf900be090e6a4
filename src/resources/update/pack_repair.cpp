/*
 * Turns a report of a damaged pack entry into an error line and, when its folder is the installed
 * pack's, a marker file and at most one reload of the scene "Update". BeginStart and EndStart
 * bound the span in which that reload may be posted. They share one State with Report, which may
 * run on another thread, hence its mutex and atomics.
 */
#include "resources/update/pack_repair.h"

#include <atomic>
#include <mutex>

#include "base/error.h"
#include "base/file.h"
#include "base/immortal.h"
#include "base/log.h"
#include "platform/core/pack/pack_store.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/scene/scene_manager.h"

namespace client {
namespace {

constexpr char kUpdateScene[] = "Update";
constexpr char kBackupIndex[] = "index1";

struct State {
  std::mutex mutex;
  std::string installed_folder;  // Under the mutex.

  std::atomic<bool> starting = false;
  // BeginStart does not reset this, so damage met again in the restarted start is left to the next
  // start.
  std::atomic<bool> restarted = false;   // Once in a process.
  std::atomic<bool> restarting = false;  // Asked for, and not begun.
  bool reinstalling = false;             // Main thread.
};

State& state() { return base::Immortal<State>(); }

// The folder is empty until the first BeginStart; without the first test, a report with an empty
// folder would match it.
bool IsInstalled(const std::string& folder) {
  const std::lock_guard lock(state().mutex);
  return !folder.empty() && folder == state().installed_folder;
}

/// Leaves the marker, so that even a process that is killed now has the next start install the
/// package's pack. Returns why that failed, or nothing.
std::string Remember(const std::string& folder) {
  try {
    base::WriteFileAtomically(folder + kBackupIndex, std::string_view());
    return {};
  } catch (const base::Error& error) {
    // Starts with a comma because Report appends it to its own error line.
    return fmt::format(", but it cannot be remembered: {}", error.what());
  }
}

}  // namespace

void PackRepair::Listen() { core::PackStore::SetDamageListener(&Report); }

void PackRepair::BeginStart(const std::string& data_folder) {
  State& repair = state();
  {
    const std::lock_guard lock(repair.mutex);
    repair.installed_folder = data_folder;
  }
  // Takes the request and clears it in one step, so an ordinary start that follows sets this back
  // to false.
  repair.reinstalling = repair.restarting.exchange(false);
  repair.starting = true;
}

void PackRepair::EndStart() { state().starting = false; }

bool PackRepair::IsRestarting() { return state().restarting; }

bool PackRepair::IsReinstalling() { return state().reinstalling; }

void PackRepair::Report(const std::string& folder, const std::string& what) {
  if (!IsInstalled(folder)) return base::LogError("{}", what);
  const std::string unremembered = Remember(folder);
  State& repair = state();
  // The order matters: in play the exchange is not reached, so the one restart is not used up. Of
  // two threads that report at once, only one gets false and posts.
  if (repair.starting && !repair.restarted.exchange(true)) {
    // Set before the post, or the new start's BeginStart could run first and leave the request
    // standing.
    repair.restarting = true;
    OrvanEngine::FrameLoop::Post([] { OrvanEngine::SceneManager::LoadScene(kUpdateScene); });
  }
  // Also taken by further reports that arrive while the restart is pending; they post nothing.
  if (repair.restarting) {
    return base::LogError("{}; the package's pack is installed again{}", what, unremembered);
  }
  base::LogError("{}; the next start installs the package's pack again{}", what, unremembered);
}

}  // namespace client
