/*
 * Builds a mesh of three corners, with texture coordinates and an optional outline, whenever the
 * corners have moved far enough. Update checks them against those stored by the last ReBuild, not
 * those of the last frame, so a slow drift in one direction adds up until it counts.
 */
#include "animation/render-helpers/tri_angle_render.h"

#include <algorithm>
#include <array>

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kMovementToRebuild = 0.1f;  // Squared distances, added up.

float SquaredDistance(Vector3 a, Vector3 b) {
  const Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

/// Where the value lies between the lowest and the highest; 0 when they are one.
float Spread(float value, float lowest, float highest) {
  return highest > lowest ? (value - lowest) / (highest - lowest) : 0;
}

}  // namespace

void TriAngleRender::Awake() { meshFilter = GetComponent<MeshFilter>(); }

void TriAngleRender::CheckReBuild() {
  // One corner moved by 0.3 gives 0.09, which is not enough; two moved by 0.3 give 0.18 and a
  // rebuild.
  const float moved = SquaredDistance(Pos1, lastPos1) + SquaredDistance(Pos2, lastPos2) +
                      SquaredDistance(Pos3, lastPos3);
  if (moved >= kMovementToRebuild) ReBuild();
}

void TriAngleRender::ReBuild() {
  const std::array<Vector3, 3> corners = {Pos1, Pos2, Pos3};
  const auto [min_x, max_x] = std::minmax({Pos1.x, Pos2.x, Pos3.x});
  const auto [min_y, max_y] = std::minmax({Pos1.y, Pos2.y, Pos3.y});
  std::vector<Vector2> uv;
  for (const Vector3& corner : corners) {
    // Corners at x = 0, 4 and 1 get u = 0, 1 and 0.25.
    uv.push_back({Spread(corner.x, min_x, max_x), Spread(corner.y, min_y, max_y)});
  }
  const Ref<Mesh> mesh = Mesh::New();
  mesh->set_vertices({corners.begin(), corners.end()});
  mesh->set_uv(uv);
  mesh->set_triangles({0, 1, 2});
  if (meshFilter) meshFilter->set_sharedMesh(mesh);
  lastPos1 = Pos1;
  lastPos2 = Pos2;
  lastPos3 = Pos3;
  if (lineRender) {
    lineRender->set_positionCount(3);
    for (int i = 0; i < 3; ++i) lineRender->SetPosition(i, corners[i]);
  }
}

}  // namespace client
