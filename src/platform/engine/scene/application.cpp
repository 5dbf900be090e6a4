/*
 * Keeps the program's folders, frame settings, quit request and event listeners in one shared
 * record, which the static methods read and change. Quitting only stores an exit status here; the
 * code that runs the frames has to look at is_quitting. Both folder paths are empty until
 * SetFolders is called.
 */
#include "platform/engine/scene/application.h"

#include <optional>
#include <utility>

#include "base/immortal.h"
#include "base/network_interfaces.h"
#include "platform/engine/scene/player_prefs.h"

namespace OrvanEngine {
namespace {

constexpr int kNoTargetRate = -1;

struct Program {
  std::string package;
  std::string data;
  int target_frame_rate = kNoTargetRate;
  bool run_in_background = false;
  // Empty until a quit is requested, which tells a running program from one that is quitting with
  // status 0.
  std::optional<int> exit_status;
  Event<const std::string&> on_open_url;
  Event<const std::string&> on_copy;
};

Program& TheProgram() { return base::Immortal<Program>(); }

// Removes repeated slashes too, so "/data//" becomes "/data", but leaves a lone "/" as the root.
std::string WithoutFinalSlash(std::string folder) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  return folder;
}

}  // namespace

// Passes on a status that is already set: after QuitWithStatus(3), Quit keeps 3. Without one it
// stores 0.
void Application::Quit() { QuitWithStatus(exit_status()); }

int Application::get_targetFrameRate() { return TheProgram().target_frame_rate; }

void Application::set_targetFrameRate(int rate) { TheProgram().target_frame_rate = rate; }

bool Application::get_runInBackground() { return TheProgram().run_in_background; }

void Application::set_runInBackground(bool run) { TheProgram().run_in_background = run; }

Event<const std::string&>& Application::on_open_url() { return TheProgram().on_open_url; }

Event<const std::string&>& Application::on_copy() { return TheProgram().on_copy; }

// Judges by local addresses alone, so it does not tell a carrier network apart and never reports
// one.
NetworkReachability Application::get_internetReachability() {
  return base::LocalNetworkAddresses().empty() ? NetworkReachability::NotReachable
                                               : NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::string Application::get_dataPath() { return TheProgram().package; }

std::string Application::get_persistentDataPath() { return TheProgram().data; }

void Application::SetFolders(std::string package, std::string data) {
  TheProgram().package = WithoutFinalSlash(std::move(package));
  TheProgram().data = WithoutFinalSlash(std::move(data));
  // The path is built from the stored folder, so this must follow the trimming above.
  PlayerPrefs::Open(TheProgram().data + "/preferences");
}

std::optional<std::string> Application::LocalPath(std::string url) {
  constexpr std::string_view kFile = "file://";
  constexpr std::string_view kPackaged = "jar:file://";
  if (url.starts_with(kFile)) return url.substr(kFile.size());
  if (!url.starts_with(kPackaged)) return std::nullopt;
  // A package is a folder, so the step into it is an ordinary one.
  if (const std::size_t step = url.find("!/assets/"); step != std::string::npos) url.erase(step, 1);
  return url.substr(kPackaged.size());
}

void Application::QuitWithStatus(int status) { TheProgram().exit_status = status; }

bool Application::is_quitting() { return TheProgram().exit_status.has_value(); }

int Application::exit_status() { return TheProgram().exit_status.value_or(0); }

// The folders and the event listeners stay as they are.
void Application::Reset() {
  TheProgram().target_frame_rate = kNoTargetRate;
  TheProgram().run_in_background = false;
  TheProgram().exit_status.reset();
}

}  // namespace OrvanEngine
