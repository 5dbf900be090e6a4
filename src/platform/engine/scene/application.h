#pragma once

#include <optional>
#include <string>

#include "base/event.h"

namespace OrvanEngine {

enum class RuntimePlatform { Android = 11 };

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

/// The running program, as the game sees it.
class SK_STATIC Application {
 public:
  /// The program ends after the current frame.
  static void Quit();

  /// Frames a second; 0 or less leaves the pace to the display.
  static int get_targetFrameRate();
  static void set_targetFrameRate(int rate);

  /// Whether frames go on while the window is minimised. Off at first.
  static bool get_runInBackground();
  static void set_runInBackground(bool run);

  /// These ask the system, through the window. Without one on a display they do nothing.
  static void OpenURL(const std::string& url) { on_open_url()(url); }
  static void CopyToClipboard(const std::string& text) { on_copy()(text); }

  /// The layers below the client answer as a phone's do, wherever they run.
  static RuntimePlatform get_platform() { return RuntimePlatform::Android; }
  static bool get_isPlaying() { return true; }
  static bool get_isEditor() { return false; }

  /// Whether an interface has an address; not whether any server answers.
  static NetworkReachability get_internetReachability();

  /// None of these ends in a slash. The package is the installed folder that holds "assets".
  static std::string get_dataPath();
  static std::string get_persistentDataPath();
  static std::string get_temporaryCachePath() { return get_persistentDataPath() + "/cache"; }

  /// The package's "assets" folder, as a URL for web requests.
  static std::string get_streamingAssetsPath() {
    return "jar:file://" + get_dataPath() + "!/assets";
  }

  SK_HOST_SECTION;

  /// Says where the package and the data folder are, and loads the preferences from the latter.
  static void SetFolders(std::string package, std::string data);

  /// The file that a "file://" or "jar:file://" URL names; nothing for any other text.
  static std::optional<std::string> LocalPath(std::string url);

  /// Quits, and makes the process end with that status.
  static void QuitWithStatus(int status);
  static bool is_quitting();
  static int exit_status();

  static Event<const std::string&>& on_open_url();
  static Event<const std::string&>& on_copy();

  /// Forgets a request to quit, and what the game has set.
  static void Reset();
};

}  // namespace OrvanEngine
