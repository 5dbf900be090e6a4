#pragma once

#include <vector>

#include "avatars/springs/flexane_collider.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Makes a chain of bones (hair, cloth, a tail) swing after the model's movement.
///
/// Every bone below `m_Root`, less `m_Exclusions`, is a particle. Once a frame, after the
/// animation has posed the bones, the particles take Verlet steps, are pulled back toward the
/// animated pose, kept at their rest lengths, pushed out of `m_Colliders`, and written back into
/// the bones' rotations and positions. During the updates the bones get their rest pose back, so
/// that the animation starts each frame from it.
///
/// One rate, `GlobalUpdateRate`, serves every chain: a pass takes at most three steps of it and
/// drops the time beyond them. `myLoopPerUpdate` passes run in a frame, each over the whole frame
/// time, ten at most; none leaves the bones as animated, and a negative count is owed into later
/// frames.
///
/// Lengths are in world units; damping, elasticity, stiffness and inertia are shares from 0 to 1,
/// and the curves scale them along the chain, from 0 at the root to 1 at its farthest particle.
/// A curve without keys scales nothing. Main thread only; a steady frame allocates nothing.
class Flexane : public OrvanEngine::ScriptComponent {
 public:
  using Vector3 = OrvanEngine::Vector3;
  using AnimationCurve = OrvanEngine::AnimationCurve;

  enum class FreezeAxis { None, X, Y, Z };

  /// Steps per second of every chain; 0 or less takes one step in each pass.
  static inline float GlobalUpdateRate = 30;
  /// What new chains take for `myLoopPerUpdate`, and all do in each frame while `reSetRate`.
  static inline int GlobalLoopPerUpdate = 1;
  static inline bool reSetRate = false;

  int myLoopPerUpdate = 1;  ///< Passes a frame; takes GlobalLoopPerUpdate when the chain is made.

  Handle<OrvanEngine::Transform> m_Root;  ///< The chain's first bone; without it, nothing moves.
  float m_UpdateRate = 60;                ///< Kept for scripts; the steps keep GlobalUpdateRate.
  float m_Damping = 0.1f;                 ///< Share of the velocity lost in a step.
  AnimationCurve m_DampingDistrib;
  float m_Elasticity = 0.1f;  ///< Share of the way back to the animated pose in a step.
  AnimationCurve m_ElasticityDistrib;
  float m_Stiffness = 0.1f;  ///< How little a particle may stray from the pose: 1 holds it there.
  AnimationCurve m_StiffnessDistrib;
  float m_Inert = 0;  ///< Share of the object's own movement that the particles follow at once.
  AnimationCurve m_InertDistrib;
  float m_Radius = 0;  ///< Of each particle, against the colliders.
  AnimationCurve m_RadiusDistrib;
  /// Adds a particle after each leaf bone, this many times the leaf's own length beyond it...
  float m_EndLength = 0;
  /// ...or, while that is 0, at this offset from the leaf, in the object's space.
  Vector3 m_EndOffset;
  Vector3 m_Gravity;  ///< World space, at the rest pose: the part along the pose is not applied.
  Vector3 m_Force;    ///< World space.
  std::vector<Handle<FlexaneCollider>> m_Colliders;
  std::vector<Handle<OrvanEngine::Transform>> m_Exclusions;  ///< Left out with what lies below.
  FreezeAxis m_FreezeAxis = FreezeAxis::None;  ///< Keeps a particle in a plane through its parent.
  bool m_DistantDisable = false;               ///< Kept for scripts; nothing reads it.
  Handle<OrvanEngine::Transform> m_ReferenceObject;  ///< For CheckDistance; else the main camera.
  float m_DistanceToObject = 20;

  /// Blends stiffness toward 1 as it falls, and stops the chain at 0, which puts back the bones'
  /// rest pose. Raised from 0, the particles start again from the bones where they stand.
  void SetWeight(float w);
  float GetWeight() const { return m_Weight; }

  /// The on-screen test: the chain runs exactly while its object stands inside the battle's
  /// scene camera's view. Without that camera nothing changes. Nothing here calls it, so a chain
  /// runs wherever it is until a caller does.
  void CheckEnable();

  /// Whether the object lies beyond m_DistanceToObject of the reference; coming near again puts
  /// the particles back on the bones. The frame step does not read it.
  void CheckDistance();

  SK_HOST_SECTION;

  /// One particle for each bone of the chain, and for each end point.
  struct Particle {
    Handle<OrvanEngine::Transform> m_Transform;  ///< None for an end particle.
    int m_ParentIndex = -1;
    float m_Damping = 0;
    float m_Elasticity = 0;
    float m_Stiffness = 0;
    float m_Inert = 0;
    float m_Radius = 0;
    float m_BoneLength = 0;  ///< Along the chain, from the root.
    Vector3 m_Position;
    Vector3 m_PrevPosition;
    Vector3 m_EndOffset;  ///< Of an end particle: in its parent bone's space.
    Vector3 m_InitLocalPosition;
    OrvanEngine::Quaternion m_InitLocalRotation;
  };

  const std::vector<Particle>& particles() const { return m_Particles; }

  /// Builds the chain anew from the bones as they stand.
  void SetupParticles();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  void LateUpdate() override;

  void UpdateFlexanes(float t);
  void RunPass(float t);
  int CountSteps(float t);
  void AppendParticles(Handle<OrvanEngine::Transform> bone, int parentIndex, float boneLength);
  void UpdateParameters();
  void UpdateParticles1();
  void UpdateParticles2();
  void SkipUpdateParticles();
  void ApplyParticlesToTransforms();
  void ResetParticlesPosition();
  void InitTransforms();

  float RestLength(const Particle& p, const Particle& p0) const;
  Vector3 RestPosition(const Particle& p, const Particle& p0) const;
  void KeepShape(Particle& p, const Particle& p0, float rest_length, bool elastic) const;
  static void KeepLength(Particle& p, const Particle& p0, float rest_length);
  void Freeze(Particle& p, const Particle& p0) const;
  bool IsExcluded(const OrvanEngine::Transform& bone) const;

  Vector3 m_LocalGravity;
  Vector3 m_ObjectMove;
  Vector3 m_ObjectPrevPosition;
  float m_BoneTotalLength = 0;
  float m_ObjectScale = 1;
  float m_Time = 0;
  float m_Weight = 1;
  bool m_DistantDisabled = false;
  bool enable = true;               // The late step runs only while it is set.
  Handle<OrvanEngine::Camera> cam;  // Of the on-screen test, once found.
  std::vector<Particle> m_Particles;
  int updateTimes = 0;  // Passes still owed.
};

}  // namespace client
