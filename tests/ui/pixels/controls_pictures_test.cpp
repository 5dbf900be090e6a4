// Controls and effects of the interface, drawn with the project's own shaders.

#include "platform/engine/particles/particle_system.h"
#include "platform/engine/particles/particle_system_renderer.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/shader.h"
#include "support/render/render_test.h"
#include "support/resources/test_pack.h"
#include "support/ui/ui_test.h"
#include "ui/common/vexa_tools.h"
#include "ui/controls/ui_radio_button.h"
#include "ui/controls/ui_slider.h"
#include "ui/particles/effect_clippers.h"
#include "ui/particles/ui_particle.h"
#include "ui/particles/ui_trail.h"
#include "ui/sprites/gradient_sprites.h"
#include "ui/sprites/ui_create_polygon.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::PngFile;
using test::Shows;

// Equal to the camera's backgroundColor in kRoot. The checks for empty space compare with it, so
// the two have to change together.
constexpr Color kBackground = {0, 0, 0.4f};
constexpr Color kRed = Color::get_red();
constexpr Color kGreen = Color::get_green();
constexpr Color kWhite = Color::get_white();

/// On the left a white square; on the right a green one in a red frame of 8 pixels.
Color PaintAtlas(int x, int y) {
  if (x < 32) return kWhite;
  // The green part is the inner rectangle of the sprite "frame" in kAtlas; the 8 pixels around it
  // are its border.
  return x >= 40 && x < 56 && y >= 8 && y < 24 ? kGreen : kRed;
}

// "white" takes the middle 24 pixels of the 32 pixel square, which keeps its edges 4 pixels away
// from other colours.
constexpr char kAtlas[] = R"({"components": [{"class": "UIAtlas",
  "material": {"shader": "Shader/VEXA/Shaders/Unlit - Transparent Colored.shader",
               "textures": {"_MainTex": "UI/Skin.png"}},
  "sprites": [{"name": "white", "outer": [4, 4, 24, 24], "inner": [4, 4, 24, 24]},
              {"name": "frame", "outer": [32, 0, 32, 32], "inner": [40, 8, 16, 16]}]}]})";

constexpr char kRoot[] = R"({"layer": "UI", "components": [{"class": "UIRoot"}], "children": [
  {"layer": "UI", "components": [{"class": "Camera", "orthographic": true, "orthographicSize": 1,
    "nearClipPlane": -2, "farClipPlane": 2, "backgroundColor": [0, 0, 0.4]}]}]})";

class ControlsPictures : public test::RenderTest {
 protected:
  ControlsPictures() : RenderTest(720, 1280) {}
  // The value is static and would otherwise carry over into the next test.
  ~ControlsPictures() override { UIPanel::ReOrderFrame = 0; }

  // Takes a position from the middle of the 720 x 1280 window, with y upwards, so (0, 0) is pixel
  // (360, 640).
  Color32 At(int x, int y) const { return window.Pixel(360 + x, 640 + y); }
  // Counts the pixels of an area, given from the centre as in At, that pass the test. The picture
  // is taken once for the whole area, and the right and top edges are excluded.
  int Count(Rect area, base::FunctionRef<bool(Color32)> test) const {
    const Image picture = window.Picture();
    int count = 0;
    for (int y = area.y; y < area.get_yMax(); ++y) {
      for (int x = area.x; x < area.get_xMax(); ++x) count += test(picture.At(360 + x, 640 + y));
    }
    return count;
  }

  template <class T>
  static Handle<T> Add(Handle<Object> parent, Vector3 position = {}) {
    const Handle<T> part = VEXATools::AddChild<T>(GameObject::Of(parent));
    part->get_transform()->set_localPosition(position);
    return part;
  }
  static Handle<GameObject> AddObject(Handle<Object> parent, Vector3 position = {}) {
    const Handle<GameObject> object = VEXATools::AddChild(GameObject::Of(parent));
    object->transform().set_localPosition(position);
    return object;
  }
  template <class T>
  Handle<T> AddSprite(Handle<Object> parent, const std::string& name, Vector3 position, int width,
                      int height) {
    const Handle<T> sprite = Add<T>(parent, position);
    sprite->set_atlas(atlas);
    sprite->set_spriteName(name);
    sprite->SetDimesions(width, height);
    return sprite;
  }

  // Members are initialised in the order of declaration: the pack comes first because the root,
  // and then the atlas, are loaded from it, and the panel needs the root. Point filtering keeps
  // the painted colours unmixed.
  test::TestPack pack{{{"UI/Skin.png", PngFile(64, 32, &PaintAtlas)},
                       {"UI/Skin.png.json", R"({"filterMode": "Point"})"},
                       {"UI/Atlas.prefab.json", kAtlas},
                       {"UI/Prefab/Root.prefab.json", kRoot}},
                      test::Content::kWith};
  Handle<GameObject> root = VEXATools::AddChildByPath("Root", nullptr);
  Ref<UIAtlas> atlas = ResLoader::Load<GameObject>("UI/Atlas")->GetComponent<UIAtlas>();
  Handle<UIPanel> panel = Add<UIPanel>(root);
};

TEST_F(ControlsPictures, ASliderARadioGroupGradientsAndAChart) {
  const auto volume = AddObject(panel, {-200, 500, 0});
  // The slider gets its bar and thumb while the object is inactive, so they are in place when it
  // wakes.
  volume->SetActive(false);
  AddSprite<UISprite>(volume, "white", {}, 400, 30)->set_pivot(UIWidget::Pivot::Left);
  const auto bar = AddSprite<UISprite>(volume, "white", {0, 0, 0}, 400, 30);
  bar->set_pivot(UIWidget::Pivot::Left);
  bar->set_color(kGreen);
  bar->set_depth(1);
  const auto thumb = AddSprite<UISprite>(volume, "white", {}, 40, 40);
  thumb->set_color(kRed);
  thumb->set_depth(2);
  // Child 0 is the sprite added first, the strip behind the bar. Dark grey tells the part without
  // value from the green part.
  volume->transform().GetChild(0)->get_gameObject()->GetComponent<UISprite>()->set_color(
      {0.3f, 0.3f, 0.3f});
  const auto slider = volume->AddComponent<UISlider>();
  slider->foreground = bar;
  slider->thumb = thumb->get_transform();
  volume->SetActive(true);
  // The bar starts at x = -200 and is 400 long, so 0.6 puts its end and the thumb at -200 + 240 =
  // 40.
  slider->Set(0.6f);

  const auto group = AddObject(panel, {0, 350, 0});
  for (int i = 0; i < 3; ++i) {
    const auto choice = AddObject(group, {-200.0f + 200 * i, 0, 0});
    choice->SetActive(false);
    AddSprite<UISprite>(choice, "frame", {}, 32, 32);
    const auto radio = choice->AddComponent<UIRadioButton>();
    radio->ActiveSprite = "white";
    radio->UnactiveSprite = "frame";
    // The middle choice alone starts chosen, and it should then show "white" while the others show
    // "frame".
    radio->Startstate = i == 1;
    choice->SetActive(true);
  }

  const auto bands = AddSprite<UIColorSprite>(panel, "white", {-200, 150, 0}, 200, 150);
  bands->set_TopColor(kRed);
  bands->set_MiddleColor(kGreen);
  bands->set_BottomColor(Color::get_blue());
  const auto two = AddSprite<UISprite2color>(panel, "white", {200, 150, 0}, 200, 150);
  two->UpColor = kRed;
  two->DownColor = Color::get_blue();

  const auto chart_object = AddObject(root, {0, -150, 0});
  // Material and size are set before the chart wakes, for the same reason as with the slider.
  chart_object->SetActive(false);
  const auto chart = chart_object->AddComponent<UICreatePolygon>();
  chart->material = MakeRef<Material>(Shader::Find("Unlit/Color"));
  chart->material->SetColor("_Color", Color::get_yellow());
  chart->PloygonLength = 100;
  chart_object->SetActive(true);
  // Five values stretch the corners of a pentagon, each as a share of the length of 100.
  chart->SetPloygonShape(1, 1, 0.5f, 1, 1);
  RunFrames(2);
  window.Keep("ui_controls");

  EXPECT_THAT(At(-150, 500), Shows(kGreen)) << "the value's part of the bar";
  EXPECT_THAT(At(100, 500), Shows({0.3f, 0.3f, 0.3f}, 3)) << "the rest";
  // The bar is 30 high and ends at 515, while the thumb is 40 high and reaches 520. At this height
  // the red can come only from the thumb.
  EXPECT_THAT(At(40, 515), Shows(kRed)) << "the thumb at 0.6";

  EXPECT_THAT(At(0, 350), Shows(kWhite)) << "the chosen one";
  EXPECT_THAT(At(200, 350), Shows(kGreen));
  // The frame is 32 wide, from 184 to 216, so 188 is the middle of its left border of 8.
  EXPECT_THAT(At(200 - 12, 350), Shows(kRed));
  EXPECT_THAT(At(-200, 350), Shows(kGreen));

  // The sprite reaches 75 from its middle. At 72 the blend is 72 / 75 = 0.96 of the end colour,
  // with 0.04 of the green left.
  EXPECT_THAT(At(-200, 150 - 72), Shows({0, 0.04f, 0.96f}, 8)) << "blue at the bottom";
  EXPECT_THAT(At(-200, 150), Shows(kGreen, 8)) << "green in the middle";
  EXPECT_THAT(At(-200, 150 + 72), Shows({0.96f, 0.04f, 0}, 8)) << "red at the top";
  // At 70 above the middle the upper colour has a share of 145 / 150, about 246 of 255, so 230
  // leaves some room.
  EXPECT_GT(At(200, 150 + 70).r, 230) << "from red at the top";
  EXPECT_GT(At(200, 150 - 70).b, 230) << "to blue at the bottom";

  EXPECT_THAT(At(0, -150 + 95), Shows(Color::get_yellow())) << "the fourth value is full";
  EXPECT_THAT(At(0, -150 + 105), Shows(kBackground));
  // A full third corner would lie near (95, 31) and cover this point. At half it lies near (48,
  // 15), well short of 80. The mirrored point on the left is inside, as that corner is full.
  EXPECT_THAT(At(80, -150 + 20), Shows(kBackground)) << "the third is half";
  EXPECT_THAT(At(-80, -150 + 20), Shows(Color::get_yellow()));
}

TEST_F(ControlsPictures, ParticlesAreCutAtTheirPanelAndATrailFollowsItsObject) {
  // Makes a panel that shows 200 x 100 around (x, -350), so from -400 to -300 in height.
  const auto clipped = [&](float x) {
    const auto view = Add<UIPanel>(root, {x, -350, 0});
    view->set_clipping(UIDrawCall::Clipping::SoftClip);
    view->set_clipRange({0, 0, 200, 100});
    return view;
  };
  // Spreads 64 still particles over a radius of 160, wider than the clip in both directions, so
  // that there is something to cut on all sides. They outlive the test, and the long duration
  // keeps the burst from coming again.
  const auto burst = [](GameObject& object) {
    const auto system = object.AddComponent<ParticleSystem>();
    system->rateOverTime = 0;
    system->bursts = {{0, 64}};
    system->duration = 100;
    system->startLifetime = {100, 100};
    system->startSpeed = {0, 0};
    system->coneAngle = 90;
    system->radius = 160;
    system->set_randomSeed(3);
    return system;
  };

  const auto widgets = clipped(-180);
  const auto sparks = AddObject(widgets);
  sparks->SetActive(false);
  burst(*sparks);
  const auto particles = sparks->AddComponent<UIParticle>();
  particles->set_atlas(atlas);
  particles->set_spriteName("white");
  particles->SetDimesions(30, 30);
  // The widget reseeds its system on activation, so the seed given in burst would be lost without
  // this.
  particles->mUseFixedSeed = true;
  particles->mFixedSeed = 3;
  sparks->SetActive(true);
  sparks->GetComponent<ParticleSystemRenderer>()->set_enabled(false);  // The widget draws them.

  // The second way to draw particles: the engine's renderer draws them, and the clipper hands the
  // panel's area to their material.
  const auto engine = clipped(180);
  engine->get_gameObject()->AddComponent<ParticleSystemClipper>();
  const auto flames = AddObject(engine);
  burst(*flames)->startSize = {30, 30};
  const auto look = MakeRef<Material>(
      Cast<Shader>(ResLoader::LoadAsset("Shader/VEXA/Particles/Clipped Additive")));
  look->SetColor("_TintColor", {0.5f, 0.5f, 0, 0.5f});
  flames->GetComponent<ParticleSystemRenderer>()->set_sharedMaterial(look);
  Add<UITexture>(engine, {0, 1000, 0});  // A widget joins, which has the clipper cut.

  const auto mover = AddObject(root, {-300, -550, 0});
  const auto trail = mover->AddComponent<UITrail>();
  trail->trailMaterial = MakeRef<Material>(Shader::Find("Sprites/Default"));
  trail->startColor = trail->endColor = Color::get_yellow();
  // The trail measures in world units, so 20 and 5 units of the interface are multiplied by the
  // root's scale.
  trail->trailLength = 20 * root->transform().get_localScale().x;
  trail->minDistance = 5 * root->transform().get_localScale().x;
  RunFrames();
  // Steps of 15 exceed the minimum distance of 5, so a section is laid as the object moves from
  // -300 to 285. The point checked at x = 150 is passed at i = 30, nine steps before the end.
  for (int i = 0; i < 40; ++i) {
    mover->transform().set_localPosition({-300.0f + 15 * i, -550, 0});
    RunFrames();
  }
  window.Keep("ui_particles");

  // The background has no red, while both the white sparks and the yellow flames do, so one test
  // serves both panels.
  const auto lit = [](Color32 c) { return c.r > 150; };
  for (const float x : {-180.0f, 180.0f}) {
    SCOPED_TRACE(x);
    // The area has 20000 pixels, so a tenth of it must be lit.
    EXPECT_GT(Count(Rect(x - 100, -400, 200, 100), lit), 2000) << "inside the panel";
    // This area ends at -410, clear of the clip's edge, and starts at -510, above the yellow
    // trail, which would count as lit.
    EXPECT_EQ(Count(Rect(x - 170, -510, 340, 100), lit), 0) << "below it";
    EXPECT_EQ(Count(Rect(x - 170, -300, 340, 100), lit), 0) << "above it";
  }
  EXPECT_THAT(At(150, -550), Shows(Color::get_yellow())) << "the trail";
  EXPECT_THAT(At(150, -530), Shows(kBackground));
}

}  // namespace
}  // namespace client
