#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/scene/component.h"

namespace OrvanEngine {

/// The parts of a frame in which behaviours are called, in their order.
enum class SK_HOST_ONLY Phase : std::uint8_t {
  kFixedUpdate,
  kUpdate,
  kPose,
  kLateFirst,  ///< LateUpdate of what others place themselves by: cameras.
  kLate,
  kLateLast,  ///< LateUpdate of what must see everything in place: panels.
};
inline constexpr std::size_t kPhaseCount = 6;

/// A component that can be switched off, and that the engine calls.
///
/// It runs while it is enabled and its object is active in the scene. An exception that leaves one
/// of its calls is logged, and the engine goes on.
class Behaviour : public Component {
 public:
  bool get_enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool get_isActiveAndEnabled() const { return running_; }

 protected:
  /// Once, when the object is first active, enabled or not. Authored fields are set by then.
  virtual void Awake() {}
  /// Whenever it begins to run. Like Awake, this happens inside the call that caused it.
  virtual void OnEnable() {}
  /// Once, before the first of its per-frame calls.
  virtual void Start() {}
  /// Whenever it ceases to run, destruction included. The active flags are already the new ones.
  virtual void OnDisable() {}
  /// Once, if it ever woke.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  /// Where in the frame LateUpdate is called: one of the three late phases.
  virtual Phase late_phase() const { return Phase::kLate; }

  void Reconcile() override;

 private:
  friend class World;

  enum class Stage : std::uint8_t { kAsleep, kWaking, kAwake, kStarted, kEnded };

  // The per-frame calls. A default leaves its phase for good, so what a class does not override
  // costs nothing. They are private so that no override can call its default by mistake.
  virtual void FixedUpdate() { Forgo(Phase::kFixedUpdate); }
  virtual void Update() { Forgo(Phase::kUpdate); }
  /// After the routines and before LateUpdate: where clip animation writes its bones.
  virtual void UpdatePose() { Forgo(Phase::kPose); }
  virtual void LateUpdate() { Forgo(late_phase()); }

  void NotifyDestroy() override;
  void RunStart();
  void JoinPhases();
  void LeavePhases();
  void Forgo(Phase phase);

  SK_AUTHORED bool enabled_ = true;
  bool running_ = false;
  bool awaits_start_ = false;
  Stage stage_ = Stage::kAsleep;
  std::uint8_t forgone_phases_ = 0;                  // A bit for each Phase.
  std::array<std::uint32_t, kPhaseCount> places_{};  // In the world's lists, from 1; 0 for none.
};

}  // namespace OrvanEngine
