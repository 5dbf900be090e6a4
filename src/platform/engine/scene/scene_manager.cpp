/*
 * Queues scene loads by name and activates them when the frame loop asks. Request finds the
 * builder and queues the load; AdvanceLoads and OpenLoadsAskedSince pick those that are ready, and
 * ActivateLogged builds the scene, swaps it in and reports a failure. OpenFirstScene takes its
 * load back out of the queue and activates it on the spot. The queue, the active scene and the
 * installed callbacks share one process-wide Scenes.
 */
#include "platform/engine/scene/scene_manager.h"

#include <algorithm>
#include <cstdlib>

#include "base/immortal.h"
#include "base/log.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/needed_scene.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/world.h"

namespace OrvanEngine {
namespace {

constexpr float kReadyProgress = 0.9f;

struct SceneLoad final : AsyncOperation {
  // Progress doubles as the state of the load: below kReadyProgress it is still pending, at
  // kReadyProgress it may activate, and at exactly 1 it is over, whether it succeeded or failed.
  bool get_isDone() const override { return progress == 1; }
  float get_progress() const override { return progress; }

  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  SceneManager::Builder build;
  float progress = 0;
  bool needed = false;  // The program quits when it fails.
};

struct Scenes {
  SceneManager::Finder finder = nullptr;
  SceneManager::MissingNote missing_note = nullptr;
  std::string unfound_single;
  std::vector<Ref<SceneLoad>> loads;
  Scene active;
  int single_requests = 0;
};

Scenes& TheScenes() { return base::Immortal<Scenes>(); }

Ref<SceneLoad> Request(const std::string& name, LoadSceneMode mode, float progress,
                       bool needed = false) {
  if (mode == LoadSceneMode::Single) ++TheScenes().single_requests;
  const Ref<SceneLoad> load = MakeRef<SceneLoad>();
  load->name = name;
  load->mode = mode;
  load->needed = needed;
  if (TheScenes().finder) load->build = TheScenes().finder(name);
  // A load without a builder is over at once and never enters the queue, so whoever waits for it
  // is not held up.
  load->progress = load->build ? progress : 1;
  std::string unfound;
  if (load->build) {
    TheScenes().loads.push_back(load);
  } else {
    unfound = fmt::format("The scene \"{}\" is neither in the package nor in an open bundle{}",
                          name, TheScenes().missing_note ? TheScenes().missing_note(name) : "");
    base::LogError("{}", unfound);
    if (needed) Application::QuitWithStatus(EXIT_FAILURE);
  }
  // A single load that found its scene stores an empty text here, which clears the line of an
  // earlier miss. Additive loads leave it alone.
  if (mode == LoadSceneMode::Single) TheScenes().unfound_single = std::move(unfound);
  return load;
}

void Activate(const SceneLoad& load) {
  // Building comes first: if it throws, nothing has been destroyed and the active scene is
  // unchanged.
  std::vector<Handle<GameObject>> roots = load.build();
  if (load.mode == LoadSceneMode::Single) {
    World::Get().DestroyRoots([&](GameObject& root) {
      // The new roots exist by now, so they must be spared along with templates and persistent
      // objects.
      return !root.is_template() && !root.is_persistent() &&
             std::ranges::count(roots, Handle(&root)) == 0;
    });
    TheScenes().active = {load.name};
    Time::MarkLevelLoad();
  }
  // The new objects wake only after the old roots have been dealt with and the active scene has
  // been set.
  GameObject::EnterScene(roots);
}

void ActivateLogged(SceneLoad& load) {
  try {
    Activate(load);
  } catch (const std::exception& error) {
    base::LogError("Cannot load the scene \"{}\": {}", load.name, error.what());
    if (load.needed) Application::QuitWithStatus(EXIT_FAILURE);
  }
  // Set after a failure too; otherwise the load would stay in the queue and be tried again.
  load.progress = 1;
  load.build = nullptr;
}

}  // namespace

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  Request(name, mode, kReadyProgress);
}

void LoadNeededScene(const std::string& name) {
  Request(name, LoadSceneMode::Single, kReadyProgress, /*needed=*/true);
}

Ref<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return Request(name, mode, 0);
}

bool SceneManager::OpenFirstScene(const std::string& name) {
  const Ref<SceneLoad> load = Request(name, LoadSceneMode::Single, kReadyProgress, /*needed=*/true);
  if (!load->build) return false;
  // Left in the queue, the load would be activated a second time by AdvanceLoads.
  std::erase(TheScenes().loads, load);
  ActivateLogged(*load);
  World::Get().RunStarts();
  return true;
}

Scene SceneManager::GetActiveScene() { return TheScenes().active; }

void SceneManager::SetFinder(Finder finder) { TheScenes().finder = finder; }

void SceneManager::SetMissingNote(MissingNote note) { TheScenes().missing_note = note; }

const std::string& SceneManager::unfound_single_load() { return TheScenes().unfound_single; }

int SceneManager::single_load_requests() { return TheScenes().single_requests; }

bool SceneManager::AdvanceLoads() {
  std::vector<Ref<SceneLoad>>& loads = TheScenes().loads;
  bool opened = false;
  for (std::size_t i = 0, count = loads.size(); i < count; ++i) {
    // The copied Ref keeps the load alive and valid if activation queues more loads and the vector
    // reallocates.
    const Ref<SceneLoad> load = loads[i];
    // An asynchronous load starts at 0, so its first pass only raises it to 0.9 and a later pass
    // opens it. Other loads start at 0.9 and can open in their first pass.
    if (std::exchange(load->progress, kReadyProgress) < kReadyProgress) continue;
    if (!load->get_allowSceneActivation()) continue;
    ActivateLogged(*load);
    opened = true;
  }
  std::erase_if(loads, [](const Ref<SceneLoad>& load) { return load->get_isDone(); });
  return opened;
}

bool SceneManager::OpenLoadsAskedSince(std::size_t since) {
  std::vector<Ref<SceneLoad>>& loads = TheScenes().loads;
  bool opened = false;
  // The loads that these open may ask for more, which wait for the next call.
  for (std::size_t i = since, count = loads.size(); i < count; ++i) {
    const Ref<SceneLoad> load = loads[i];
    // Unlike AdvanceLoads, this leaves the progress of an asynchronous load as it is.
    if (load->progress < kReadyProgress || !load->get_allowSceneActivation()) continue;
    ActivateLogged(*load);
    opened = true;
  }
  std::erase_if(loads, [](const Ref<SceneLoad>& load) { return load->get_isDone(); });
  return opened;
}

std::size_t SceneManager::loads_under_way() { return TheScenes().loads.size(); }

// The finder, the missing note and the count of single requests are kept.
void SceneManager::Reset() {
  TheScenes().loads.clear();
  TheScenes().unfound_single.clear();
  TheScenes().active = {};
}

}  // namespace OrvanEngine
