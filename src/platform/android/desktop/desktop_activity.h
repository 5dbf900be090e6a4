#pragma once

#include <string>
#include <string_view>

namespace OrvanEngine {

/// Plays the host Android application on a desktop: for as long as it lives, the Java bridge finds
/// the classes that the client calls. It really does what a desktop can do, in the folders that
/// Application names, and gives fixed, plausible answers to the rest.
///
/// Each family of classes has a file in this folder, and a line in the constructor.
class DesktopActivity {
 public:
  /// The class of CurrentActivity().
  static constexpr std::string_view kClass = "com.orvan.player.OrvanPlayerActivity";

  DesktopActivity();
  ~DesktopActivity();
  DesktopActivity(const DesktopActivity&) = delete;
  DesktopActivity& operator=(const DesktopActivity&) = delete;

  /// The data folder of a user who names none: below the XDG data home. It ends in a slash.
  static std::string DefaultDataFolder();
};

}  // namespace OrvanEngine
