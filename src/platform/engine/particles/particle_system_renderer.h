#pragma once

#include "platform/engine/render/mesh.h"
#include "platform/engine/render/renderer.h"

namespace OrvanEngine {

class ParticleSystem;

/// Draws the particles of its object as squares that face the camera, the youngest on top. Their
/// size follows the object's world scale along y.
class ParticleSystemRenderer : public Renderer {
 public:
  Bounds get_bounds() override;

  SK_HOST_SECTION;

  Geometry GetGeometry(const Camera& camera) override;

 protected:
  void Awake() override { DefaultToSpriteMaterial(); }

 private:
  const ParticleSystem* FindSystem();
  Matrix4x4 SimulationToWorld(const ParticleSystem& system) const;
  float SizeFactor() const;

  Handle<ParticleSystem> system_;
  Ref<Mesh> billboards_ = MakeRef<Mesh>();
};

}  // namespace OrvanEngine
