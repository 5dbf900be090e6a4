/*
 * Runs the life of particles on the CPU. Each frame LateUpdate hands the delta time to Advance,
 * which cuts it into short steps; a Step moves the living, removes the dead and then emits through
 * EmitDuring and Spawn. The state is the list of particles plus two flags, emitting and paused,
 * from which playing, paused and stopped are derived. The public controls go through ForEach, so
 * that one lambda serves this system and, on request, those below it.
 */
#include "platform/engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/random.h"
#include "platform/engine/particles/particle_system_renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
namespace {

// The speed curve is sampled once per step, so a long frame has to be cut up to follow it.
constexpr float kLongestStep = 1.0f / 30;
constexpr float kLongestRun = 60;  // Seconds at once; the rest is dropped.
constexpr float kShortestCycle = 0.05f;

float Factor(const AnimationCurve& curve, const ParticleSystem::Particle& particle) {
  // Particles in the list have a lifetime above 0, since Spawn adds only those whose age is below
  // it.
  return curve.keys.empty() ? 1 : curve.Evaluate(particle.age / particle.lifetime);
}

}  // namespace

void ParticleSystem::Awake() { get_gameObject()->GetOrAddComponent<ParticleSystemRenderer>(); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Stop(false);
  Clear(false);
}

void ParticleSystem::LateUpdate() {
  if (get_isPlaying()) Advance(Time::get_deltaTime());
}

void ParticleSystem::ForEach(bool with_children, base::FunctionRef<void(ParticleSystem&)> visit) {
  visit(*this);
  if (!with_children) return;
  ForEachComponent<ParticleSystem>(SearchScope::kActiveChildren, [&](ParticleSystem& other) {
    // Guards against a second visit, should the search return this system as well.
    if (&other != this) visit(other);
  });
}

int ParticleSystem::Capacity() const { return std::clamp(maxParticles, 0, kMostParticles); }

void ParticleSystem::Restart() {
  emitting_ = true;
  time_ = owed_ = 0;
  seeded_.seed(randomSeed_);
}

void ParticleSystem::set_randomSeed(std::uint32_t seed) {
  randomSeed_ = seed;
  seeded_.seed(seed);
}

float ParticleSystem::Draw(float min, float max) {
  if (randomSeed_ == 0) return Random::Range(min, max);
  const float unit = static_cast<float>(seeded_() - std::minstd_rand::min()) /
                     static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
  return min + (max - min) * unit;
}

/// Evenly over the cap of the unit sphere that lies within `coneAngle` of +z.
Vector3 ParticleSystem::PickDirection() {
  // Equal bands of z cover equal areas of a sphere, so an even draw of z spreads directions
  // evenly. At 90 degrees z runs from about 0 to 1, which is half the sphere; at 0 degrees it is
  // 1, straight along +z.
  const float z = Draw(std::cos(Mathf::Clamp(coneAngle, 0, 180) * Mathf::Deg2Rad), 1.0f);
  const float around = Draw(0.0f, 2 * Mathf::PI);
  const float across = std::sqrt(std::max(0.0f, 1 - z * z));
  return {across * std::cos(around), across * std::sin(around), z};
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
  const std::size_t count = std::min(buffer.size(), particles_.size());
  std::copy_n(particles_.begin(), count, buffer.begin());
  return static_cast<int>(count);
}

void ParticleSystem::Play(bool with_children) {
  ForEach(with_children, [](ParticleSystem& system) {
    // The exchange stands first so that `paused_` is cleared even when nothing is alive. If
    // emission had ended before the pause, this call only lets the remaining particles move on; a
    // further Play starts a new cycle.
    const bool resumes = std::exchange(system.paused_, false) && system.HasLife();
    if (!resumes && !system.emitting_) system.Restart();
  });
}

void ParticleSystem::Stop(bool with_children) {
  ForEach(with_children, [](ParticleSystem& system) { system.emitting_ = system.paused_ = false; });
}

void ParticleSystem::Pause(bool with_children) {
  // A system with neither emission nor particles cannot be paused this way; it stays stopped.
  ForEach(with_children, [](ParticleSystem& system) { system.paused_ = system.HasLife(); });
}

void ParticleSystem::Clear(bool with_children) {
  ForEach(with_children, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool with_children, bool restart) {
  ForEach(with_children, [&](ParticleSystem& system) {
    if (restart) {
      system.particles_.clear();
      system.Restart();
    }
    system.Advance(seconds);
    // Unlike Pause, this holds even when nothing is left alive.
    system.paused_ = true;
  });
}

bool ParticleSystem::IsAlive(bool with_children) {
  bool alive = false;
  ForEach(with_children, [&](ParticleSystem& system) { alive |= system.HasLife(); });
  return alive;
}

Vector2 ParticleSystem::SizeOf(const Particle& particle) const {
  const float factor = Factor(sizeOverLifetime, particle);
  return {particle.start_size * factor, particle.start_height * factor};
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  return particle.start_color * colorOverLifetime.Evaluate(particle.age / particle.lifetime);
}

void ParticleSystem::Advance(float seconds) {
  const float run = std::min(seconds * simulationSpeed, kLongestRun);
  // A run of 0.05 seconds gives 2 steps of 0.025 each. A run of 0 or less gives no steps, so the
  // division below is not reached.
  const int steps = Mathf::CeilToInt(run / kLongestStep);
  for (int i = 0; i < steps; ++i) Step(run / static_cast<float>(steps));
}

void ParticleSystem::Step(float seconds) {
  // Old particles move before new ones are emitted, because Spawn already moves each new one for
  // its own share of the step.
  for (Particle& particle : particles_) Move(particle, seconds);
  // Survivors keep their order, on which the oldest-first promise of particles() rests.
  std::erase_if(particles_, [](const Particle& old) { return !(old.age < old.lifetime); });

  // The lower bound keeps the loop below finite: with a cycle of 0, a looping system would use up
  // no time in any pass.
  const float cycle = std::max(kShortestCycle, duration);
  while (emitting_ && seconds > 0) {
    // If `duration` is shortened in mid-cycle, `time_` may lie beyond the end; the rest is then 0
    // and the cycle ends at once.
    const float rest_of_cycle = std::max(0.0f, cycle - time_);
    const float span = std::min(seconds, rest_of_cycle);
    seconds -= span;
    // With a cycle of 5, `time_` at 4.99 and a step of 0.03, the first pass emits over 0.01 with
    // 0.02 still to follow, and the second covers that 0.02 in the next cycle.
    EmitDuring(span, seconds);
    if (span == rest_of_cycle) {
      emitting_ = loop;
      time_ = 0;
    }
  }
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  const Vector3 gain = gravity * seconds;
  // Half the gain gives the mean velocity of the step, which is exact under constant gravity. The
  // curve scales only the distance covered, not the stored velocity.
  particle.position +=
      (particle.velocity + gain / 2) * (seconds * Factor(speedOverLifetime, particle));
  particle.velocity += gain;
  particle.age += seconds;
}

/// Each particle is aged from the very moment that it was due, so that frames leave no clumps.
void ParticleSystem::EmitDuring(float seconds, float seconds_after) {
  const float begin = std::exchange(time_, time_ + seconds);
  for (const auto& [time, count] : bursts) {
    // The span includes its begin but not its end, so a burst on the border of two steps fires
    // once.
    if (!(time >= begin && time < time_)) continue;
    // Spawn also returns true for a particle that is dead on arrival, so a full list alone would
    // not bound this loop.
    for (int i = 0; i < std::min(count, Capacity()); ++i) {
      if (!Spawn(time_ - time + seconds_after)) break;
    }
  }

  if (!(rateOverTime > 0)) return;
  owed_ = std::min(owed_ + rateOverTime * seconds, static_cast<float>(Capacity()));
  while (owed_ >= 1) {
    owed_ -= 1;
    // At a rate of 100 with 3.5 owed, the ages are 0.025, 0.015 and 0.005, oldest first, and 0.5
    // stays owed. When there is no room the debt is dropped, so that it does not burst out later.
    if (!Spawn(owed_ / rateOverTime + seconds_after)) owed_ = 0;
  }
}

/// False when there is no room.
bool ParticleSystem::Spawn(float age) {
  if (get_particleCount() >= Capacity()) return false;
  const Vector3 direction = PickDirection();
  Particle particle = {.position = direction * radius,
                       .velocity = direction * (Draw(startSpeed) * startSpeedMultiplier),
                       .lifetime = Draw(startLifetime)};
  // Drawn in this order, so that a seeded system gives the same particles as ever.
  if (startSize3D) {
    particle.start_size = Draw(startSizeX) * startSizeMultiplier;
    particle.start_height = Draw(startSizeY) * startSizeMultiplier;
  } else {
    particle.start_size = particle.start_height = Draw(startSize) * startSizeMultiplier;
  }
  particle.rotation = Draw(startRotation);
  particle.start_color = startColor;
  // Tested after the draws, so that a particle already dead takes as many numbers from the seed as
  // a living one.
  if (!(age < particle.lifetime)) return true;
  // This must precede Move, as gravity is given in the space of the simulation.
  if (simulationSpace == ParticleSystemSimulationSpace::World) {
    particle.position = get_transform()->TransformPoint(particle.position);
    particle.velocity = get_transform()->TransformVector(particle.velocity);
  }
  Move(particle, age);
  particles_.push_back(particle);
  return true;
}

}  // namespace OrvanEngine
