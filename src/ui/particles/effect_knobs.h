#pragma once

#include "platform/engine/render/material.h"
#include "platform/engine/scene/script_component.h"

// Two knobs that the scripts turn on effects inside the interface. Without the part that they turn,
// the setters do nothing and the getters give 0.1.

namespace OrvanEngine {
class MeshRenderer;
class ParticleSystem;
}  // namespace OrvanEngine

namespace client {

/// The start speed and the particle count of the particle system on its object, with ranges set in
/// the template for the scripts to read.
class ChangeParticleSystemValue : public OrvanEngine::ScriptComponent {
 public:
  float startSpeedMin = 0;
  float startSpeedMax = 0;
  int minParticlesCount = 0;
  int maxParticlesCount = 0;

  float GetStartSpeedMin() const { return startSpeedMin; }
  float GetStartSpeedMax() const { return startSpeedMax; }
  float GetMinParticlesCount() const { return static_cast<float>(minParticlesCount); }
  float GetMaxParticlesCount() const { return static_cast<float>(maxParticlesCount); }

  /// The system's start-speed multiplier.
  void ChangeStartSpeedByFloat(float speed);
  float GetStartSpeed() const;
  void ChangeMaxParticles(int count);
  float GetMaxParticles() const;
  void Init() {}

 protected:
  void Awake() override;

 private:
  Handle<OrvanEngine::ParticleSystem> particleSystem;
};

/// The scrolling speed "_USpeed" of the material of the mesh renderer on its object, in the
/// renderer's own copy of it.
class ChangeUVSpeed : public OrvanEngine::ScriptComponent {
 public:
  void ChangeUVSpeedByFloat(float speed);
  float GetUVSpeed() const;
  void Init() {}

 protected:
  void Awake() override;

 private:
  /// The renderer's own copy, made on first use; none without a renderer or a material.
  Ref<OrvanEngine::Material> OwnMaterial() const;

  Handle<OrvanEngine::MeshRenderer> meshRenderer;
};

}  // namespace client
