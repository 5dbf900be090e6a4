#include "platform/engine/scene/frame_loop.h"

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

  std::mutex posted_mutex;
  std::vector<std::function<void()>> posted;
};

Loop& TheLoop() { return base::Immortal<Loop>(); }

std::vector<std::function<void()>> TakePosted() {
  const std::scoped_lock lock(TheLoop().posted_mutex);
  return std::exchange(TheLoop().posted, {});
}

void Raise(const Event<>& hook) {
  base::Guarded(nullptr, [&] { hook(); });
}

}  // namespace

Event<>& FrameLoop::on_begin() { return TheLoop().on_begin; }

Event<>& FrameLoop::on_draw() { return TheLoop().on_draw; }

Event<>& FrameLoop::on_end() { return TheLoop().on_end; }

void FrameLoop::Step() {
  World& world = World::Get();
  Time::BeginFrame();
  Raise(on_begin());
  for (std::function<void()>& work : TakePosted()) base::Guarded(nullptr, std::move(work));
  SceneManager::AdvanceLoads();
  world.RunStarts();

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

void FrameLoop::SetPaused(bool paused) {
  if (paused == std::exchange(TheLoop().paused, paused)) return;
  World::Get().NotifyPause(paused);
  if (paused) PlayerPrefs::Save();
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
  TheLoop().paused = false;
  TheLoop().focused = true;
}

}  // namespace OrvanEngine
