#pragma once

#include <string>

namespace client {

/// What becomes of a corrupt entry of the installed pack, such as a failing card or a killed copy
/// leaves, so that it stops no player for ever. Each is named in one error line.
///
/// - Met during a start, from the scene "Update" until the game asks for its first scene, it has
///   the start begin again on the package's pack: the scene "Update" is loaded anew, the package's
///   pack is copied and opened, and the update script installs it and updates. That happens once in
///   a process, so a pack that is damaged again ends in the next case.
/// - Met later, in play, it is remembered, and the next start installs the package's pack again.
///
/// Both leave the data folder's marker "index1", which asks the next start for a fresh copy of the
/// pack; nothing else of the data folder is touched. Damage of any other pack, such as the copy of
/// the package's, is only named: there is nothing to install in its place.
///
/// The pack store may report from any thread; the rest is for the main thread.
class PackRepair {
 public:
  /// Has the pack store report to Report. Once, before any pack is opened.
  static void Listen();

  /// A start begins: the installed pack is the one in that folder, which ends in "/". A restart
  /// that damage asked for is now under way.
  static void BeginStart(const std::string& data_folder);

  /// The game has asked for its first scene: what is met from now on is met in play.
  static void EndStart();

  /// Damage has asked for a restart, and it has not begun yet. A start that fails meanwhile
  /// leaves the rest to it.
  static bool IsRestarting();

  /// This start is the one that damage asked for, and so runs on the package's pack.
  static bool IsReinstalling();

  /// The store's report of a corrupt entry: the pack's folder, and the line that names the entry.
  static void Report(const std::string& folder, const std::string& what);
};

}  // namespace client
