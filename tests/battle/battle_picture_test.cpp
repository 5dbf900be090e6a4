#include "platform/engine/render/skinned_mesh_renderer.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::Shows;

/// Two balls: a body on the root bone, and a fist one unit up the arm.
Ref<Mesh> MakeBody() {
  constexpr int kSteps = 24;
  std::vector<Vector3> vertices, normals;
  std::vector<BoneWeight> weights;
  std::vector<int> triangles;
  for (const auto& [bone, height, radius] : {std::tuple(0, 0.7f, 0.7f), {1, 2.2f, 0.4f}}) {
    for (int ring = 0; ring <= kSteps; ++ring) {
      for (int step = 0; step <= kSteps; ++step) {
        const int here = static_cast<int>(vertices.size());
        const int above = here - kSteps - 1;
        if (ring > 0 && step > 0) {
          triangles.insert(triangles.end(), {above, above - 1, here, here, above - 1, here - 1});
        }
        normals.push_back(Quaternion::Euler(180.f * ring / kSteps, 360.f * step / kSteps, 0) *
                          Vector3::get_up());
        vertices.push_back(Vector3(0, height) + normals.back() * radius);
        weights.emplace_back().boneIndex0 = bone;
        weights.back().weight0 = 1;
      }
    }
  }
  const auto mesh = MakeRef<Mesh>();
  mesh->set_vertices(vertices);
  mesh->set_normals(normals);
  mesh->set_boneWeights(weights);
  mesh->set_bindposes({Matrix4x4::get_identity(), Matrix4x4::TRS({0, -1, 0}, {}, {1, 1, 1})});
  mesh->set_triangles(triangles);
  return mesh;
}

class BattlePictureTest : public test::BattleTest {
 protected:
  static constexpr Color kGround = {0.4f, 0.6f, 0.4f, 1};
  static constexpr Color kSkin = {1, 0.6f, 0.2f, 1};
  static constexpr Color kShade = {0.62f, 0.6f * 0.6f, 0.72f * 0.2f, 1};
  static constexpr Color kInk = {0, 0, 0, 1};

  BattlePictureTest() : BattleTest({}, test::Content::kWith) {
    AddCamera()->GetComponent<Camera>()->set_backgroundColor(kGround);
  }

  void Dress(AvatarControl& avatar) {
    const auto material =
        MakeRef<Material>(Cast<Shader>(ResLoader::LoadAsset("Shader/Cartoon Silhoutte")));
    material->set_color(kSkin);
    const auto skin = avatar.game_object->GetComponentInChildren<SkinnedMeshRenderer>();
    skin->set_sharedMesh(MakeBody());
    skin->set_sharedMaterial(material);
    avatar.animation_->SetRenderNodesScaleSize(0.1f);
  }

  Color32 At(float x, float y) const {
    const Vector3 pixel = Camera::get_main()->WorldToScreenPoint({x, y});
    return window.Pixel(Mathf::FloorToInt(pixel.x), Mathf::FloorToInt(pixel.y));
  }

  test::OffscreenWindow window{640, 400};
};

TEST_F(BattlePictureTest, AnOutlinedUnitMovesSwingsAndTurnsRound) {
  Dress(*SpawnHero());
  RunFrames();
  window.Keep("unit-standing");
  EXPECT_THAT(At(0, 2.2f), Shows(kSkin));
  EXPECT_THAT(At(0.4f, 0.25f), Shows(kShade));
  EXPECT_THAT(At(0.75f, 0.7f), Shows(kInk));

  vm.Run("hero:SetPosition(3, 0); hero:SetTrigger('die')");
  RunFrames(4, 0.25);
  window.Keep("unit-swinging");
  EXPECT_THAT(At(0, 0.7f), Shows(kGround));
  EXPECT_THAT(At(4.2f, 1), Shows(kSkin));

  vm.Run("hero:PauseAni(true); hero:OnDirChange(-1)");
  RunFrames();
  window.Keep("unit-mirrored");
  EXPECT_THAT(At(4.2f, 1), Shows(kGround));
  EXPECT_THAT(At(1.8f, 1), Shows(kSkin));
  EXPECT_THAT(At(1.35f, 1), Shows(kInk));
}

}  // namespace
}  // namespace client
