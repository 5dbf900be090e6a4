/*
 * Moves a behaviour through waking, running and ending, and keeps it in the world's per-frame
 * lists only while it runs. Reconcile is the centre: it wakes the behaviour, then enables or
 * disables it when its state differs from what the flags ask. The first time it runs, it is queued
 * for Start, and only RunStart lets it join the phases.
 */
#include "platform/engine/scene/behaviour.h"

#include "base/guarded.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/world.h"

namespace OrvanEngine {
namespace {

std::uint8_t BitOf(Phase phase) { return 1 << static_cast<int>(phase); }

}  // namespace

void Behaviour::set_enabled(bool enabled) {
  enabled_ = enabled;
  Reconcile();
}

// Each step compares what is with what should be, so the calls that it makes may re-enter freely.
void Behaviour::Reconcile() {
  const auto is_active = [&] { return !is_dying() && owner() && owner()->get_activeInHierarchy(); };

  if (stage_ == Stage::kAsleep && is_active()) {
    stage_ = Stage::kWaking;
    base::Guarded(this, [&] { Awake(); });
    // Awake may have led to destruction, and a stage of kEnded must not be overwritten.
    if (stage_ == Stage::kWaking) stage_ = Stage::kAwake;
  }
  // A nested call during Awake stops here; the outer one settles the running state once Awake is
  // over.
  if (stage_ == Stage::kWaking || running_ == (enabled_ && is_active())) return;

  running_ = !running_;
  if (running_) {
    JoinPhases();
    base::Guarded(this, [&] { OnEnable(); });
  } else {
    LeavePhases();
    base::Guarded(this, [&] { OnDisable(); });
  }
}

void Behaviour::NotifyDestroy() {
  Reconcile();  // A destruction that is further out may not have come to us yet.
  // The stage changes before the callback, so a repeated notice cannot call OnDestroy twice.
  const Stage stage = std::exchange(stage_, Stage::kEnded);
  if (stage != Stage::kAsleep && stage != Stage::kEnded) base::Guarded(this, [&] { OnDestroy(); });
}

void Behaviour::RunStart() {
  // Cleared even if it is not running, so that enabling it later can queue it again.
  awaits_start_ = false;
  if (!running_) return;
  stage_ = Stage::kStarted;
  JoinPhases();
  base::Guarded(this, [&] { Start(); });
}

void Behaviour::JoinPhases() {
  if (stage_ != Stage::kStarted) {
    if (!std::exchange(awaits_start_, true)) World::Get().StartLater(*this);
    return;
  }
  for (const Phase phase : {Phase::kFixedUpdate, Phase::kUpdate, Phase::kPose, late_phase()}) {
    if (!(forgone_phases_ & BitOf(phase))) World::Get().Join(*this, phase);
  }
}

void Behaviour::LeavePhases() {
  for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
    World::Get().Leave(*this, static_cast<Phase>(phase));
  }
}

void Behaviour::Forgo(Phase phase) {
  forgone_phases_ |= BitOf(phase);
  World::Get().Leave(*this, phase);
}

}  // namespace OrvanEngine
