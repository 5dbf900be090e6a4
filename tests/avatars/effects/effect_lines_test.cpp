// Effects that join units: lines and triangles to their bones, through moves and form changes.

#include "animation/render-helpers/tri_angle_render.h"
#include "avatars/effects/avatar_effect_manager.h"
#include "avatars/effects/effect_controller.h"
#include "avatars/effects/effect_manager.h"
#include "battle/effects/scene_effects.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using test::Shows;

// A red beam whose line is authored at depths 3 and 5, with half a texture repeat per unit; a
// wedge that draws a triangle.
test::Sources LineSources() {
  return {
      {"Effects/Beam.prefab.json", R"({
        "name": "Beam",
        "components": [{"class": "EffectController", "lifeTime": -1, "LineTilingScale": 0.5}],
        "children": [{"name": "Line", "components": [
          {"class": "LineRenderer", "positions": [[0, 0, 3], [0, 0, 5]], "startWidth": 0.5,
           "endWidth": 0.5,
           "materials": [{"builtInShader": "Unlit/Texture", "colors": {"_Color": [1, 0, 0, 1]}}]}]}]
      })"},
      {"Effects/Comet.prefab.json", R"({
        "name": "Comet",
        "components": [{"class": "EffectController", "lifeTime": -1,
                        "roundMoveArray": ["./Head:RoundMove", null]}],
        "children": [{"name": "Head", "components": [{"class": "RoundMove"}]}]
      })"},
      {"Effects/Wedge.prefab.json", R"({
        "name": "Wedge",
        "components": [{"class": "EffectController", "lifeTime": -1, "triAngleArray": ["./Tri"]}],
        "children": [{"name": "Tri", "components": [
          {"class": "MeshFilter"}, {"class": "MeshRenderer"}, {"class": "TriAngleRender"}]}]
      })"},
  };
}

class EffectLinesTest : public test::BattleTest {
 protected:
  EffectLinesTest() : BattleTest(LineSources()) {
    vm.Publish<EffectController>();
    vm.Publish<EffectManager>();
    vm.SetGlobal("hero", hero);
    vm.SetGlobal("wolf", wolf);
    // The wolf is three times the hero's size: its hand bone stands three units up.
    vm.Run("wolf:SetPositionImmi(4, 0)");
  }
  ~EffectLinesTest() override { EffectManager::ForgetInstance(); }

  Handle<EffectController> Play(const std::string& path) {
    vm.Run("fx = hero:PlayEffectWithReturn('" + path + "', false)");
    return vm.Eval<Handle<EffectController>>("fx");
  }
  static Handle<LineRenderer> LineOf(const Handle<EffectController>& effect) {
    return effect->get_transform()->Find("Line")->get_gameObject()->GetComponent<LineRenderer>();
  }
  // Where the unit's hand bone is now, at a line's depth.
  static Vector3 Arm(const Ref<AvatarControl>& unit, float z) {
    Vector3 at = unit->game_object->transform().Find("Root/Arm")->get_position();
    at.z = z;
    return at;
  }
  static bool Listening() { return static_cast<bool>(EffectManager::Instance().OnChangeForm); }

  const Ref<AvatarControl> wolf = SpawnHero("Units/Wolf");
  const Ref<AvatarControl> hero = SpawnHero();
};

TEST_F(EffectLinesTest, ALineRunsFromTheEffectsBoneToTheOtherUnitsBoneEveryFrame) {
  const Handle<EffectController> beam = Play("Effects/Beam");
  const Handle<LineRenderer> line = LineOf(beam);
  vm.Run("fx:SetLineEndTran(wolf, 0)");
  // From the hero's arm bone; each depth is the authored one plus EffPosZ (-1).
  EXPECT_THAT(line->GetPosition(0), IsNear({0, 1, 2}));
  EXPECT_THAT(line->GetPosition(1), IsNear({4, 3, 4}));
  EXPECT_NEAR(line->get_material()->get_mainTextureScale().x, 0.5f * std::sqrt(20.0f), 1e-4f);
  EXPECT_TRUE(Listening());

  vm.Run("wolf:SetPositionImmi(6, 0)");
  RunFrames(1);
  EXPECT_THAT(line->GetPosition(1), IsNear(Arm(wolf, 4)));
  EXPECT_NEAR(line->GetPosition(1).x, 6, 1e-4f);

  // A bone the unit does not have ends the line on its model; a new depth shifts both ends.
  vm.Run("fx:SetLineEndTranWithPosZ(wolf, 7, 2)");
  EXPECT_THAT(line->GetPosition(0), IsNear({0, 1, 5}));
  EXPECT_THAT(line->GetPosition(1), IsNear({6, 0, 7}));

  vm.SetGlobal("from", Vector3{1, 1, 9});
  vm.SetGlobal("to", Vector3{2, 2, 9});
  vm.Run("fx:SetLineRenderPoint(from, to)");
  EXPECT_THAT(line->GetPosition(1), IsNear({2, 2, 7})) << "the depth stays the authored one";

  vm.Run("fx:Stop()");
  EXPECT_FALSE(Listening()) << "back in the cache, it no longer listens";
  vm.Run("wolf:SetPositionImmi(0, 9)");
  RunFrames(1);
  EXPECT_THAT(line->GetPosition(1), IsNear({2, 2, 7}));
}

TEST_F(EffectLinesTest, WindingDownPutsTheLinesAwayUntilTheNextPlay) {
  const Handle<EffectController> beam = Play("Effects/Beam");
  const Handle<GameObject> line = LineOf(beam)->get_gameObject();
  vm.Run("fx:SetLineEndTran(wolf, 0); fx:StopSubeffect()");
  EXPECT_FALSE(line->get_activeSelf());
  EXPECT_FALSE(beam->get_Alive());

  ASSERT_EQ(Play("Effects/Beam"), beam);
  EXPECT_TRUE(line->get_activeSelf());
}

TEST_F(EffectLinesTest, ALineFollowsBothItsUnitsOntoTheirNewModels) {
  const Handle<EffectController> beam = Play("Effects/Beam");
  const Handle<LineRenderer> line = LineOf(beam);
  vm.Run("fx:SetLineEndTran(wolf, 0)");

  // The wolf becomes a hero, of the wolf's size; then the line's end moves with the new model.
  vm.Run("wolf:ChangeForm('Units/Hero', '', 0); wolf:SetPositionImmi(8, 0)");
  RunFrames(1);
  EXPECT_THAT(line->GetPosition(1), IsNear(Arm(wolf, 4)));
  EXPECT_NEAR(line->GetPosition(1).x, 8, 1e-4f);

  // The hero becomes a wolf, of the hero's size: the effect rebinds and the line starts there.
  vm.Run("hero:ChangeForm('Units/Wolf', '', 0); hero:SetPositionImmi(-2, 0)");
  RunFrames(1);
  // Drawn before this frame's pose moved the bone a little.
  EXPECT_THAT(line->GetPosition(0), IsNear({-2, 1, 2}, 0.05f));
  EXPECT_EQ(beam->get_transform()->get_parent(), hero->game_object->transform().Find("Root/Arm"));

  vm.Run("EffectManager.get_Instance():OnDestroy(false)");
  EXPECT_FALSE(Listening());
}

TEST_F(EffectLinesTest, ATriangleJoinsTheEffectAndTwoUnitsUntilTheEffectIsReused) {
  const Handle<EffectController> wedge = Play("Effects/Wedge");
  const Handle<TriAngleRender> triangle = wedge->triAngleArray[0];
  vm.Run("fx:SetTriAngleTran(hero, wolf, 0)");
  // Points are relative to the triangle's renderer, which hangs from the hero's hand at (0, 2).
  EXPECT_THAT(triangle->Pos1, IsNear({0, -1, 0}));
  EXPECT_THAT(triangle->Pos2, IsNear({0, -1, 0}));
  EXPECT_THAT(triangle->Pos3, IsNear({4, 1, 0}));

  vm.Run("wolf:SetPositionImmi(4, 4)");
  RunFrames(1);
  const Vector3 corner = triangle->Pos3;
  EXPECT_THAT(corner, IsNear(Arm(wolf, 0) - triangle->get_transform()->get_position()));
  EXPECT_NEAR(corner.x, 4, 1e-4f);

  vm.Run("fx:Stop()");
  ASSERT_EQ(Play("Effects/Wedge"), wedge);
  vm.Run("wolf:SetPositionImmi(-4, 0)");
  RunFrames(1);
  EXPECT_THAT(triangle->Pos3, IsNear(corner)) << "no corners until new ones are set";

  vm.SetGlobal("a", Vector3{0, 2, 0});
  vm.SetGlobal("b", Vector3{1, 2, 0});
  vm.SetGlobal("c", Vector3{0, 3, 0});
  vm.Run("fx:SetTriAngleRender(a, b, c)");
  EXPECT_THAT(triangle->Pos2, IsNear({1, 0, 0}));
}

TEST_F(EffectLinesTest, AWaypointMoverRunsBetweenTheLinesEnds) {
  const Handle<EffectController> comet = Play("Effects/Comet");
  const Handle<RoundMove> head = Cast<RoundMove>(comet->roundMoveArray[0].get());
  ASSERT_TRUE(head);
  vm.Run("fx:SetLineEndTran(wolf, 0)");
  const Handle<Transform> hero_arm = hero->game_object->transform().Find("Root/Arm");
  const Handle<Transform> wolf_arm = wolf->game_object->transform().Find("Root/Arm");
  EXPECT_EQ(head->trans, (std::vector{hero_arm, wolf_arm}));

  vm.Run("fx:SetTriAngleTran(wolf, hero, 0)");
  EXPECT_EQ(head->trans, (std::vector{hero_arm, wolf_arm, hero_arm}));
}

class LinePictureTest : public EffectLinesTest {
 protected:
  // Ten world units high over 64 pixels, centred on the origin.
  static constexpr float kPixelsPerUnit = 6.4f;

  LinePictureTest() {
    const Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
    camera->set_orthographic(true);
    camera->set_orthographicSize(5);
    camera->get_transform()->set_position({0, 0, -10});
  }

  Color32 At(float x, float y) const {
    return window.Pixel(static_cast<int>(32 + x * kPixelsPerUnit),
                        static_cast<int>(32 + y * kPixelsPerUnit));
  }

  test::OffscreenWindow window{64, 64};
};

TEST_F(LinePictureTest, ABeamIsDrawnBetweenTheTwoBones) {
  vm.Run("hero:SetPositionImmi(-3, 0); wolf:SetPositionImmi(3, 0)");
  Play("Effects/Beam");
  vm.Run("fx:SetLineEndTran(wolf, 0)");
  RunFrames(2);
  window.Keep("beam_between_bones");
  // From the hero's arm at (-3, 1) to the wolf's at (3, 3).
  EXPECT_THAT(At(0, 2), Shows(Color::get_red()));
  EXPECT_THAT(At(-2, 1.33f), Shows(Color::get_red()));
  EXPECT_THAT(At(0, -2), testing::Not(Shows(Color::get_red())));
  EXPECT_THAT(At(0, 4), testing::Not(Shows(Color::get_red())));
}

}  // namespace
}  // namespace client
