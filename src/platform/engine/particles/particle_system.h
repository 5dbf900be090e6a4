#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "base/function_ref.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/particles/particle_settings.h"
#include "platform/engine/scene/behaviour.h"

namespace OrvanEngine {

/// Whether particles move with their object, or stay where they were emitted.
enum class ParticleSystemSimulationSpace { Local, World };

/// Emits and moves billboards, on scaled time; the ParticleSystemRenderer of its object draws them.
///
/// The controls also work the systems below its object, unless `with_children` says otherwise.
/// Deactivating the object stops and clears it.
class ParticleSystem : public Behaviour {
 public:
  static constexpr int kMostParticles = 100000;

  float duration = 5;  ///< Of one cycle of emission, in seconds.
  bool loop = true;
  bool playOnAwake = true;  ///< Plays whenever its object becomes active.
  float simulationSpeed = 1;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  int maxParticles = 1000;  ///< Emission waits while there are so many.

  float rateOverTime = 10;  ///< Particles a second.
  std::vector<ParticleBurst> bursts;
  float coneAngle = 25;  ///< How far from the object's +z particles may head; 180 is every way.
  float radius = 0;      ///< They start this far out along their way.

  ParticleRange startLifetime = {5, 5};  ///< Seconds.
  ParticleRange startSpeed = {5, 5};
  ParticleRange startSize = {1, 1};
  /// Sizes each axis of a particle apart, across (x) and up (y), in place of `startSize`.
  bool startSize3D = false;
  ParticleRange startSizeX = {1, 1};
  ParticleRange startSizeY = {1, 1};
  ParticleRange startRotation;  ///< Degrees about the line of sight.
  Color startColor = {1, 1, 1, 1};
  Vector3 gravity;  ///< In the space of the simulation.
  /// Factors on the speed and the size that each particle draws at its birth.
  float startSpeedMultiplier = 1;
  float startSizeMultiplier = 1;

  /// Factors on the start values, from birth at 0 to death at 1. Without keys they are 1.
  AnimationCurve speedOverLifetime;
  AnimationCurve sizeOverLifetime;
  Gradient colorOverLifetime;

  /// Playing lasts until emission has ended and the last particle has died.
  bool get_isPlaying() const { return !paused_ && HasLife(); }
  bool get_isPaused() const { return paused_; }
  bool get_isStopped() const { return !paused_ && !HasLife(); }
  bool get_isEmitting() const { return !paused_ && emitting_; }
  int get_particleCount() const { return static_cast<int>(particles_.size()); }

  /// Seconds into the current cycle.
  float get_time() const { return time_; }

  /// Other than 0, each start of emission draws the same particles again from this seed; 0 draws
  /// from the shared random numbers.
  std::uint32_t get_randomSeed() const { return randomSeed_; }
  void set_randomSeed(std::uint32_t seed);

  /// Resumes a paused system, and starts a cycle in one that is not emitting.
  void Play() { Play(true); }
  void Play(bool with_children);

  /// Ends the emission; the particles live on.
  void Stop() { Stop(true); }
  void Stop(bool with_children);
  void Pause() { Pause(true); }
  void Pause(bool with_children);

  /// Removes the particles, and goes on emitting.
  void Clear() { Clear(true); }
  void Clear(bool with_children);

  /// Runs through so many seconds at once, from the start or from where it is, and pauses there.
  void Simulate(float seconds) { Simulate(seconds, true, true); }
  void Simulate(float seconds, bool with_children, bool restart);

  /// Whether it has particles, or will emit more.
  bool IsAlive() { return IsAlive(true); }
  bool IsAlive(bool with_children);

  SK_HOST_SECTION;

  struct Particle {
    Vector3 position;  ///< In the space of the simulation.
    Vector3 velocity;
    float age = 0;
    float lifetime = 0;
    float start_size = 0;    ///< Across.
    float start_height = 0;  ///< Up; the same as across unless sized per axis.
    float rotation = 0;
    Color start_color;
  };

  /// Oldest first.
  std::span<const Particle> particles() const { return particles_; }
  /// Copies the oldest particles into the buffer, as many as fit; returns how many.
  int GetParticles(std::span<Particle> buffer) const;
  /// Across and up, at the particle's age.
  Vector2 SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LateUpdate() override;

  bool HasLife() const { return emitting_ || !particles_.empty(); }
  void ForEach(bool with_children, base::FunctionRef<void(ParticleSystem&)> visit);
  int Capacity() const;
  void Restart();
  void Advance(float seconds);
  void Step(float seconds);
  void Move(Particle& particle, float seconds) const;
  void EmitDuring(float seconds, float seconds_after);
  bool Spawn(float age);
  /// From `min` to `max`, from the seeded generator when there is a seed.
  float Draw(float min, float max);
  float Draw(const ParticleRange& range) {
    return range.get_isConstant() ? range.min : Draw(range.min, range.max);
  }
  Vector3 PickDirection();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool paused_ = false;
  float time_ = 0;
  float owed_ = 0;  // The fraction of a particle that the rate has built up.
  std::uint32_t randomSeed_ = 0;
  std::minstd_rand seeded_;
};

}  // namespace OrvanEngine
