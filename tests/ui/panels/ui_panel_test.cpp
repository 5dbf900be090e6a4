/*
 * Builds widgets under a UIPanel, lets frames pass and reads back the meshes, materials and render
 * queues that come out. A change to a widget reaches the panel, which refills its mesh when the
 * next frame runs and shows it through a UIDrawCall; that is why changes are followed by RunFrames
 * before the mesh is read. Further tests cover the order of panels among themselves, clipping of
 * one panel by another and bringing a dragged target back into the clip range.
 */
#include "ui/panels/ui_panel.h"

#include "support/allocations/allocation_counter.h"
#include "support/script/script_vm.h"
#include "support/ui/ui_test.h"
#include "ui/common/vexa_tools.h"
#include "ui/panels/clip_occur.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::ElementsAre;
using Flag = UIPanel::PanelDepthFlag;

class UIPanelTest : public test::UiTest {
 protected:
  int DrawnQuads(Handle<UIPanel> of = nullptr) const {
    if (!of) of = panel;
    // A panel with nothing to draw has no draw call, and so no mesh to ask. A sprite takes four
    // vertices.
    return of->get_drawCall() ? MeshOf(*of)->get_vertexCount() / 4 : 0;
  }

  Ref<UIAtlas> atlas = NewAtlas();
};

TEST_F(UIPanelTest, DrawsARunOfOneMaterialAsOneSubMeshInTheOrderOfDepth) {
  const Ref<UIAtlas> other = NewAtlas();
  const auto top = NewSprite<UISprite>(atlas, 3);
  const auto middle = NewSprite<UISprite>(other, 2);
  NewSprite<UISprite>(atlas, 1);
  top->set_Position({500, 0});
  RunFrames();

  // By depth the materials come as atlas, other, atlas. Equal ones that are not neighbours cannot
  // share a sub mesh, so this makes three.
  ASSERT_EQ(panel->get_DrawCallCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(MaterialsOf(*panel)[i]->get_renderQueue(), 3100 + i);
  EXPECT_EQ(MaterialsOf(*panel)[1]->get_mainTexture(), other->get_texture());
  EXPECT_NE(atlas->get_spriteMaterial()->get_renderQueue(), 3100) << "only copies are written to";
  EXPECT_THAT(MeshOf(*panel)->GetTriangles(2), ElementsAre(8, 9, 10, 10, 11, 8));
  EXPECT_THAT(MeshOf(*panel)->get_vertices()[8], IsNear({500, 0, 0.003f}));
  EXPECT_EQ(panel->sort_count(), 1);

  // Depth 4 moves it past the top sprite, and the two sprites of atlas become neighbours: two
  // runs.
  middle->set_depth(4);
  RunFrames();
  EXPECT_EQ(panel->get_DrawCallCount(), 2);
}

TEST_F(UIPanelTest, SortsALabelWhoseDepthChanged) {
  NewSprite<UISprite>(atlas, 1);
  const auto label = NewLabel("a");
  RunFrames(2);
  label->set_depth(2);
  RunFrames();
  EXPECT_EQ(MaterialsOf(*panel)[1]->get_mainTexture(), label->get_mainTexture());
}

TEST_F(UIPanelTest, RefillsInTheFrameOfEachChangeAndOnlyThen) {
  const auto stays = NewSprite<UISprite>(atlas);
  const auto sprite = NewSprite<UISprite>(atlas);
  const Handle<GameObject> object = sprite->get_gameObject();
  RunFrames();
  const Ref<Mesh> still = MeshOf(*panel);
  // Neither moving the panel nor a shift of 0.0005 causes a refill. The draw call's object follows
  // the panel instead, and the mesh stays the same one.
  panel->get_transform()->set_localPosition({30, 40, 0});
  object->transform().set_localPosition({0.0005f, 0});
  RunFrames();
  EXPECT_EQ(MeshOf(*panel), still);
  EXPECT_THAT(panel->get_drawCall()->get_transform()->get_position(), IsNear({30, 40, 0}));

  // The steps build on each other. Each holds a change and the number of quads one frame later.
  // One quad is that of stays, until the last step takes its atlas; the other is there while
  // sprite is visible and belongs to the panel.
  const std::pair<std::function<void()>, int> steps[] = {
      {[&] { sprite->SetColor(1, 1, 1, 0); }, 1},
      {[&] { sprite->SetColor(1, 1, 1, 0.5f); }, 2},
      {[&] { object->SetActive(false); }, 1},
      {[&] { object->SetActive(true); }, 2},
      {[&] { panel->set_enabled(false); }, 0},
      {[&] { panel->set_enabled(true); }, 2},
      {[&] { panel->get_gameObject()->SetActive(false); }, 0},
      {[&] { panel->get_gameObject()->SetActive(true); }, 2},
      {[&] { panel->RemoveWidget(sprite); }, 1},
      {[&] { panel->AddWidget(sprite); }, 2},
      {[&] { Object::DestroyImmediate(object); }, 1},
      {[&] { stays->set_atlas(nullptr); }, 0},
  };
  for (const auto& step : steps) {
    step.first();
    RunFrames();
    EXPECT_EQ(DrawnQuads(), step.second) << "step " << &step - steps;
  }
}

TEST_F(UIPanelTest, FollowsEveryKindOfMove) {
  const auto sprite = NewSprite<UISprite>(atlas);
  sprite->set_pivot(UIWidget::Pivot::TopLeft);
  Transform& transform = *sprite->get_transform();
  const auto bottom_right_after_a_frame = [&] {
    RunFrames();
    return MeshOf(*panel)->get_vertices()[3];
  };
  RunFrames(2);

  sprite->set_Position({10, 0});
  EXPECT_THAT(bottom_right_after_a_frame(), IsNear({110, -100}));
  transform.set_localPosition({});
  EXPECT_THAT(bottom_right_after_a_frame(), IsNear({100, -100})) << "straight back";
  transform.set_localScale({2, 2, 2});
  EXPECT_THAT(bottom_right_after_a_frame(), IsNear({200, -200})) << "scaled about its corner";
  // A quarter turn about z takes (200, -200) to (200, 200); the angles about x and y have no
  // effect.
  transform.set_localEulerAngles({30, 40, 90});
  EXPECT_THAT(bottom_right_after_a_frame(), IsNear({200, 200}, 0.01f)) << "only z turns";

  // With this set, changes of the transform go unnoticed, so the reset below shows in the mesh
  // after MarkAsChanged and not before.
  panel->mDontUpdateTrans = true;
  transform.SetLocal({}, {}, Vector3::get_one());
  EXPECT_THAT(bottom_right_after_a_frame(), IsNear({200, 200}, 0.01f));
  sprite->MarkAsChanged();
  EXPECT_THAT(bottom_right_after_a_frame(), IsNear({100, -100}));
}

TEST_F(UIPanelTest, MovingAndTintingWidgetsAllocatesNothing) {
  const auto sprite = NewSprite<UISprite>(atlas);
  const auto label = NewLabel("a text that is [ff0000]long[-] enough to wrap");
  label->set_lineWidth(100);
  label->set_effectStyle(UILabel::Effect::Outline);
  const auto animate = [&](int frames) {
    for (int i = 1; i <= frames; ++i) {
      sprite->get_transform()->Translate({1, 0});
      label->SetColor(1, 1, 1, 1.0f / i);
      RunFrames();
    }
  };
  // These frames may allocate while buffers grow; the three after them are the ones counted. Alpha
  // 1 / i stays above 0, so the label keeps being drawn.
  animate(4);
  EXPECT_EQ(test::CountAllocations([&] { animate(3); }), 0);
}

TEST_F(UIPanelTest, AMovedWidgetChangesPanelsOnlyWhenTold) {
  const auto sprite = NewSprite<UISprite>(atlas);
  const auto other = NewObject("Other")->AddComponent<UIPanel>();
  // A new parent alone does not register the sprite with the other panel; ReFindPanel does that
  // and takes it from the first.
  sprite->get_transform()->set_parent(other->get_transform());
  RunFrames();
  EXPECT_EQ(DrawnQuads(other), 0);

  VEXATools::ReFindPanel(other->get_gameObject());
  RunFrames();
  EXPECT_EQ(DrawnQuads(other), 1);
  EXPECT_EQ(DrawnQuads(), 0);
}

TEST_F(UIPanelTest, ASecondWidgetOnAnObjectIsDestroyed) {
  const auto first = NewSprite<UISprite>(atlas);
  EXPECT_FALSE(first->get_gameObject()->AddComponent<UITexture>());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("same widget ObjNeme:Part", testing::_));
  RunFrames();
  EXPECT_EQ(DrawnQuads(), 1);
}

TEST_F(UIPanelTest, DepthFlagsPlacePanelsAndTheirZOrdersTheQueues) {
  Handle<UIPanel> top[3];
  for (auto& each : top) {
    each = NewObject("Top")->AddComponent<UIPanel>();
    each->set_DepthFlag(Flag::Top);
  }
  const auto depths = [&] { return std::vector{top[0]->get_Depth(), top[1]->get_Depth()}; };
  EXPECT_THAT(depths(), ElementsAre(-598, -599));

  // Filed under another flag than its own, and destroyed.
  UIPanel::AddToBottom(*top[2]);
  Object::DestroyImmediate(top[2]->get_gameObject());
  // A lower depth is nearer to the viewer. Adding top[0] again takes it from -598 to -600, in
  // front of top[1], and the destroyed panel leaves no gap in the numbers.
  UIPanel::AddToTop(*top[0]);
  EXPECT_THAT(depths(), ElementsAre(-600, -599));
  panel->set_DepthFlag(Flag::Bottom);
  EXPECT_EQ(panel->get_Depth(), 200);

  const auto nested = Add<UIPanel>();
  nested->set_DepthFlag(Flag::Normal);
  EXPECT_EQ(nested->get_Depth(), -401);
  EXPECT_EQ(UIPanel::findParentPanelWidthFlag(*nested->get_gameObject(), Flag::Bottom),
            panel->get_gameObject());

  panel->PanelRenderCount = 5;
  NewSprite<UISprite>(atlas);
  RunFrames();
  // Panel lies farthest back at 3100 and reserves the 5 queues set above, so nested gets 3105. The
  // next two follow at steps of 30.
  EXPECT_THAT((std::vector{nested->mRenderQueue, top[1]->mRenderQueue, top[0]->mRenderQueue}),
              ElementsAre(3105, 3135, 3165));

  int told = 0;
  panel->OnUpdateRenderQueue.Add([&] { ++told; });
  // Depth 500 lies behind panel's 200, so top[0] moves to the back and panel goes up by 30.
  top[0]->set_Depth(500);
  RunFrames();
  EXPECT_EQ(MaterialsOf(*panel)[0]->get_renderQueue(), 3130);
  EXPECT_EQ(told, 1);
}

TEST_F(UIPanelTest, OfPanelsAtOneDepthTheOneMadeLaterDrawsOnTop) {
  NewSprite<UISprite>(atlas);
  const auto popup = NewObject("Popup")->AddComponent<UIPanel>();
  Add<UISprite>(popup->get_gameObject())->set_atlas(atlas);
  RunFrames();

  test::ScriptVm vm;
  vm.Publish<UIPanel>();
  vm.SetGlobal("screen", panel);
  vm.SetGlobal("popup", popup);
  EXPECT_TRUE(vm.Eval<bool>("popup:GetRenderQueue() > screen:GetRenderQueue()"));
  EXPECT_GT(MaterialsOf(*popup)[0]->get_renderQueue(), MaterialsOf(*panel)[0]->get_renderQueue());
}

TEST_F(UIPanelTest, AListenerMayDestroyThePanelInTheMiddleOfAFill) {
  NewSprite<UISprite>(atlas);
  panel->OnUpdateRenderQueue.Add([&] { Object::DestroyImmediate(panel->get_gameObject()); });
  RunFrames(2);
  EXPECT_THAT(GameObject::FindObjectsOfType<UIDrawCall>(), testing::IsEmpty());
}

TEST_F(UIPanelTest, HandsItsLayerDownAsFarAsTheNextPanel) {
  const auto sprite = NewSprite<UISprite>(atlas);
  const auto nested = Add<UIPanel>();
  RunFrames();
  panel->get_gameObject()->set_layer(5);
  RunFrames();
  EXPECT_EQ(sprite->get_gameObject()->get_layer(), 5);
  EXPECT_EQ(panel->get_drawCall()->get_gameObject()->get_layer(), 5);
  EXPECT_EQ(nested->get_gameObject()->get_layer(), 0);
}

TEST_F(UIPanelTest, BringsADraggedTargetBackInsideTheSoftEdges) {
  panel->set_clipRange({0, 0, 400, 400});
  panel->set_clipSoftness({10, 20});
  Transform& target = *NewSprite<UISprite>(atlas)->get_transform();
  target.set_localPosition({300, 0});
  // The range ends at 200 - 10 = 190 and the sprite reaches 100 to the right of its position, so
  // it comes to rest at 90. With false it gets there by a spring, hence the wait. Once it is
  // inside, the call returns false.
  EXPECT_TRUE(panel->ConstrainTargetToBounds(target, false));
  RunFor(1);
  EXPECT_THAT(target.get_localPosition(), IsNear({90, 0}));
  EXPECT_FALSE(panel->ConstrainTargetToBounds(target, true));

  target.set_localPosition({300, 0});
  panel->ConstrainTargetToBounds(target, false);
  Bounds bounds({350, 50}, {100, 100});
  // The bounds reach up to 100 and the soft edge is at 200 - 20 = 180, so the target rises by 80
  // and the bounds go with it; x stays at 300. The spring started just before would have pulled x
  // back to 90.
  EXPECT_TRUE(panel->ConstrainTargetToBounds1Top(target, bounds, true));
  RunFor(1);
  EXPECT_THAT(target.get_localPosition(), IsNear({300, 80})) << "the spring was stopped";
  EXPECT_EQ(bounds.get_max().y, 180);
}

TEST_F(UIPanelTest, ANestedPanelClipsToWhatTheOuterOneShowsOfIt) {
  panel->set_clipRange({50, 0, 100, 100});
  const auto inner = Add<UIPanel>();
  inner->set_clipRange({0, 0, 50, 20});
  inner->get_transform()->set_localScale({2, 2, 1});
  inner->get_gameObject()->AddComponent<ClipOccur>()->SetUIPanel(panel);

  // The outer range spans x 0 to 100, and the inner one is 100 wide once doubled. At 0 it covers
  // -50 to 50, of which 0 to 50 shows: 25 wide around 12.5 in its own units. At -50 it merely
  // touches the edge, which counts as nothing shown, given as {1, 1, 1, 1}. At 50 all of it fits.
  const std::pair<float, Vector4> kRanges[] = {
      {0, {12.5f, 0, 25, 20}}, {-500, {1, 1, 1, 1}}, {-50, {1, 1, 1, 1}}, {50, {0, 0, 50, 20}}};
  for (const auto& [x, range] : kRanges) {
    inner->get_transform()->set_localPosition({x, 0});
    RunFrames();
    EXPECT_EQ(inner->get_clipRange(), range) << x;
  }
}

TEST_F(UIPanelTest, WarnsOfAVeryLargeSubMeshButDrawsIt) {
  NewLabel(std::string(5001, 'a'));
  RunFrames();
  // A letter has 4 vertices and 6 indices, so 5001 of them give 30006 indices. The last triangle
  // closes on the first vertex of the last quad, 4 * 5000.
  EXPECT_EQ(MeshOf(*panel)->get_triangles().back(), 20000);
  EXPECT_THAT(log.TakeWarnings(), testing::Contains(" Size Too Larger : 30006"));
}

TEST(UIDrawCall, NamesTheClippingVariantOfAShader) {
  using enum UIDrawCall::Clipping;
  // The slash in a shader's name becomes a dash in the path, and a clipping suffix already there
  // is replaced by the one asked for. GUI/Text Shader is filed as Unlit - Text.
  EXPECT_EQ(UIDrawCall::ClipShaderPath("GUI/Text Shader", AlphaClip),
            "Shader/VEXA/Shaders/Unlit - Text (AlphaClip)");
  EXPECT_EQ(UIDrawCall::ClipShaderPath("Unlit/Gray (SoftClip)", HardClip),
            "Shader/VEXA/Shaders/Unlit - Gray (HardClip)");
}

}  // namespace
}  // namespace client
