#include "platform/engine/scene/frame_loop.h"

#include <deque>
#include <mutex>
#include <vector>

#include "base/guarded.h"
#include "base/immortal.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/player_prefs.h"
#include "platform/engine/scene/routine.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/world.h"

namespace OrvanEngine {
namespace {

struct Loop {
  Event<> on_begin;
  Event<> on_draw;
  Event<> on_end;
  bool paused = false;
  bool focused = true;
  bool game_paused = false;  // As the behaviours were last told.
  std::deque<std::unique_ptr<FrameLoop::Interlude>> interludes;

  std::mutex posted_mutex;
  std::vector<std::function<void()>> posted;
};

Loop& TheLoop() { return base::Immortal<Loop>(); }

// How many scenes, each asked for by the starts of the one before, open within one frame.
constexpr int kScenesAFrame = 4;

std::vector<std::function<void()>> TakePosted() {
  const std::scoped_lock lock(TheLoop().posted_mutex);
  return std::exchange(TheLoop().posted, {});
}

void Raise(const Event<>& hook) {
  base::Guarded(nullptr, [&] { hook(); });
}

void PauseGame(bool paused) {
  if (paused == std::exchange(TheLoop().game_paused, paused)) return;
  World::Get().NotifyPause(paused);
  if (paused) PlayerPrefs::Save();
}

void StepInterlude() {
  Loop& loop = TheLoop();
  PauseGame(true);
  Raise(loop.on_begin);
  bool goes_on = false;
  base::Guarded(nullptr, [&] { goes_on = loop.interludes.front()->Step(); });
  if (!goes_on) loop.interludes.pop_front();
  PauseGame(loop.paused || !loop.interludes.empty());
}

}  // namespace

Event<>& FrameLoop::on_begin() { return TheLoop().on_begin; }

Event<>& FrameLoop::on_draw() { return TheLoop().on_draw; }

Event<>& FrameLoop::on_end() { return TheLoop().on_end; }

void FrameLoop::Step() {
  if (!TheLoop().interludes.empty()) return StepInterlude();

  World& world = World::Get();
  Time::BeginFrame();
  Raise(on_begin());
  for (std::function<void()>& work : TakePosted()) base::Guarded(nullptr, std::move(work));
  // A scene whose starts ask at once for the next one, as the root's driver asks for the first,
  // gives way to it before it is drawn: it would else show a frame by itself, an empty one.
  bool opened = SceneManager::AdvanceLoads();
  for (int scenes = 1;; ++scenes) {
    const std::size_t under_way = SceneManager::loads_under_way();
    world.RunStarts();
    if (!opened || scenes == kScenesAFrame) break;
    // What the scene before left, and what it posted for the next frame, such as the closing of a
    // VM that its starts replaced, go before the next scene loads, as they would between frames.
    world.Reclaim();
    for (std::function<void()>& work : TakePosted()) base::Guarded(nullptr, std::move(work));
    opened = SceneManager::OpenLoadsAskedSince(under_way);
  }

  while (Time::NextFixedStep()) world.Run(Phase::kFixedUpdate);
  world.Run(Phase::kUpdate);
  Coroutine::ResumeAll(false);
  for (const Phase phase : {Phase::kPose, Phase::kLateFirst, Phase::kLate, Phase::kLateLast}) {
    world.Run(phase);
  }

  Raise(on_draw());
  Coroutine::ResumeAll(true);
  world.DestroyDue();
  Raise(on_end());
  world.Reclaim();
}

void FrameLoop::Post(std::function<void()> work) {
  const std::scoped_lock lock(TheLoop().posted_mutex);
  TheLoop().posted.push_back(std::move(work));
}

void FrameLoop::Interrupt(std::unique_ptr<Interlude> interlude) {
  TheLoop().interludes.push_back(std::move(interlude));
}

void FrameLoop::SetPaused(bool paused) {
  Loop& loop = TheLoop();
  loop.paused = paused;
  if (paused && !loop.interludes.empty()) loop.interludes.front()->Suspend();
  PauseGame(paused || !loop.interludes.empty());
}

void FrameLoop::SetFocused(bool focused) {
  if (focused != std::exchange(TheLoop().focused, focused)) World::Get().NotifyFocus(focused);
}

void FrameLoop::Shutdown() {
  World& world = World::Get();
  world.NotifyQuit();
  world.DestroyRoots([](GameObject& root) { return !root.is_template(); });
  world.DestroyRoots([](GameObject&) { return true; });
  world.DestroyDue();
  world.Reclaim();
  PlayerPrefs::Save();

  TakePosted();
  SceneManager::Reset();
  Application::Reset();
  Time::Reset();
  TheLoop().interludes.clear();
  TheLoop().paused = false;
  TheLoop().game_paused = false;
  TheLoop().focused = true;
}

}  // namespace OrvanEngine
