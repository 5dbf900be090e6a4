/*
 * Records where the object has been as a list of world-space sections, and rebuilds a mesh from
 * them in every frame. Update first lets Iterate add a section at the front, then UpdateTrail
 * drops expired ones from the back and writes the mesh, and only after a ribbon was drawn does the
 * lifetime move. Nothing happens until Start has made the mesh.
 */
#include "ui/particles/ui_trail.h"

#include <algorithm>

#include "platform/engine/math/mathf.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

void UITrail::Start() {
  GameObject& object = *get_gameObject();
  mMesh = MakeRef<Mesh>();
  object.GetOrAddComponent<MeshFilter>()->set_mesh(mMesh);
  mMeshRenderer = object.GetOrAddComponent<MeshRenderer>();
  mMeshRenderer->set_sharedMaterial(trailMaterial);
  mLastPosition = get_transform()->get_position();
}

void UITrail::ClearTrail() {
  if (!mMesh) return;
  trailLifetime = desiredTrailLifetime = 0;
  mMesh->Clear();
  mTrailSectionList.clear();
}

void UITrail::Update() {
  if (!mMesh) return;
  const float now = Time::get_time();
  Iterate(now);
  if (UpdateTrail(now)) MoveLifeTowardsTarget();
}

void UITrail::Iterate(float now) {
  const Vector3 position = get_transform()->get_position();
  const Vector3 moved = position - mLastPosition;
  // A quarter turn of the motion in the plane: a move of (3, 0) gives (0, 1).
  const Vector3 up = Vector3(-moved.y, moved.x, 0).get_normalized();
  const Vector3 from =
      mTrailSectionList.empty() ? mLastPosition : mTrailSectionList.front().startPoint;
  // Written as a negation so that a NaN distance adds no section either.
  if (!(Vector3::Distance(position, from) > minDistance)) {
    if (mTrailSectionList.empty()) mMesh->Clear();
    return;
  }
  mTrailSectionList.push_front({position, up, now, trailLifetime});
  // Moves on only with a new section, so slow steps add up: at 0.04 a frame and a minDistance of
  // 0.1, the third frame adds one.
  mLastPosition = position;
}

bool UITrail::UpdateTrail(float now) {
  // The oldest is at the back, and the loop stops at the first live section. Each keeps the
  // lifetime it was made with.
  while (!mTrailSectionList.empty() && !mTrailSectionList.back().IsAlive(now)) {
    mTrailSectionList.pop_back();
  }
  const int count = static_cast<int>(mTrailSectionList.size());
  if (count < 2) {
    mMesh->Clear();
    return false;
  }

  mVertexBuffer.resize(2 * count);
  mColorBuffer.resize(2 * count);
  mUVColor.resize(2 * count);
  mWorldToLocalMatrix = get_transform()->get_worldToLocalMatrix();
  for (int i = 0; i < count; ++i) {
    const TrailSection& section = mTrailSectionList[i];
    const float age = now - section.spawnTime;
    // The newest section is held at 0, so the head keeps startColor even when the object rests.
    // The clamp covers sections older than a lifetime that has since shrunk.
    const float u = i == 0 ? 0 : trailLifetime > 0 ? Mathf::Clamp01(age / trailLifetime) : 1;
    const Vector3 half = section.upDirection * (trailLength * 0.5f);
    // The mesh moves with the object, so world points are taken into its current space to keep the
    // ribbon in place.
    mVertexBuffer[2 * i] = mWorldToLocalMatrix.MultiplyPoint(section.startPoint - half);
    mVertexBuffer[2 * i + 1] = mWorldToLocalMatrix.MultiplyPoint(section.startPoint + half);
    mUVColor[2 * i] = {u, 0};
    mUVColor[2 * i + 1] = {u, 1};
    mColorBuffer[2 * i] = mColorBuffer[2 * i + 1] = Color::Lerp(startColor, endColor, u);
  }
  mTriangles.clear();
  for (int i = 0; i + 1 < count; ++i) {
    const int at = 2 * i;
    // Neighbouring sections share their edge: the second pair gives 2, 3, 4 and 4, 3, 5.
    mTriangles.insert(mTriangles.end(), {at, at + 1, at + 2, at + 2, at + 1, at + 3});
  }
  // Emptied first, since old triangles could point past a shorter vertex list.
  mMesh->Clear();
  mMesh->set_vertices(mVertexBuffer);
  mMesh->set_colors(mColorBuffer);
  mMesh->set_uv(mUVColor);
  mMesh->set_triangles(mTriangles);
  return true;
}

void UITrail::MoveLifeTowardsTarget() {
  // The step is the same in every frame, however long it lasted: at a speed of 1, going from 1 to
  // 0.7 takes about 100 frames. The max and min below stop it at the target.
  const float step = mDeltaTime * timeTransitionSpeed;
  if (trailLifetime > desiredTrailLifetime) {
    trailLifetime = std::max(desiredTrailLifetime, trailLifetime - step);
  } else if (trailLifetime < desiredTrailLifetime) {
    trailLifetime = std::min(desiredTrailLifetime, trailLifetime + step);
  }
}

}  // namespace client
