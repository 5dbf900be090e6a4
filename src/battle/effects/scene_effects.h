#pragma once

// Small components that effect and scene templates carry, each running by itself from its
// template's settings.

#include <vector>

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class Material;
class ParticleSystem;
}  // namespace OrvanEngine

namespace client {

/// Steps one material of its renderer through a grid of tiles, counted row by row from the top
/// left, every `blinkOn` + `blinkOff` seconds. The material's shader does the blinking.
class BlinkSprite final : public OrvanEngine::ScriptComponent {
 public:
  enum class AnimType { ConstantFrame, RandomFrame, ForwardFrame, BackwardFrame };

  int materialIndex = 0;
  OrvanEngine::Vector2 tiles{1, 1};  ///< Columns, rows.
  float blinkOn = 0;
  float blinkOff = 0;
  AnimType animType = AnimType::ConstantFrame;
  int mnFrameIndex = 0;

  int get_constFrame() const { return union_a_; }
  void set_constFrame(int frame) { union_a_ = frame; }
  int get_constFrameMin() const { return union_a_; }
  void set_constFrameMin(int frame) { union_a_ = frame; }
  int get_startFrame() const { return union_a_; }
  void set_startFrame(int frame) { union_a_ = frame; }
  int get_constFrameMax() const { return union_b_; }
  void set_constFrameMax(int frame) { union_b_ = frame; }

  SK_HOST_SECTION;

  /// The texture offset of a frame.
  OrvanEngine::Vector2 OffsetOf(int frame) const;
  /// The next frame after `mnFrameIndex`, by `animType`.
  int NextFrame() const;

 protected:
  void Start() override;

 private:
  void Update() override;
  void ShowNext();

  SK_AUTHORED int union_a_ = 0;
  SK_AUTHORED int union_b_ = 0;
  Ref<OrvanEngine::Material> mMaterial;
  float wait_ = 0;
};

/// Turns its flat object in the x-y plane toward `lookAtObj`, `offset` beside it. Enabling forgets
/// the target; disabling puts the rotation back.
class LookAtObj final : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::Transform> lookAtObj;
  OrvanEngine::Vector3 offset;
  OrvanEngine::Vector2 BaseDirect{1, 0};
  OrvanEngine::Quaternion initRot;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
};

/// A random turn when enabled, within a range on each axis; `ReverseChilds` turn the other way.
class RandomRotation final : public OrvanEngine::ScriptComponent {
 public:
  OrvanEngine::Vector2 xRotRandom;  ///< Minimum and maximum degrees.
  OrvanEngine::Vector2 yRotRandom;
  OrvanEngine::Vector2 zRotRandom;
  std::vector<Handle<OrvanEngine::Transform>> ReverseChilds;

 protected:
  void OnEnable() override;
};

/// Spins in its own space, in degrees a second.
class RotateThis final : public OrvanEngine::ScriptComponent {
 public:
  float rotationSpeedX = 90;
  float rotationSpeedY = 0;
  float rotationSpeedZ = 0;

 private:
  void Update() override;
};

/// Loops from waypoint to waypoint, a leg each 1 / `MoveSpeed` seconds, wobbling sideways by
/// `ShakeA` with a period of 2π `ShakeL` seconds.
class RoundMove final : public OrvanEngine::ScriptComponent {
 public:
  std::vector<Handle<OrvanEngine::Transform>> trans;
  float MoveSpeed = 1;
  float ShakeA = 0.5f;
  float ShakeL = 0.1f;
  float lerp = 0;
  int index = 0;
  OrvanEngine::Vector3 fromPos;
  OrvanEngine::Vector3 toPos;
  OrvanEngine::Vector3 shakeDir;
  OrvanEngine::Vector3 dir;
  OrvanEngine::Vector3 nowPos;

 protected:
  void OnEnable() override;

 private:
  void Update() override;
};

/// Stops and plays the particle systems of its object and children, collected once.
class ParticleStopAndPlay final : public OrvanEngine::ScriptComponent {
 public:
  bool AutoCollectChild = true;
  std::vector<Handle<OrvanEngine::ParticleSystem>> particleList;
  bool bCollected = false;

  void Stop();
  void Play();

 protected:
  void Start() override;

 private:
  void Collect();
};

/// Looks at the main camera after all updates.
class AlwaysFaceCamera final : public OrvanEngine::ScriptComponent {
 private:
  void LateUpdate() override;
};

/// A part that `NodeMgr` shows at `showTime` and hides after `hideTime` (0 for never).
class SK_AUTHORED NodeInfo : public HostObject {
 public:
  Handle<OrvanEngine::GameObject> node;
  float showTime = 0;
  float hideTime = 0;
  bool IsHaveShow = false;
};

/// Shows and hides parts on a schedule from its creation; each is shown once.
class NodeMgr final : public OrvanEngine::ScriptComponent {
 public:
  std::vector<Ref<NodeInfo>> Nodes;
  float curTime = 0;

 private:
  void Update() override;
};

}  // namespace client
