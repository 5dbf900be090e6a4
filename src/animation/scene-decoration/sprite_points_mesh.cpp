/*
 * Turns a list of points into an indexed mesh with one quad for each point, in the points' order.
 * All four vertices of a quad coincide, so the mesh has no area until the shader moves them apart.
 */
#include "animation/scene-decoration/sprite_points_mesh.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr Vector2 kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
// Two triangles that share the edge from corner 1 to corner 3 and wind the same way, so both face
// the same side. The indices depend on the order of kCorners.
constexpr int kQuad[] = {0, 1, 3, 1, 2, 3};

}  // namespace

Ref<Mesh> SpritePointsMesh::Build(std::span<const Vector3> points, const std::string& name) {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  vertices.reserve(4 * points.size());
  uv.reserve(4 * points.size());
  triangles.reserve(6 * points.size());
  for (const Vector3 point : points) {
    // Taken before the four vertices are added: the second point has first = 4 and gets the
    // indices 4, 5, 7, 5, 6, 7.
    const int first = static_cast<int>(vertices.size());
    for (const Vector2 corner : kCorners) {
      vertices.push_back(point);
      uv.push_back(corner);
    }
    for (const int corner : kQuad) triangles.push_back(first + corner);
  }
  const Ref<Mesh> mesh = Mesh::New();
  mesh->set_name(name);
  mesh->SetVertices(vertices);
  mesh->SetUVs(uv);
  mesh->SetTriangles(std::span<const int>(triangles), 0);
  return mesh;
}

}  // namespace client
