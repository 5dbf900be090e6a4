/*
 * Checks that RtMgr renders views of the scene into textures shown by UI widgets, either with a
 * camera it makes itself or with cameras handed in by the caller. RtMgr is a singleton that keeps
 * its objects and textures between calls. Clear() lets go of them, and the fixture drops the
 * instance after each test so that the next one starts with empty lists.
 */
#include "animation/render-helpers/rt_mgr.h"
#include "platform/engine/render/quad_batch.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::Shows;

constexpr Color kGreen = {0.2f, 0.8f, 0.3f, 1};
constexpr Color kRed = {0.9f, 0.1f, 0.1f, 1};

/// A green square at (100, 0) for the views to see, and a red one at the origin that they do not.
class RenderTexturesTest : public test::BattleTest {
 protected:
  RenderTexturesTest() : BattleTest({}, test::Content::kWith) {
    // The squares are 100 units apart, far more than a view of these tests spans, so red in a
    // picture would mean that the camera stood in the wrong place.
    AddSquare({98, -2, 4, 4}, kGreen);
    AddSquare({-2, -2, 4, 4}, kRed);
    widget = NewObject("Portrait")->AddComponent<UITexture>();
    vm.Publish<RtMgr, UITexture, Camera>();
    vm.SetGlobal("widget", widget);
  }

  // Runs before the window and the base fixture are torn down, so the manager goes while the
  // engine it uses is still there.
  ~RenderTexturesTest() override { RtMgr::ForgetInstance(); }

  static void AddSquare(Rect place, Color color) {
    const Handle<GameObject> object = NewObject("Square");
    object->get_transform()->set_position({place.x, place.y, 0});
    QuadBatch batch;
    batch.Add({0, 0, place.width, place.height}, {0, 0, 1, 1});
    batch.WriteTo(*object->AddComponent<MeshFilter>()->get_mesh());
    const Ref<Material> material = Material::New(Shader::Find("Unlit/Color"));
    material->set_color(color);
    object->AddComponent<MeshRenderer>()->set_sharedMaterial(material);
  }

  static Ref<RenderTexture> Shown(const UITexture& texture) {
    return Cast<RenderTexture>(const_cast<UITexture&>(texture).get_MainTexture());
  }

  test::OffscreenWindow window{64, 64};
  Handle<UITexture> widget;
};

TEST_F(RenderTexturesTest, AViewShowsOnlyWhatItsCameraSeesOnClear) {
  vm.Run(R"(
    cam = RtMgr.get_Instance():SetRtTex(widget, Vector3.new_Instance_Single_Single_Single(100, 0, -10),
                                        Vector3.get_zero(), 4, 32, 16))");
  // The texture has no picture until a frame has rendered the manager's camera.
  RunFrames();
  const Ref<RenderTexture> texture = Shown(*widget);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->get_width(), 32);
  EXPECT_EQ(texture->get_height(), 32) << "square, whatever the height asked for";
  EXPECT_EQ(texture->get_depth(), 24);
  EXPECT_EQ(texture->get_wrapMode(), TextureWrapMode::Clamp);

  const Image picture = texture->Read(texture->whole());
  // Size 4 is half the height of the view, so 32 pixels show 8 units, four pixels to a unit. The
  // green square, 4 units wide, fills pixels 8 to 24 in the middle, which leaves (2, 2) and (30,
  // 16) outside it.
  EXPECT_THAT(picture.At(16, 16), Shows(kGreen));
  EXPECT_EQ(picture.At(2, 2).a, 0) << "transparent where it sees nothing";
  EXPECT_EQ(picture.At(30, 16).a, 0);

  const Handle<Camera> camera = vm.Eval<Handle<Camera>>("cam");
  EXPECT_TRUE(camera->get_orthographic());
  EXPECT_EQ(camera->get_farClipPlane(), 1000);
  // A depth below 0 has this camera render before those at 0 or above, so the texture is ready
  // when they draw.
  EXPECT_EQ(camera->get_depth(), -1);
  EXPECT_EQ(RtMgr::Instance().GOList.size(), 1);

  RtMgr::Instance().Clear();
  RunFrames();
  // The manager made this camera, so Clear() destroys it and the handle turns false. Cameras
  // passed in by a caller are treated differently in the next test.
  EXPECT_FALSE(camera);
  EXPECT_TRUE(RtMgr::Instance().RTList.empty());
}

TEST_F(RenderTexturesTest, ViewsByTheCallersCamerasShareOneTextureUntilClear) {
  const Handle<Camera> first = RtMgr::CreateRtCamera({100, 0, -10}, {}, 4);
  const Handle<Camera> second = RtMgr::CreateRtCamera({0, 0, -10}, {}, 4);
  const Handle<UITexture> other = NewObject("Other")->AddComponent<UITexture>();
  RtMgr& manager = RtMgr::Instance();
  manager.SetRtTexByCam(first, widget, 256, 256);
  // The first call fixes the size of the shared texture; this one asks for 512 and still gets the
  // 256 already there.
  manager.SetRtTexByCam(second, other, 512, 512);
  EXPECT_EQ(Shown(*widget), Shown(*other));
  EXPECT_EQ(Shown(*other)->get_width(), 256);

  const Ref<RenderTexture> shared = manager.TempRT;
  manager.Clear();
  EXPECT_TRUE(first && second) << "the callers' cameras stay";
  manager.SetRtTexByCam(first, widget, 128, 128);
  // Clear() also gives up the shared texture, so the next call makes one at the newly requested
  // size.
  EXPECT_NE(manager.TempRT, shared);
  EXPECT_EQ(manager.TempRT->get_width(), 128);
}

}  // namespace
}  // namespace client
