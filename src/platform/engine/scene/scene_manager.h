#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene/async_operation.h"

namespace OrvanEngine {

class GameObject;

enum class LoadSceneMode {
  Single,    ///< Replaces all that has not been marked to survive.
  Additive,  ///< Joins what is there.
};

struct SK_VALUE Scene {
  std::string name;

  bool IsValid() const { return !name.empty(); }
};

/// Loads scenes by name. A load takes effect at the start of a later frame, in the order of asking.
/// The old scene is wholly destroyed before the new one wakes. A scene that is missing or damaged
/// is logged, and the old one stays.
class SK_STATIC SceneManager {
 public:
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

  /// Holds at a progress of 0.9 for as long as its activation is not allowed.
  static Ref<AsyncOperation> LoadSceneAsync(const std::string& name,
                                            LoadSceneMode mode = LoadSceneMode::Single);

  /// The scene of the last single load.
  static Scene GetActiveScene();

  SK_HOST_SECTION;

  /// Makes a scene's objects, dormant, and returns the roots. Throws when it cannot.
  using Builder = std::function<std::vector<Handle<GameObject>>()>;

  /// Gives the builder of a scene, or none. The bundles, which lie above us, install it.
  using Finder = Builder (*)(const std::string& name);
  static void SetFinder(Finder finder);

  /// Makes the scene that the program opens with, as a single load would, but at once, and starts
  /// it: its objects wake and start before the first frame, so that a scene that one of them asks
  /// for opens with the first frame. False, once logged, when it is missing. The program cannot go
  /// on without it, so that or a failure to make it quits with a failure.
  static bool OpenFirstScene(const std::string& name);

  /// How many single loads have been asked for so far, whether or not their scenes were found.
  static int single_load_requests();

  /// What the line of a scene that is not found adds after its name: where it was asked for, and
  /// what would have found it. The client, which knows its packs and scripts, installs it.
  using MissingNote = std::string (*)(const std::string& name);
  static void SetMissingNote(MissingNote note);

  /// The line logged for the last single load whose scene was not found, when no single load asked
  /// for since has found its scene; else empty. Then nothing that was asked for replaces the scene.
  static const std::string& unfound_single_load();

  // For the frame loop.
  /// Returns whether it opened a scene.
  static bool AdvanceLoads();
  /// Opens the whole (not asynchronous) loads asked for since there were `since` loads under way,
  /// such as those that the starts of a scene just opened ask for. Returns whether it opened one.
  static bool OpenLoadsAskedSince(std::size_t since);
  static std::size_t loads_under_way();
  static void Reset();
};

}  // namespace OrvanEngine
