#pragma once

#include <vector>

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class ParticleSystem;
}

namespace client {

/// A bullet that has hit fades out before it goes back to the object pool: `HideObjList` goes at
/// once, `StopParticles` stop after `DelayTime`, and the object is recycled after `RecycleTime`,
/// with everything restored for its next use.
class BulletDelayDestroy final : public OrvanEngine::ScriptComponent {
 public:
  float DelayTime = 0;
  float RecycleTime = 1;
  std::vector<Handle<OrvanEngine::GameObject>> HideObjList;
  std::vector<Handle<OrvanEngine::ParticleSystem>> StopParticles;
  bool mIsStartCount = false;
  float initDelayTime = 0;
  float maxDelayTime = 0;
  bool setActive = false;

  void StartCoundown();
  /// Once a countdown.
  void StopAndDeactive();
  void Reset();

 protected:
  void Start() override;

 private:
  void Update() override;
};

/// An effect that slides to `AimPos` over `DelayTime` and then goes back to the object pool.
class DelayPosDestroy final : public OrvanEngine::ScriptComponent {
 public:
  float DelayTime = 0.1f;
  OrvanEngine::Vector3 AimPos;
  bool startRecycle = false;  ///< Cleared when it recycles.
  float coutTime = 0;
  OrvanEngine::Vector3 initPos;

  void StartCoundown(OrvanEngine::Vector2 pos);

 private:
  void Update() override;
};

/// Destroys its object `destroyTime` seconds after it starts.
class DestroyThisTime final : public OrvanEngine::ScriptComponent {
 public:
  float destroyTime = 5;

 protected:
  void Start() override;
};

}  // namespace client
