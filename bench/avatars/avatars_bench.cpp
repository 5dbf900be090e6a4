/*
 * Measures the frame cost of units that move, turn, animate and attack, per unit in a crowd of 25
 * and of 400, and the allocations of such frames. A round has 20 logic ticks of 6 rendered frames,
 * 120 frames in all. Orders go to the units once a tick, and the frames after it advance the
 * clock, update the avatars and step the loop.
 */
#include "avatars/avatar/avatar_control.h"
#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/frame_loop.h"
#include "resources/pool/obj_cache_mgr.h"
#include "support/battle/battle_sources.h"
#include "support/bench.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr int kFramesPerLogicFrame = 6;
constexpr int kLogicFramesPerRound = 20;

/// Units that run about, stop, start and attack, each in its own rhythm.
class Crowd {
 public:
  explicit Crowd(int size) {
    for (int i = 0; i < size; ++i) {
      const Ref<AvatarControl>& unit = units_.emplace_back(MakeRef<AvatarControl>());
      ObjCacheMgr::Instance().OnCreateAvatar(unit);
      // The wolf's clips have no events, whose cost would be that of sounds and scripts.
      unit->InitAvatar("Unit", "Units/Wolf", 0, ETowardDirection::E_RIGHT, 0, 1);
    }
    // The first round runs untimed, so that clips and other resources are in place before anything
    // is measured.
    PlayRound();
  }

  ~Crowd() {
    FrameLoop::Shutdown();
    ObjCacheMgr::ForgetInstance();
  }

  void PlayRound() {
    for (int tick = 0; tick < kLogicFramesPerRound; ++tick) {
      for (int i = 0; i < std::ssize(units_); ++i)
        Steer(*units_[i], (tick + i) % kLogicFramesPerRound);
      for (int frame = 0; frame < kFramesPerLogicFrame; ++frame) {
        Clock::Advance(1.0 / 60);
        ObjCacheMgr::Instance().OnUpdateAvatar();
        FrameLoop::Step();
      }
    }
  }

 private:
  static void Steer(AvatarControl& unit, int beat) {
    // The position moves one unit along both axes each tick and jumps from (19, -19) back to the
    // origin when the beat wraps.
    unit.SetPosition(beat, -beat);
    unit.CheckView();
    unit.OnDirChange(beat < 10 ? ETowardDirection::E_RIGHT : ETowardDirection::E_LEFT);
    unit.SetBool("run", beat < 10, true);
    // A trigger is set in one tick of the round only, during the half in which "run" is false.
    if (beat == 12) unit.SetTrigger("attack");
  }

  std::vector<Ref<AvatarControl>> units_;
};

double SecondsPerUnit(int units) {
  Crowd crowd(units);
  return bench::Seconds([&] { crowd.PlayRound(); }) / units;
}

SK_BENCHMARK(MovingUnits) {
  const test::TestPack pack(test::BattleSources());
  bench::ReportCostRatio(
      "a unit's frame among 400, against one among 25", 1.2, [] { return SecondsPerUnit(400); },
      [] { return SecondsPerUnit(25); });

  Crowd crowd(25);
  bench::ReportAllocations("frames of units that move and animate", [&] { crowd.PlayRound(); });
}

}  // namespace
}  // namespace client
