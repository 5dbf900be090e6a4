/*
 * Turns the particles of a ParticleSystem into one mesh of quads that face the camera, and works
 * out the box around them. Both paths share FindSystem, SimulationToWorld and SizeFactor, so that
 * the box and the quads agree on space and scale.
 */
#include "platform/engine/particles/particle_system_renderer.h"

#include <cmath>
#include <numbers>

#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/quad_batch.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

const ParticleSystem* ParticleSystemRenderer::FindSystem() {
  if (!system_) system_ = GetComponent<ParticleSystem>();
  // A system without particles counts as none, so get_bounds may take the front of the list
  // unchecked.
  return system_ && system_->get_particleCount() > 0 ? system_.get() : nullptr;
}

Matrix4x4 ParticleSystemRenderer::SimulationToWorld(const ParticleSystem& system) const {
  const bool in_world = system.simulationSpace == ParticleSystemSimulationSpace::World;
  // Spawn has already brought these particles into world space; the object's matrix must not be
  // applied twice.
  return in_world ? Matrix4x4() : get_transform()->get_localToWorldMatrix();
}

float ParticleSystemRenderer::SizeFactor() const {
  return std::abs(get_transform()->get_lossyScale().y);
}

Bounds ParticleSystemRenderer::get_bounds() {
  const ParticleSystem* const system = FindSystem();
  if (!system) return {get_transform()->get_position(), {}};

  Bounds centers(system->particles().front().position, {});
  float largest = 0;
  for (const ParticleSystem::Particle& particle : system->particles()) {
    centers.Encapsulate(particle.position);
    const Vector2 size = system->SizeOf(particle);
    largest = std::max({largest, std::abs(size.x), std::abs(size.y)});
  }
  Bounds bounds = centers.Transformed(SimulationToWorld(*system));
  // A square of side 2, however turned, reaches at most 2 / sqrt(2), about 1.41, from its centre.
  // This is added after the transform because sizes follow SizeFactor and not the whole matrix.
  bounds.extents += Vector3::get_one() * (largest * SizeFactor() / std::numbers::sqrt2_v<float>);
  return bounds;
}

Geometry ParticleSystemRenderer::GetGeometry(const Camera& camera) {
  const ParticleSystem* const system = FindSystem();
  if (!system) return {};

  const Matrix4x4 to_world = SimulationToWorld(*system);
  const float half_unit = SizeFactor() / 2;
  const Vector3 view_right = camera.get_transform()->get_right() * half_unit;
  const Vector3 view_up = camera.get_transform()->get_up() * half_unit;
  QuadBatch batch;
  for (const ParticleSystem::Particle& particle : system->particles()) {
    const Vector2 size = system->SizeOf(particle);
    const float cos = std::cos(particle.rotation * Mathf::Deg2Rad);
    const float sin = std::sin(particle.rotation * Mathf::Deg2Rad);
    // At 90 degrees `right` points down the view and `up` to its right, so positive angles turn
    // clockwise on screen.
    const Vector3 right = (view_right * cos - view_up * sin) * size.x;
    const Vector3 up = (view_right * sin + view_up * cos) * size.y;
    const Vector3 center = to_world.MultiplyPoint3x4(particle.position);
    batch.Add({center - right - up, center - right + up, center + right + up, center + right - up},
              {0, 0, 1, 1}, system->ColorOf(particle));
  }
  batch.WriteTo(*billboards_);
  // The mesh stays owned by this renderer, which writes to it again at the next call.
  return {.mesh = billboards_.get()};
}

}  // namespace OrvanEngine
