/*
 * Builds a sphere and a cube mesh by code and hangs them on new objects with a renderer and a
 * collider. CreatePrimitive takes its mesh from SphereMesh or CubeMesh, which build it at the
 * first call and then hand out the same one, so a change to that mesh shows on every object using
 * it. Both shapes span -0.5 to 0.5 about their centre.
 */
#include "platform/engine/primitives/primitives.h"

#include <cmath>

#include "platform/engine/math/mathf.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/shader.h"

namespace OrvanEngine {
namespace {

constexpr float kHalf = 0.5f;

Ref<Mesh> MakeSphere() {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  // Both loops include their last value, so the seam has two vertices in one place, with u 0 and u
  // 1. That makes 13 rows of 25, or 325 vertices.
  for (int ring = 0; ring <= Primitives::kSphereRings; ++ring) {
    const float v = static_cast<float>(ring) / Primitives::kSphereRings;
    const float polar = v * Mathf::PI;
    for (int segment = 0; segment <= Primitives::kSphereSegments; ++segment) {
      const float u = static_cast<float>(segment) / Primitives::kSphereSegments;
      const float around = u * 2 * Mathf::PI;
      vertices.push_back(Vector3(std::sin(polar) * std::cos(around), -std::cos(polar),
                                 std::sin(polar) * std::sin(around)) *
                         kHalf);
      uv.emplace_back(u, v);
    }
  }
  // Clockwise as seen from outside.
  std::vector<int> triangles;
  const int row = Primitives::kSphereSegments + 1;
  for (int ring = 0; ring < Primitives::kSphereRings; ++ring) {
    for (int segment = 0; segment < Primitives::kSphereSegments; ++segment) {
      const int a = ring * row + segment;
      // For ring 0 and segment 0 this gives 0, 25, 1 and 1, 25, 26. At each pole one of the two
      // triangles shrinks to nothing, as a whole row lies on one point.
      triangles.insert(triangles.end(), {a, a + row, a + 1, a + 1, a + row, a + row + 1});
    }
  }
  const Ref<Mesh> mesh = Mesh::New();
  mesh->set_name("Sphere");
  mesh->set_vertices(vertices);
  mesh->set_uv(uv);
  mesh->set_triangles(triangles);
  mesh->RecalculateNormals();
  return mesh;
}

Ref<Mesh> MakeCube() {
  // Faces share no vertices, 24 in all, so that each can have its own flat normal and the full
  // span of uv.
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  const Vector3 units[] = {Vector3::get_right(), Vector3::get_up(), Vector3::get_forward()};
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      const Vector3 normal = units[axis] * side;
      Vector3 right = units[(axis + 1) % 3];
      Vector3 up = units[(axis + 2) % 3];
      if (side > 0) std::swap(right, up);  // So that every face is clockwise from outside.
      const Vector3 center = normal * kHalf;
      for (const Vector2 corner :
           {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
        vertices.push_back(center + (right * corner.x + up * corner.y) * kHalf);
        uv.emplace_back((corner.x + 1) / 2, (corner.y + 1) / 2);
      }
    }
  }
  const Ref<Mesh> mesh = Mesh::New();
  mesh->set_name("Cube");
  mesh->set_vertices(vertices);
  mesh->set_uv(uv);
  mesh->SetQuads();
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace

Ref<Mesh> Primitives::SphereMesh() {
  static const Ref<Mesh> mesh = MakeSphere();
  return mesh;
}

Ref<Mesh> Primitives::CubeMesh() {
  static const Ref<Mesh> mesh = MakeCube();
  return mesh;
}

Handle<GameObject> Primitives::CreatePrimitive(PrimitiveType type) {
  const bool sphere = type == PrimitiveType::Sphere;
  const Handle<GameObject> object = GameObject::New(sphere ? "Sphere" : "Cube");
  object->AddComponent<MeshFilter>()->set_sharedMesh(sphere ? SphereMesh() : CubeMesh());
  // A material for each object, unlike the mesh, so changing one leaves the others alone.
  object->AddComponent<MeshRenderer>()->set_sharedMaterial(
      Material::New(Shader::Find("Unlit/Texture")));
  if (sphere) {
    object->AddComponent<SphereCollider>();
  } else {
    object->AddComponent<BoxCollider>();
  }
  return object;
}

}  // namespace OrvanEngine
