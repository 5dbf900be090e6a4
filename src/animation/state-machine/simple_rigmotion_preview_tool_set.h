#pragma once

#include <string>
#include <vector>

#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// What the tools that author clip state machines use to play particle effects in step with a
/// previewed clip: effects are placed under one root, started at their events' clip times, and
/// simulated to wherever the clip is scrubbed.
class SimpleRigmotionPreviewToolSet final : public OrvanEngine::ScriptComponent {
 public:
  struct ParticleSystemInfo {
    Handle<OrvanEngine::ParticleSystem> particleSystem;
    float eventTriggeredTime = 0;  ///< The clip time at which its event starts it.
  };

  static constexpr const char* kObjectName = "SimpleRigmotionPreviewToolSet(Clone)";
  static constexpr float kSlowestPlayback = 0.7f;  ///< Below this a new effect is left as it is.

  Handle<OrvanEngine::Camera> previewCamara;
  Handle<OrvanEngine::Component> trackball;      ///< The preview's orbit camera; only held.
  Handle<OrvanEngine::GameObject> rootParticle;  ///< The parent of every previewed effect.
  Handle<OrvanEngine::GameObject> slotForActor;  ///< Where the previewed model goes.
  std::string strPreviewClone;
  std::vector<ParticleSystemInfo> listParticleSystemInfo;

  /// The one on the object of kObjectName, or none.
  static Handle<SimpleRigmotionPreviewToolSet> Get();

  /// Puts the root of the effects at the actor's transform, or back under this object.
  void AddParticleRootToActor(Handle<OrvanEngine::Transform> actor);
  void PutParticleRootBack();

  Handle<OrvanEngine::ParticleSystem> GetParticleSystem() const;
  Handle<OrvanEngine::ParticleSystem> AttachParticleSystem();
  void ClearParticleSystemInfo() { listParticleSystemInfo.clear(); }

  /// Places a copy of the template (a particle system or an object) under the root and records
  /// its particle system. With `follow` the copy keeps the template's own local position. A
  /// playback speed of at least kSlowestPlayback is given to the copy's systems, which then play.
  void AddParticleSystem(Handle<OrvanEngine::Object> original, bool follow,
                         OrvanEngine::Vector3 localPosition, OrvanEngine::Quaternion localRotation,
                         float eventTime, float playbackSpeed);
  /// The same at the object's place in the world.
  void AddParticleSystem(Handle<OrvanEngine::Object> original,
                         Handle<OrvanEngine::GameObject> sceneObject, float eventTime,
                         float playbackSpeed, bool follow);

  void SetParticlePlaybackSpeed(float speed);

  /// Runs every recorded effect from its start to the clip time less its event's.
  void SimulateParticles(float elapsed);
};

}  // namespace client
