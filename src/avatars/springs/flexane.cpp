/*
 * Simulates a bone chain as particles and writes the result back into the bones. SetupParticles
 * walks the bones into m_Particles with each parent ahead of its children, and the later loops
 * rely on that order to find a parent already settled. In each frame Update puts back the rest
 * pose, and LateUpdate runs the passes, which read the bones as the pose to return to. Particle
 * positions live on between frames, so whatever makes the chain jump or pause has to call
 * ResetParticlesPosition before it runs again.
 */
#include "avatars/springs/flexane.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "animation/avatar-animation/battle_view.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/time.h"

namespace client {

using OrvanEngine::Mathf;
using OrvanEngine::Quaternion;
using OrvanEngine::Transform;
using OrvanEngine::Vector3;

namespace {

constexpr int kMaxStepsPerPass = 3;
constexpr int kMostPassesPerFrame = 10;  // A script's count beyond it would stall the frame.

// A curve scales a parameter only when it has keys.
float Distribute(float value, const OrvanEngine::AnimationCurve& curve, float along) {
  return curve.keys.empty() ? value : value * curve.Evaluate(along);
}

}  // namespace

void Flexane::Awake() { myLoopPerUpdate = GlobalLoopPerUpdate; }

void Flexane::Start() { SetupParticles(); }

// A chain enabled again starts from the bones without its old speed; one not yet built has no
// particles to move.
void Flexane::OnEnable() { ResetParticlesPosition(); }

void Flexane::OnDisable() { InitTransforms(); }

void Flexane::Update() {
  if (reSetRate) myLoopPerUpdate = GlobalLoopPerUpdate;
  // The passes write their swing into the bones, and a bone that no animation drives would keep it
  // and have it read as its pose in the next frame. With no passes to run, the bones are left
  // alone.
  if (myLoopPerUpdate >= 1 && m_Weight > 0) InitTransforms();
}

void Flexane::LateUpdate() {
  if (enable && m_Weight > 0) UpdateFlexanes(OrvanEngine::Time::get_deltaTime());
}

void Flexane::SetWeight(float w) {
  if (m_Weight == w) return;
  // Update stops restoring the bones at weight 0, so it is done here a last time. Both tests need
  // the old weight, which is why m_Weight is set last.
  if (w == 0) {
    InitTransforms();
  } else if (m_Weight == 0) {
    ResetParticlesPosition();
  }
  m_Weight = w;
}

void Flexane::CheckEnable() {
  if (!cam) {
    const BattleView* const view = BattleView::Current();
    if (!view) return;
    cam = view->SceneScreenCamera();
    if (!cam) return;
  }
  const Vector3 point = cam->WorldToViewportPoint(get_transform()->get_position());
  // The left and bottom edges count as inside, the right and top edges as outside.
  enable = point.x >= 0 && point.x < 1 && point.y >= 0 && point.y < 1;
}

void Flexane::CheckDistance() {
  Handle<Transform> reference = m_ReferenceObject;
  if (!reference) {
    const Handle<OrvanEngine::Camera> camera = OrvanEngine::Camera::get_main();
    if (camera) reference = camera->get_transform();
  }
  if (!reference) return;
  const float squared =
      (reference->get_position() - get_transform()->get_position()).get_sqrMagnitude();
  const bool distant = squared > m_DistanceToObject * m_DistanceToObject;
  // Only a crossing of the limit goes further, so a chain that stays near is not reset at each
  // call.
  if (distant == m_DistantDisabled) return;
  if (!distant) ResetParticlesPosition();
  m_DistantDisabled = distant;
}

// Setup

void Flexane::SetupParticles() {
  m_Particles.clear();
  if (!m_Root) return;
  const Transform& self = *get_transform();
  // Gravity is kept in the root's space as the root stands now; UpdateParticles1 turns it with the
  // root to tell how much of it the pose already shows.
  m_LocalGravity = m_Root->InverseTransformDirection(m_Gravity);
  m_ObjectScale = self.get_lossyScale().x;
  m_ObjectPrevPosition = self.get_position();
  m_ObjectMove = {};
  m_BoneTotalLength = 0;
  AppendParticles(m_Root, -1, 0);
  // Runs after the whole chain is built, since the curves need the final m_BoneTotalLength.
  UpdateParameters();
}

// Called only from SetupParticles, so a later change of m_Damping, the other shares, the radius or
// their curves takes effect when the chain is built again.
void Flexane::UpdateParameters() {
  for (Particle& p : m_Particles) {
    p.m_Damping = m_Damping;
    p.m_Elasticity = m_Elasticity;
    p.m_Stiffness = m_Stiffness;
    p.m_Inert = m_Inert;
    p.m_Radius = m_Radius;
    if (m_BoneTotalLength > 0) {
      // A particle 0.5 along a chain of total length 2 reads its curves at 0.25.
      const float along = p.m_BoneLength / m_BoneTotalLength;
      p.m_Damping = Distribute(p.m_Damping, m_DampingDistrib, along);
      p.m_Elasticity = Distribute(p.m_Elasticity, m_ElasticityDistrib, along);
      p.m_Stiffness = Distribute(p.m_Stiffness, m_StiffnessDistrib, along);
      p.m_Inert = Distribute(p.m_Inert, m_InertDistrib, along);
      p.m_Radius = Distribute(p.m_Radius, m_RadiusDistrib, along);
    }
    // Clamped after the curves, which may carry a value out of its range.
    p.m_Damping = Mathf::Clamp01(p.m_Damping);
    p.m_Elasticity = Mathf::Clamp01(p.m_Elasticity);
    p.m_Stiffness = Mathf::Clamp01(p.m_Stiffness);
    p.m_Inert = Mathf::Clamp01(p.m_Inert);
    p.m_Radius = std::max(p.m_Radius, 0.f);
  }
}

void Flexane::AppendParticles(Handle<Transform> bone, int parentIndex, float boneLength) {
  Particle p{.m_Transform = bone, .m_ParentIndex = parentIndex};
  if (bone) {
    p.m_Position = p.m_PrevPosition = bone->get_position();
    p.m_InitLocalPosition = bone->get_localPosition();
    p.m_InitLocalRotation = bone->get_localRotation();
  } else {
    const Transform& pb = *m_Particles[parentIndex].m_Transform;
    if (m_EndLength > 0) {
      const Handle<Transform> ppb = pb.get_parent();
      // Mirrors the bone's parent through the bone: with the parent at x = 1 and the leaf at x =
      // 3, the point is 5, and m_EndLength 0.5 puts the particle at 4.
      p.m_EndOffset =
          ppb ? pb.InverseTransformPoint(pb.get_position() * 2 - ppb->get_position()) * m_EndLength
              : Vector3(m_EndLength, 0, 0);
    } else {
      p.m_EndOffset = pb.InverseTransformPoint(get_transform()->TransformDirection(m_EndOffset) +
                                               pb.get_position());
    }
    p.m_Position = p.m_PrevPosition = pb.TransformPoint(p.m_EndOffset);
  }

  if (parentIndex >= 0) {
    boneLength +=
        Vector3::Distance(m_Particles[parentIndex].m_Transform->get_position(), p.m_Position);
    p.m_BoneLength = boneLength;
    m_BoneTotalLength = std::max(m_BoneTotalLength, boneLength);
  }

  // The index is passed down, not a reference, because push_back in the deeper calls may move the
  // particles.
  const int index = static_cast<int>(m_Particles.size());
  m_Particles.push_back(p);
  if (!bone) return;

  for (int i = 0; i < bone->get_childCount(); ++i) {
    const Handle<Transform> child = bone->GetChild(i);
    if (!IsExcluded(*child)) AppendParticles(child, index, boneLength);
  }
  // Counts all children, so a bone whose children are all excluded gets no end particle.
  if (bone->get_childCount() == 0 && (m_EndLength > 0 || m_EndOffset != Vector3::get_zero())) {
    AppendParticles(nullptr, index, boneLength);
  }
}

bool Flexane::IsExcluded(const Transform& bone) const {
  return std::ranges::any_of(
      m_Exclusions, [&](const Handle<Transform>& excluded) { return excluded.get() == &bone; });
}

// The frame step

void Flexane::UpdateFlexanes(float t) {
  if (!m_Root) return;
  // Owed passes add up without overflowing, and those beyond the most in a frame are dropped.
  updateTimes = static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{updateTimes} + myLoopPerUpdate,
                               std::numeric_limits<int>::min(), kMostPassesPerFrame));
  // A debt is worked off frame by frame: from -2, a count of 1 gives -1, then 0, and a pass runs
  // in the third frame.
  if (updateTimes < 1) return;
  do {
    RunPass(t);
  } while (--updateTimes > 0);
}

void Flexane::RunPass(float t) {
  const Transform& self = *get_transform();
  // Taken without its sign, so that a mirrored object does not turn the force round or make the
  // radii negative.
  m_ObjectScale = std::abs(self.get_lossyScale().x);
  m_ObjectMove = self.get_position() - m_ObjectPrevPosition;
  m_ObjectPrevPosition = self.get_position();

  const int steps = CountSteps(t);
  if (steps > 0) {
    for (int i = 0; i < steps; ++i) {
      UpdateParticles1();
      UpdateParticles2();
      m_ObjectMove = {};  // Only the first step carries the object's move.
    }
  } else {
    // The frame was too short for a step, but the bones have been posed anew, so the particles are
    // carried along and still written back.
    SkipUpdateParticles();
  }
  ApplyParticlesToTransforms();
}

int Flexane::CountSteps(float t) {
  if (GlobalUpdateRate <= 0) return 1;
  const float dt = 1 / GlobalUpdateRate;
  m_Time += t;
  int steps = 0;
  // At 30 steps a second, frames of 0.02 s give no step, then one with about 0.0067 s left over. A
  // frame of 0.2 s gives three steps and loses the rest.
  while (m_Time >= dt) {
    m_Time -= dt;
    if (++steps >= kMaxStepsPerPass) {
      m_Time = 0;  // What lies beyond is dropped.
      break;
    }
  }
  return steps;
}

void Flexane::UpdateParticles1() {
  const Vector3 fdir = m_Gravity.get_normalized();
  const Vector3 rf = m_Root->TransformDirection(m_LocalGravity);
  // The share of gravity the pose already shows is taken off. At the root's setup rotation that is
  // all of it, leaving no pull; tilted by 60 degrees half remains, and from 90 degrees on gravity
  // acts in full.
  const Vector3 pf = fdir * std::max(Vector3::Dot(rf, fdir), 0.f);
  const Vector3 force = (m_Gravity - pf + m_Force) * m_ObjectScale;

  for (Particle& p : m_Particles) {
    if (p.m_ParentIndex >= 0) {
      const Vector3 v = p.m_Position - p.m_PrevPosition;
      const Vector3 move = m_ObjectMove * p.m_Inert;
      // The old position is shifted by the same move, so that following the object does not count
      // as speed in the next step.
      p.m_PrevPosition = p.m_Position + move;
      p.m_Position = p.m_Position + v * (1 - p.m_Damping) + force + move;
    } else {
      p.m_PrevPosition = p.m_Position;
      p.m_Position = p.m_Transform->get_position();
    }
  }
}

void Flexane::UpdateParticles2() {
  // Starts past the root, which UpdateParticles1 has pinned to its bone.
  for (std::size_t i = 1; i < m_Particles.size(); ++i) {
    Particle& p = m_Particles[i];
    const Particle& p0 = m_Particles[p.m_ParentIndex];
    const float rest_length = RestLength(p, p0);
    KeepShape(p, p0, rest_length, true);
    for (const Handle<FlexaneCollider>& collider : m_Colliders) {
      if (collider && collider->get_enabled()) {
        collider->Collide(p.m_Position, p.m_Radius * m_ObjectScale);
      }
    }
    Freeze(p, p0);
    // Comes last, so the rest length holds at the end of the step even where a collider pushed the
    // particle. Moving along the line to the parent keeps it in the plane set by Freeze.
    KeepLength(p, p0, rest_length);
  }
}

void Flexane::SkipUpdateParticles() {
  for (Particle& p : m_Particles) {
    if (p.m_ParentIndex < 0) {
      p.m_PrevPosition = p.m_Position;
      p.m_Position = p.m_Transform->get_position();
      continue;
    }
    const Vector3 move = m_ObjectMove * p.m_Inert;
    // Both positions move together, which carries the particle along without adding speed.
    // Damping, forces and elasticity are shares of a full step and are left out here.
    p.m_PrevPosition = p.m_PrevPosition + move;
    p.m_Position = p.m_Position + move;
    const Particle& p0 = m_Particles[p.m_ParentIndex];
    const float rest_length = RestLength(p, p0);
    KeepShape(p, p0, rest_length, false);
    KeepLength(p, p0, rest_length);
  }
}

float Flexane::RestLength(const Particle& p, const Particle& p0) const {
  return p.m_Transform
             ? Vector3::Distance(p0.m_Transform->get_position(), p.m_Transform->get_position())
             : p0.m_Transform->TransformVector(p.m_EndOffset).get_magnitude();
}

// The animated place of the particle, hung from where its parent particle is now.
Vector3 Flexane::RestPosition(const Particle& p, const Particle& p0) const {
  OrvanEngine::Matrix4x4 matrix = p0.m_Transform->get_localToWorldMatrix();
  // Column 3 is the translation; replacing it keeps the parent bone's rotation and scale, but lets
  // the rest position follow the parent particle's swing.
  matrix.SetColumn(3, {p0.m_Position.x, p0.m_Position.y, p0.m_Position.z, 1});
  return matrix.MultiplyPoint3x4(p.m_Transform ? p.m_Transform->get_localPosition()
                                               : p.m_EndOffset);
}

void Flexane::KeepShape(Particle& p, const Particle& p0, float rest_length, bool elastic) const {
  const float stiffness = Mathf::Lerp(1, p.m_Stiffness, m_Weight);
  const bool pulls = elastic && p.m_Elasticity > 0;
  if (stiffness <= 0 && !pulls) return;

  const Vector3 rest = RestPosition(p, p0);
  if (pulls) p.m_Position = p.m_Position + (rest - p.m_Position) * p.m_Elasticity;
  if (stiffness <= 0) return;
  const Vector3 d = rest - p.m_Position;
  const float length = d.get_magnitude();
  // The stray allowed at rest length 1 is 1.8 for stiffness 0.1 and 0 for stiffness 1. As the
  // limit is not negative, a length above it is never 0 in the division.
  const float limit = rest_length * (1 - stiffness) * 2;
  if (length > limit) p.m_Position = p.m_Position + d * ((length - limit) / length);
}

void Flexane::KeepLength(Particle& p, const Particle& p0, float rest_length) {
  const Vector3 dd = p0.m_Position - p.m_Position;
  const float length = dd.get_magnitude();
  // At length 1.2 and rest length 1 the particle moves 0.2 toward its parent; when too close the
  // factor is negative and pushes it away. At length 0 there is no direction, so it stays.
  if (length > 0) p.m_Position = p.m_Position + dd * ((length - rest_length) / length);
}

void Flexane::Freeze(Particle& p, const Particle& p0) const {
  Vector3 normal;
  switch (m_FreezeAxis) {
    case FreezeAxis::X:
      normal = p0.m_Transform->get_right();
      break;
    case FreezeAxis::Y:
      normal = p0.m_Transform->get_up();
      break;
    case FreezeAxis::Z:
      normal = p0.m_Transform->get_forward();
      break;
    default:
      return;
  }
  // Removes the part of the offset from the parent that runs along the normal.
  p.m_Position = p.m_Position - normal * Vector3::Dot(normal, p.m_Position - p0.m_Position);
}

// Writing back, resetting

void Flexane::ApplyParticlesToTransforms() {
  for (std::size_t i = 1; i < m_Particles.size(); ++i) {
    const Particle& p = m_Particles[i];
    const Particle& p0 = m_Particles[p.m_ParentIndex];
    Transform& parent_bone = *p0.m_Transform;
    // A bone with several children cannot point at all of them, so it keeps its rotation and the
    // children are only moved.
    if (parent_bone.get_childCount() <= 1) {
      const Vector3 local = p.m_Transform ? p.m_Transform->get_localPosition() : p.m_EndOffset;
      const Quaternion turn = Quaternion::FromToRotation(parent_bone.TransformDirection(local),
                                                         p.m_Position - p0.m_Position);
      parent_bone.set_rotation(turn * parent_bone.get_rotation());
    }
    // Set after the parent's turn, which moves this bone too.
    if (p.m_Transform) p.m_Transform->set_position(p.m_Position);
  }
}

void Flexane::ResetParticlesPosition() {
  for (Particle& p : m_Particles) {
    // Equal positions mean no speed in the next step.
    p.m_Position = p.m_PrevPosition =
        p.m_Transform ? p.m_Transform->get_position()
                      : m_Particles[p.m_ParentIndex].m_Transform->TransformPoint(p.m_EndOffset);
  }
  // Without this, the way the object went while the chain was stopped would count as one sudden
  // move.
  m_ObjectPrevPosition = get_transform()->get_position();
}

void Flexane::InitTransforms() {
  for (const Particle& p : m_Particles) {
    if (p.m_Transform) {
      p.m_Transform->set_localPosition(p.m_InitLocalPosition);
      p.m_Transform->set_localRotation(p.m_InitLocalRotation);
    }
  }
}

}  // namespace client
