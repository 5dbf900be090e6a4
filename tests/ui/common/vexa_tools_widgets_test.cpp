/*
 * Creates sprites, labels, colliders, screens and sounds through the VEXATools helpers and checks
 * the depth, size, position or component that results. The bounds that VEXAMath computes serve
 * both as a subject of their own and as the measure of a new label. Most objects hang below the
 * fixture's panel, and the label test goes through a script to reach the overloads by their
 * exported names.
 */
#include "platform/engine/audio/audio_listener.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "support/resources/test_pack.h"
#include "support/script/script_vm.h"
#include "support/sound/sound.h"
#include "support/ui/ui_test.h"
#include "ui/common/vexa_math.h"
#include "ui/common/vexa_tools.h"
#include "ui/sprites/ui_sliced_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

using VEXAToolsWidgetsTest = test::UiTest;

TEST_F(VEXAToolsWidgetsTest, NewSpritesStackAboveTheirParentsWidget) {
  const Ref<UIAtlas> atlas = NewAtlas();
  const auto base = VEXATools::AddSprite(*panel->get_gameObject(), atlas, "frame");
  EXPECT_EQ(base->get_name(), "SlicedSprite");
  EXPECT_EQ(base->get_depth(), 0);

  base->set_depth(7);
  // Gap has no widget of its own, so the depth comes from the nearest one above it: 7 + 1 = 8.
  const auto top =
      VEXATools::CreateSprite(*NewObject("Gap", base->get_gameObject()), atlas, "plain");
  EXPECT_EQ(top->get_depth(), 8);
  EXPECT_EQ(top->get_Dimensions(), Vector2(50, 50));
  // A negative depth does not give -4: the next depth starts at 0. The sprite at depth 8 further
  // down is not counted.
  base->set_depth(-5);
  EXPECT_EQ(VEXATools::CalculateNextDepth(base->get_gameObject()), 0);
}

TEST_F(VEXAToolsWidgetsTest, ANewLabelHasTheFontSizeAskedForAtScaleOne) {
  test::ScriptVm vm;
  vm.Publish<VEXATools, UILabel, GameObject, Transform, Vector3>();
  vm.SetGlobal("parent", panel->get_gameObject());
  vm.Run(R"(
    label = VEXATools.CreateLabel_Static_GameObject_String_Int32_Boolean(parent, '字字', 22, false)
    plain = VEXATools.CreateLabel_Static_GameObject_String(parent, 'a'))");
  EXPECT_EQ(vm.Show("label:get_FontSize(), plain:get_FontSize()"), "22,22");
  EXPECT_EQ(vm.Show("label:get_transform():get_localScale():ToString()"), "(1.0, 1.0, 1.0)");
  RunFrames();
  // Two full-width characters at size 22 make 44 by 22, with one unit of tolerance.
  const Bounds bounds =
      VEXAMath::CalculateRelativeWidgetBounds(*vm.Eval<Handle<UILabel>>("label")->get_transform());
  EXPECT_THAT(bounds.get_size(), IsNear({44, 22, 0}, 1));
}

TEST_F(VEXAToolsWidgetsTest, BoundsAndCollidersTakeInTheWidgetsBelow) {
  const auto label = NewLabel("abcd");
  const Handle<GameObject> object = label->get_gameObject();
  label->set_depth(3);
  label->set_Scale({2, 2, 1});
  // In the label's space this texture covers x 50 to 150 and y -50 to 50, next to the text's 0 to
  // 40. The second texture, at the origin, is switched off.
  Add<UITexture>(object)->set_Position({100, 0});
  Add<UITexture>(object)->get_gameObject()->SetActive(false);

  const Transform& transform = object->transform();
  // Scale 2 turns the joint span of 0 to 150 into 0 to 300, hence centre 150 and size 300.
  EXPECT_EQ(VEXAMath::CalculateAbsoluteWidgetBounds(transform), Bounds({150, 0}, {300, 200}));
  EXPECT_EQ(VEXAMath::GetBoundsIngnoreTexture(transform, true), Bounds({20, -10}, {40, 20}));
  // With both flags set the hidden texture counts as well, so the span starts at -50: centre 50,
  // width 200.
  EXPECT_EQ(VEXAMath::CalculateRelativeWidgetBounds(transform, transform, true, true),
            Bounds({50, 0}, {200, 100}));

  // The collider fits the active widgets, x 0 to 150, and leaves the hidden texture out.
  const Handle<BoxCollider> box = VEXATools::AddWidgetCollider(object);
  EXPECT_THAT(box->get_center(), IsNear({75, 0, -1}));
  EXPECT_THAT(box->get_size(), IsNear({150, 100, 0}));
  label->set_pivot(UIWidget::Pivot::Center);
  VEXATools::UpdateWidgetCollider(object);
  EXPECT_THAT(box->get_center(), IsNear({20, 0})) << "the base drawingDimensions";
}

TEST_F(VEXAToolsWidgetsTest, ALoadedScreenTakesThePlaceOfItsDepthFlag) {
  const test::TestPack pack(
      test::Sources{{"UI/Prefab/Alert.prefab.json",
                     R"({"components": [{"class": "UIPanel", "mDepthFlag": "Top"}]})"}});
  const Handle<GameObject> parent = panel->get_gameObject();
  // The bare name is enough to find the prefab under UI/Prefab, and loading it this way leaves z
  // at 0 in spite of the Top flag.
  const Handle<GameObject> plain = VEXATools::AddChildByPath("Alert", parent);
  EXPECT_EQ(plain->transform().get_position().z, 0);
  EXPECT_EQ(VEXATools::AddChild(parent, plain, true, "Alert")->transform().get_position().z, -600);
}

TEST_F(VEXAToolsWidgetsTest, TheFirstSoundOnlyGivesTheCameraAListener) {
  const Ref<AudioClip> clip = test::ToneClip({});
  // There is no camera yet to carry a listener, so no source comes back.
  EXPECT_FALSE(VEXATools::PlaySound(clip));
  const auto camera = Add<Camera>();
  // This call adds the listener but still plays nothing; the next one returns a playing source.
  EXPECT_FALSE(VEXATools::PlaySound(clip));
  EXPECT_TRUE(camera->GetComponent<AudioListener>());
  EXPECT_TRUE(VEXATools::PlaySound(clip)->get_isPlaying());
}

}  // namespace
}  // namespace client
