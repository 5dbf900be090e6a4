/*
 * Renders the particle shader into an offscreen window and samples pixels. It builds by hand what
 * the shader needs: a map of seen cells, the world rectangle that the map covers, and a mesh of
 * quads collapsed to points. One quad lies over a seen cell and one over an unseen cell, so a
 * single frame shows both outcomes.
 */
#include "platform/engine/math/mathf.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/game_object.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::Shows;

class GpuParticle : public test::BattleTest {
 protected:
  // The real content is loaded, since the shader under test comes from there.
  GpuParticle() : BattleTest({}, test::Content::kWith) {}
};

// Two collapsed quads over a grid of two cells, the left one seen: only the right one shows.
TEST_F(GpuParticle, OpensEachPointTowardTheCameraWhereTheGroundIsUnseen) {
  test::OffscreenWindow window{640, 400};
  constexpr Color kGround = {0.4f, 0.6f, 0.4f, 1};
  AddCamera()->GetComponent<Camera>()->set_backgroundColor(kGround);

  const auto grid = Texture2D::New(2, 1);
  // Point filtering keeps the two cells from blending into each other.
  grid->set_filterMode(FilterMode::Point);
  grid->SetPixels({Color(1, 0, 0, 0), Color(0, 0, 0, 0)});
  grid->Apply();
  // From (-4, -1), 8 wide and 2 high, so each cell is 4 wide and the quads at x = -2 and 2 stand
  // in the middle of theirs.
  Shader::SetGlobalVector("_RenderMapRect", {-4, -1, 8, 2});

  const auto mesh = Mesh::New();
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
  for (const float x : {-2.0f, 2.0f}) {
    const int first = static_cast<int>(vertices.size());
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
      // The four corners share one position; the corner's direction travels in the uv, and the
      // shader spreads them.
      vertices.emplace_back(x, 0, 0);
      uvs.push_back(corner);
    }
    for (const int k : {0, 1, 3, 1, 2, 3}) triangles.push_back(first + k);
  }
  mesh->set_vertices(vertices);
  mesh->set_uv(uvs);
  mesh->set_triangles(triangles);
  const Handle<GameObject> clouds = NewObject("SceneParticle");
  clouds->AddComponent<MeshFilter>()->set_sharedMesh(mesh);
  const auto material = Material::New(Cast<Shader>(ResLoader::LoadAsset("Shader/GPUParticle")));
  material->SetTexture("_MapTex", grid);
  // A scale of 1 opens the right quad from x = 1 to 3, so 2 is covered and 3.5 is not.
  material->SetFloat("_SizeScale", 1);
  clouds->AddComponent<MeshRenderer>()->set_sharedMaterial(material);
  RunFrames();
  window.Keep("gpu-particle");

  const auto at = [&](float x, float y) {
    const Vector3 pixel = Camera::get_main()->WorldToScreenPoint({x, y});
    return window.Pixel(Mathf::FloorToInt(pixel.x), Mathf::FloorToInt(pixel.y));
  };
  EXPECT_THAT(at(-2, 0.5f), Shows(kGround));
  EXPECT_THAT(at(2, 0.5f), Shows(Color::get_white()));
  EXPECT_THAT(at(3.5f, 0), Shows(kGround)) << "a quad of half-size 1";
}

}  // namespace
}  // namespace client
