/*
 * Draws a small scene with one camera effect after another and checks single pixels, along with
 * the values an effect holds while its tween runs. The fixture publishes the effect classes to the
 * script VM and hands scripts the camera's object as `eye`. Most tests add an effect from script,
 * run some frames or seconds of game time, and read the picture back through At(). Fog lives in
 * the static RenderSettings instead of on the camera, so its test has to switch it off again.
 */
#include "animation/post-effects/bloom_control.h"
#include "animation/post-effects/blur.h"
#include "animation/post-effects/color_adjust_effect.h"
#include "animation/post-effects/fog_control.h"
#include "platform/engine/render/quad_batch.h"
#include "platform/engine/render/render_settings.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"
#include "ui/panels/ui_panel.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::Shows;

constexpr Color kBackground = {0.1f, 0.1f, 0.1f, 1};
constexpr Color kOrange = {0.9f, 0.5f, 0.1f, 1};
constexpr Color kFog = {0.3f, 0.5f, 0.8f, 1};

// The software renderer under these tests rounds the colours of filtered passes one level lower now
// and then on arm64: in 600 of the bloom's 16,000 pixels and 700 of the blur's, by 1 of 255 each,
// while the picture without effects is the same on both CPUs.
constexpr int kFilteredRounding = 1;

/// The battle camera (ten units high, looking along +z from z = -10) over an orange square that
/// covers the left half of the view, on the content's shaders.
class PostEffectsTest : public test::BattleTest {
 protected:
  // Publishing and setting `eye` have to come before a test's first vm.Run, because the scripts
  // call the classes by name and attach effects to `eye`.
  PostEffectsTest() : BattleTest({}, test::Content::kWith) {
    camera = AddCamera()->GetComponent<Camera>();
    camera->set_backgroundColor(kBackground);
    square = AddSquare({-10, -5, 10, 10}, kOrange);
    vm.Publish<ColorAdjustEffect, BloomControl, Blur, FogControl, Color>();
    vm.SetGlobal("eye", camera->get_gameObject());
  }

  // The quad is built from its own origin and the object is moved to place.x, place.y, so `place`
  // is a rectangle in world units. A new material is made on each call, so recolouring one square
  // leaves another as it was.
  static Handle<MeshRenderer> AddSquare(Rect place, Color color, float z = 0) {
    const Handle<GameObject> object = NewObject("Square");
    object->get_transform()->set_position({place.x, place.y, z});
    QuadBatch batch;
    batch.Add({0, 0, place.width, place.height}, {0, 0, 1, 1});
    batch.WriteTo(*object->AddComponent<MeshFilter>()->get_mesh());
    const Handle<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    const Ref<Material> material = Material::New(Shader::Find("Unlit/Color"));
    material->set_color(color);
    renderer->set_sharedMaterial(material);
    return renderer;
  }

  // The view is 16 by 10 units on 160 by 100 pixels, ten pixels to a unit. At(0.3, 0) therefore
  // reads about three columns right of the square's edge, which lies at column 80.
  Color32 At(float x, float y) const {
    const Vector3 pixel = camera->WorldToScreenPoint({x, y});
    return window.Pixel(Mathf::FloorToInt(pixel.x), Mathf::FloorToInt(pixel.y));
  }

  test::OffscreenWindow window{160, 100};
  Handle<Camera> camera;
  Handle<MeshRenderer> square;
};

TEST_F(PostEffectsTest, ColourAdjustmentGreysAtZeroSaturationAndTweensOnTheGameClock) {
  vm.Run("fx = ColorAdjustEffect.Add(eye); fx:set_saturation(0)");
  RunFrames();
  const Color32 grey = At(-3, 0);
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  EXPECT_GT(grey.r, 100);

  // The two vectors hold brightness, contrast and saturation at the start and at the end, and the
  // last argument is the length in seconds. After half of it, brightness is halfway from 1 to 0.5,
  // which is 0.75, and saturation halfway from 1 to 0. The set_saturation(1) that follows doesn't
  // stop the tween, which writes its own value over it.
  vm.Run(R"(
    fx:Change(Vector3.new_Instance_Single_Single_Single(1, 1, 1), Vector3.new_Instance_Single_Single_Single(0.5, 1, 0), 1)
    fx:set_saturation(1))");
  RunFor(0.5);
  const auto effect = camera->GetComponent<ColorAdjustEffect>();
  EXPECT_NEAR(effect->brightness, 0.75f, 0.02f);
  EXPECT_NEAR(effect->contrast, 1, 1e-6f);
  EXPECT_NEAR(effect->saturation, 0.5f, 0.02f);
  RunFor(1);
  EXPECT_LT(effect->saturation, 0.05f) << "the last frame short of the end";

  effect->set_enabled(false);
  RunFrames();
  EXPECT_THAT(At(-3, 0), Shows(kOrange));
}

TEST_F(PostEffectsTest, TheBattleCameraSwitchesTheAdjustment) {
  vm.Run("camera:SetAdjustEffect(true, 1, 1, 0)");
  RunFrames();
  const Color32 grey = At(-3, 0);
  EXPECT_EQ(grey.r, grey.b);
  ASSERT_EQ(camera->GetComponents<ColorAdjustEffect>().size(), 1);

  // Switching off and on again must reuse the component the camera already has; a second one would
  // apply the adjustment twice. The numbers after the flag are brightness, contrast and
  // saturation, so this asks for half brightness and full colour.
  vm.Run("camera:SetAdjustEffect(false, 1, 1, 0); camera:SetAdjustEffect(true, 0.5, 1, 1)");
  RunFrames();
  EXPECT_EQ(camera->GetComponents<ColorAdjustEffect>().size(), 1) << "the one it holds";
  EXPECT_THAT(At(-3, 0), Shows(kOrange * 0.5f, 3));
  vm.Run("camera:SetAdjustEffect(false, 1, 1, 0)");
  RunFrames();
  EXPECT_THAT(At(-3, 0), Shows(kOrange));
}

TEST_F(PostEffectsTest, BloomGlowsPastBrightEdgesAndBlurSoftensThem) {
  square->get_sharedMaterial()->set_color(Color::get_white());
  RunFrames();
  const Color32 outside = At(0.3f, 0);  // Just right of the square's edge.
  EXPECT_THAT(outside, Shows(kBackground));

  vm.Run("bloom = BloomControl.Add(eye); bloom:set_blurIterations(2)");
  RunFrames();
  EXPECT_GT(At(0.3f, 0).r, outside.r + 10 - kFilteredRounding) << "the glow spills over the edge";
  EXPECT_THAT(At(-5, 0), Shows(Color::get_white()));
  const auto bloom = camera->GetComponent<BloomControl>();
  EXPECT_EQ(bloom->get__Material()->GetVector("_Parameter"), Vector4(1.5f, 0, 0.25f, 0.75f))
      << "spread 1 at a quarter size, plus one for the second iteration";

  // Bloom goes off first, so the softened edge measured below is the blur's alone.
  vm.Run("bloom:set_enabled(false); Blur.Add(eye)");
  RunFrames();
  const Color32 soft = At(0.3f, 0);
  EXPECT_GT(soft.r, outside.r + 10 - kFilteredRounding);
  EXPECT_LT(soft.r, 250);
  EXPECT_EQ(camera->GetComponent<Blur>()->get__Material()->GetVector("_Parameter").x, 1);
}

TEST_F(PostEffectsTest, PanelsMoveToTheBlurredLayerAndBack) {
  const Handle<GameObject> screen = NewObject("Screen");
  // The panel sits two levels below `screen`, under a box that has no panel, so the layer change
  // has to search the whole subtree and not just the direct children.
  const Handle<GameObject> inner = NewObject("Inner", NewObject("Box", screen));
  inner->AddComponent<UIPanel>();
  inner->SetActive(false);  // Inactive ones too.
  const Handle<GameObject> plain = NewObject("Plain", screen);
  Blur::ChangeLayerToBlur(screen);
  EXPECT_EQ(inner->get_layer(), Blur::kBlurLayer);
  EXPECT_EQ(plain->get_layer(), 0) << "no panel, no move";
  Blur::ChangeLayerToUI(screen);
  EXPECT_EQ(inner->get_layer(), Blur::kUILayer);
  Blur::SetUIChangeLayer(screen, 9);
  EXPECT_EQ(inner->get_layer(), 9);
}

TEST_F(PostEffectsTest, AnEffectWithoutItsShaderLeavesThePicture) {
  const Handle<Blur> blur = camera->get_gameObject()->AddComponent<Blur>();
  // The shader is taken away before the first frame, so the effect never draws with it. The frame
  // must then come through unchanged, neither black nor empty.
  blur->shader = nullptr;
  RunFrames();
  EXPECT_THAT(At(-3, 0), Shows(kOrange));
  EXPECT_THAT(At(3, 0), Shows(kBackground));
}

TEST_F(PostEffectsTest, FogTweensToItsColourBeyondItsEnd) {
  AddSquare({1, -5, 10, 10}, kOrange, 20);  // 30 units away, beside the near one.
  // Both tweens last one second. The end distance falls from 100 to 25, so it stands at 62.5
  // halfway; at 75 units a second the tolerance of 1.5 allows for 0.02 seconds of frame timing.
  vm.Run(R"(
    fog = FogControl.Add(eye)
    fog:ChangeColor(Color.new_Instance_Single_Single_Single_Single(0, 0, 0, 1), Color.new_Instance_Single_Single_Single_Single(0.3, 0.5, 0.8, 1), 1)
    fog:ChangeFogRange(Vector2.new(0, 100), Vector2.new(15, 25), 1))");
  EXPECT_TRUE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::fogMode, FogMode::Linear);
  RunFor(0.5);
  EXPECT_NEAR(RenderSettings::fogEndDistance, 62.5f, 1.5f);
  RunFor(1);
  EXPECT_NEAR(RenderSettings::fogStartDistance, 15, 0.5f);
  // With fog from 15 to 25, the far square at distance 30 is past the end and the near one at
  // distance 10 is before the start.
  EXPECT_THAT(At(5, 0), Shows(RenderSettings::fogColor)) << "beyond the end: only fog";
  EXPECT_THAT(RenderSettings::fogColor, testing::Field(&Color::b, testing::Gt(0.75f)));
  EXPECT_THAT(At(-3, 0), Shows(kOrange)) << "nearer than the start: none";
  // The setting is static and outlives the fixture, so fog left on would tint what later tests in
  // the same process draw.
  RenderSettings::fog = false;
}

}  // namespace
}  // namespace client
