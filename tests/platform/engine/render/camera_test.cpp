/*
 * Checks what cameras compute and what they draw. The first test compares the coordinate
 * conversions with the matrices; the others place coloured quads, run frames and read pixels from
 * the window. Two small components take part in the drawing: one runs a test's own functions
 * before an object is drawn and after a camera has finished, the other applies one pass of a
 * material to the camera's picture.
 */
#include <functional>

#include "platform/engine/render/graphics.h"
#include "platform/engine/render/image_effect.h"
#include "platform/engine/render/texture_2d.h"
#include "support/render/render_test.h"

namespace OrvanEngine {
namespace {

using test::IsNear;
using test::Shows;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed = Color::get_red();
constexpr Color kGreen = Color::get_green();
constexpr Color kBlue = Color::get_blue();
constexpr Color kBlack = Color::get_black();

struct Listener : ScriptComponent {
  void OnWillRenderObject() override { before(); }
  void OnPostRender() override { after(); }

  // Empty functions rather than none, since calling an unset std::function throws.
  std::function<void()> before = [] {};
  std::function<void()> after = [] {};
};

struct Effect : ImageEffect {
  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
    Graphics::Blit(source, &destination, *material, pass);
  }

  // Must be set before the next frame, because the effect dereferences it unchecked.
  Ref<Material> material;
  int pass = 0;
};

using CameraMath = test::EngineTest;

TEST_F(CameraMath, ConversionsAgreeWithTheMatricesAndWithEachOther) {
  const Handle<Camera> camera = NewObject("eye")->AddComponent<Camera>();
  // The odd scale, with a zero and a negative part, must not affect the view.
  camera->get_transform()->SetLocal({1, 2, 3}, Quaternion::Euler(20, 70, 5), {3, 0, -1});
  camera->set_rect({0.5f, 0.25f, 0.5f, 0.5f});
  // Two to the right, one down and nine ahead as the camera sees it, hence the signs of clip and
  // the depth of 9 below.
  const Vector3 point = Vector3(1, 2, 3) + camera->get_transform()->TransformDirection({2, -1, 9});

  for (const bool orthographic : {false, true}) {
    camera->set_orthographic(orthographic);
    const Vector3 clip =
        (camera->get_projectionMatrix() * camera->get_worldToCameraMatrix()).MultiplyPoint(point);
    const Vector3 screen = camera->WorldToScreenPoint(point);
    EXPECT_GT(clip.x, 0);
    EXPECT_LT(clip.y, 0);
    // The viewport is the right half and the middle half in height of a 1280 by 720 screen: centre
    // (960, 360), reaching 320 and 180 each way.
    EXPECT_THAT(screen, IsNear({960 + clip.x * 320, 360 + clip.y * 180, 9}, 0.01f));
    EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(point));

    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_THAT(ray.GetPoint(Vector3::Distance(ray.origin, point)), IsNear(point, 1e-3f));
    // Rays start on the near plane, not at the camera's own position.
    EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->get_nearClipPlane(), 1e-4);
  }
}

using Cameras = test::RenderTest;

TEST_F(Cameras, PerspectiveShowsThingsWhereTheConversionSaysAndHidesBackFaces) {
  const Handle<Camera> camera = NewObject("eye")->AddComponent<Camera>();
  const Handle<MeshRenderer> quad = NewQuad({1, 1, 1, 1}, Paint(kRed), 5);
  // Draws first, then reads the pixel at which the camera says the point should appear.
  const auto pixel_at = [&](Vector3 point) {
    RunFrames();
    const Vector3 screen = camera->WorldToScreenPoint(point);
    return window.Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  };
  EXPECT_THAT(pixel_at({1.5f, 1.5f, 5}), Shows(kRed));
  EXPECT_THAT(pixel_at({0.5f, 1.5f, 5}), Shows(kBlack));

  quad->get_transform()->set_localScale({-1, 1, 1});  // Mirrored, it still faces us.
  EXPECT_THAT(pixel_at({0.5f, 1.5f, 5}), Shows(kRed));
  // Covers the same place as the mirrored quad, x 0 to 1, but now its back is towards the camera.
  // Mirroring alone must not count as turning away.
  quad->get_transform()->SetLocal({1, 1, 5}, Quaternion::Euler(0, 180, 0), Vector3::get_one());
  EXPECT_THAT(pixel_at({0.5f, 1.5f, 5}), Shows(kBlack));
}

TEST_F(Cameras, StackByDepthEachWithItsMaskViewportAndClear) {
  // Made first but drawn second, because depth decides the order and not creation.
  const Handle<Camera> top = NewPixelCamera();
  top->set_depth(1);
  top->set_cullingMask(1 << 31);
  top->set_clearFlags(CameraClearFlags::Depth);
  const Handle<Camera> bottom = NewPixelCamera();
  bottom->set_cullingMask(1);
  bottom->set_backgroundColor(kBlue);
  const Handle<Camera> inset = NewPixelCamera();
  inset->set_depth(2);
  inset->set_cullingMask(0);
  // Reaches past the window and is cut to its top right corner, from 48 to 64.
  inset->set_rect({0.75f, 0.75f, 1, 1});
  inset->set_backgroundColor(Color::get_white());
  NewQuad({0, 0, 32, 32}, Paint(kRed), 0);
  NewQuad({16, 16, 32, 32}, Paint(kGreen), 50)->get_gameObject()->set_layer(31);

  RunFrames();
  EXPECT_THAT(window.Pixel(8, 8), Shows(kRed));
  // Green lies behind red, but the top camera cleared the depth first, so it is drawn over it.
  EXPECT_THAT(window.Pixel(24, 24), Shows(kGreen));
  EXPECT_THAT(window.Pixel(8, 56), Shows(kBlue));
  EXPECT_THAT(window.Pixel(56, 56), Shows(Color::get_white()));

  top->set_clearFlags(CameraClearFlags::Nothing);
  RunFrames();
  // Now red's depth is still there and hides the green quad.
  EXPECT_THAT(window.Pixel(24, 24), Shows(kRed));
}

TEST_F(Cameras, BlendedThingsGoBySortingOrderThenQueueThenFarToNear) {
  NewPixelCamera();
  // Blended, yet so nearly opaque that whichever quad is drawn last is the one seen.
  const Handle<MeshRenderer> near = NewQuad({0, 0, 64, 64}, Paint({1, 0, 0, 0.999f}), 1);
  const Handle<MeshRenderer> far = NewQuad({0, 0, 64, 64}, Paint({0, 1, 0, 0.999f}), 2);
  NewQuad({0, 0, 64, 64}, Paint(kBlue), 3)->set_sortingOrder(9);  // Opaque, so it is first anyway.
  const auto front = [&] {
    RunFrames();
    return window.Pixel(32, 32);
  };
  EXPECT_THAT(front(), Shows(kRed));
  // One queue later than the near quad, which outweighs being farther away.
  far->get_sharedMaterial()->set_renderQueue(3001);
  EXPECT_THAT(front(), Shows(kGreen));
  // The sorting order outweighs the queue in turn, so the near quad is last again.
  near->set_sortingOrder(1);
  EXPECT_THAT(front(), Shows(kRed));
}

TEST_F(Cameras, OnlyWhatIsInViewIsToldAndDrawnAndTheCallsMayChangeAnything) {
  const Handle<Camera> camera = NewPixelCamera();
  std::vector<std::string> calls;
  const auto watch = [&](Handle<MeshRenderer> quad, std::string name) {
    const Handle<Listener> listener = quad->get_gameObject()->AddComponent<Listener>();
    // The name is copied, since the function outlives this call; the list is shared by all.
    listener->before = [&calls, name] { calls.push_back(name); };
    return listener;
  };
  // Half out of the window but still in view. The next one starts at 65, just past the right edge
  // at 64.
  const Handle<MeshRenderer> inside = NewQuad({-10, -10, 20, 20}, Paint(kRed));
  const Handle<MeshRenderer> outside = NewQuad({65, 0, 20, 20}, Paint(kRed));
  const Handle<Listener> listener = watch(inside, "inside");
  watch(outside, "outside");
  watch(NewQuad({0, 0, 20, 20}, Paint(kRed), -11), "behind");
  camera->get_gameObject()->AddComponent<Listener>()->after = [&] { calls.push_back("after"); };

  RunFrames();
  EXPECT_THAT(calls, ElementsAre("inside", "after"));
  EXPECT_EQ(counters().draws, 1);
  EXPECT_TRUE(inside->get_isVisible());
  EXPECT_FALSE(outside->get_isVisible());

  // The change comes after the camera has chosen what to draw, and the same frame must show it.
  listener->before = [&] { inside->set_sharedMaterial(Paint(kGreen)); };
  RunFrames();
  EXPECT_THAT(window.Pixel(4, 4), Shows(kGreen));

  // Drawing from within a drawing is refused with an error instead of nesting.
  listener->before = [&] { camera->Render(); };
  RunFrames();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("while a camera is drawing")));

  listener->before = [&] {
    Object::DestroyImmediate(inside->get_gameObject());
    Object::DestroyImmediate(camera->get_gameObject());
  };
  RunFrames();
  EXPECT_THAT(window.Pixel(4, 4), Shows(kBlack));
}

TEST_F(Cameras, ATargetTextureCanBeShownAndReadBack) {
  const Ref<RenderTexture> target = RenderTexture::New(16, 16, 24);
  const Handle<Camera> painter = NewPixelCamera();
  // Drawn before the second camera, which shows the finished texture in the same frame.
  painter->set_depth(-1);
  painter->set_cullingMask(1 << 8);
  painter->set_backgroundColor(kBlue);
  painter->set_targetTexture(target);
  NewQuad({0, 0, 64, 32}, Paint(kRed))->get_gameObject()->set_layer(8);
  NewPixelCamera()->set_cullingMask(1);
  const Ref<Material> display = Paint(Color::get_white());
  display->set_mainTexture(target);
  NewQuad({32, 32, 32, 32}, display);

  RunFrames();
  // The quad shows the whole target from 32 to 64, so its red lower half ends at 48.
  EXPECT_THAT(window.Pixel(48, 36), Shows(kRed));
  EXPECT_THAT(window.Pixel(48, 60), Shows(kBlue));

  const Ref<Texture2D> copy = Texture2D::New(4, 4);
  // With no active target this reads the window; after the next line it reads the texture.
  copy->ReadPixels({48, 60, 1, 1}, 0, 0);
  RenderTexture::set_active(target);
  copy->ReadPixels({0, 0, 2, 2}, 2, 2);
  EXPECT_EQ(copy->GetPixel(0, 0), kBlue);
  EXPECT_EQ(copy->GetPixel(3, 3), kRed);
  // Columns 15 and 16 are asked of a source 16 wide. The next call fits the source but would write
  // past the 4 by 4 copy.
  EXPECT_THROW(copy->ReadPixels({15, 0, 2, 2}, 0, 0), base::Error);
  EXPECT_THROW(copy->ReadPixels({0, 0, 2, 2}, 3, 3), base::Error);
}

TEST_F(Cameras, ImageEffectsRunInOrderOverWhatEarlierCamerasDrew) {
  // Both passes share the vertex main; the ifdef keeps it out of the fragment stage, which has a
  // main of its own.
  const Ref<Material> material = Material::New(Shader::FromText(R"(name Test/Effects
    property _MainTex texture
    [common]
    VARYING vec2 uv;
    #ifdef VERTEX
    void main() { uv = a_uv; gl_Position = ClipPosition(); }
    #endif
    [pass]
    [vertex]
    [fragment]
    void main() { o_color = texture(_MainTex, uv).brga; }
    [pass]
    [vertex]
    [fragment]
    void main() { o_color = texture(_MainTex, uv) * vec4(1.0, 0.5, 1.0, 1.0); })"));
  NewPixelCamera();
  NewQuad({0, 0, 64, 32}, Paint(kRed));
  const Handle<Camera> right = NewPixelCamera();
  right->set_rect({0.5f, 0, 0.5f, 1});
  // Draws nothing itself and clears only depth, so its effects work on what the first camera left
  // in the right half.
  right->set_cullingMask(0);
  right->set_clearFlags(CameraClearFlags::Depth);
  Handle<Effect> last;
  for (const int pass : {0, 1}) {
    last = right->get_gameObject()->AddComponent<Effect>();
    last->material = material;
    last->pass = pass;
  }

  RunFrames();
  EXPECT_THAT(window.Pixel(8, 8), Shows(kRed));
  // The first pass moves red into green, the second halves green. The other way round, green would
  // stay at full strength.
  EXPECT_THAT(window.Pixel(56, 8), Shows({0, 0.5f, 0}));
  EXPECT_THAT(window.Pixel(56, 56), Shows(kBlack));

  last->pass = 2;  // There is none, so this effect fails and is left out.
  RunFrames();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("out of range")));
  EXPECT_THAT(window.Pixel(56, 8), Shows(kGreen));
}

}  // namespace
}  // namespace OrvanEngine
