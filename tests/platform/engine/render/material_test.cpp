/*
 * Checks how a material keeps its values, keywords and copies, which faults the shader text
 * reports, and what the shaders then draw. Pass and NewMaterial put shader text together from a
 * few pieces. The Materials and ShaderText tests inspect objects and errors without drawing, while
 * the Shading tests fill the window with quads, run frames and read pixels, often changing the
 * same material between two readings.
 */
#include "platform/engine/render/render_settings.h"
#include "platform/engine/render/texture_2d.h"
#include "support/render/render_test.h"

namespace OrvanEngine {
namespace {

using test::Shows;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Doubled braces come out of fmt::format as single ones. The color is pasted in as a GLSL
// expression, so it may name uniforms; an empty one still parses but cannot compile, which is
// enough for tests that draw nothing.
std::string Pass(std::string_view state, std::string_view color) {
  return fmt::format(
      "[pass]\n{}\n[vertex]\nvoid main() {{ gl_Position = ClipPosition(); }}\n"
      "[fragment]\nvoid main() {{ o_color = {}; }}\n",
      state, color);
}

Ref<Material> NewMaterial(std::string_view head, std::string_view passes) {
  return Material::New(Shader::FromText(fmt::format("name Test\n{}\n{}", head, passes)));
}

using Materials = test::EngineTest;

TEST_F(Materials, ARendererClonesOnceAndItsCloneClonesAgain) {
  const Ref<Material> shared = Material::New(Shader::Find("Unlit/Texture"));
  const Handle<MeshRenderer> renderer = NewObject("a")->AddComponent<MeshRenderer>();
  renderer->set_sharedMaterials({shared, nullptr, shared});
  EXPECT_EQ(renderer->get_sharedMaterial(), shared);

  const Ref<Material> own = renderer->get_material();
  own->set_color(Color::get_red());
  EXPECT_EQ(own->get_name(), "Unlit/Texture (Instance)");
  EXPECT_EQ(shared->get_color(), Color::get_white());
  EXPECT_EQ(renderer->get_material(), own);
  EXPECT_THAT(renderer->get_materials(), ElementsAre(own, nullptr, testing::Ne(shared)));

  // The cloned renderer starts with the first one's instance as its shared material, and makes a
  // copy of that, red included, when asked for its own.
  const Handle<MeshRenderer> clone = Object::Instantiate(renderer);
  EXPECT_EQ(clone->get_sharedMaterial(), own);
  EXPECT_NE(clone->get_material(), own);
  EXPECT_EQ(clone->get_material()->get_color(), Color::get_red());
}

TEST_F(Materials, ValuesAndKeywordsOutliveTheShaderThatIsAskedAboutProperties) {
  const Ref<Material> material = Material::New(Shader::Find("Unlit/Texture"));
  material->SetFloat("_Gain", 3);
  material->EnableKeyword("GREY");
  material->set_mainTextureOffset({1, 2});
  EXPECT_FALSE(material->HasProperty("_Gain"));
  EXPECT_EQ(material->get_renderQueue(), 2000);

  // The new shader declares _Gain with 1, but the 3 set earlier wins; _Bias was never set and
  // takes its default 7, and a name that is neither set nor declared reads as 0.
  material->set_shader(Shader::FromText(
      "name Other\nqueue Overlay\nproperty _Gain float 1\nproperty _Bias float 7\n" +
      Pass("", "")));
  EXPECT_TRUE(material->HasProperty("_Gain"));
  EXPECT_FALSE(material->HasProperty("_MainTex"));
  EXPECT_EQ(material->GetFloat("_Gain"), 3);
  EXPECT_EQ(material->GetFloat("_Bias"), 7);
  EXPECT_EQ(material->GetFloat("_NeverHeardOf"), 0);
  EXPECT_TRUE(material->IsKeywordEnabled("GREY"));
  EXPECT_EQ(material->get_mainTextureOffset(), Vector2(1, 2));
  EXPECT_EQ(material->get_mainTextureScale(), Vector2(1, 1));
  EXPECT_EQ(material->get_renderQueue(), 4000);
  EXPECT_EQ(Shader::Find("Other"), material->get_shader());
}

TEST(ShaderText, FaultsAreNamedWithTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"name A\nproperty _X color 1 1 1", "Line 2: the line ends too early"},
      {"name A\nproperty _X float 1\nproperty _X float 2", "Line 3: _X is there twice"},
      {"name A\n\n[pass]\ncull Sideways", "Line 4: \"Sideways\" is none of Off, Front, Back"},
      {"name A\n[pass]\nzwrite Off Now", "Line 3: \"Now\" is too much"},
      {"name A\n[vertex]", "Line 2: [vertex] comes before any [pass]"},
      {"name A\n[pass]\n[vertex]", "needs both"},
      {Pass("", ""), "no name"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&text = text] { Shader::FromText(text); },
                ThrowsMessage<base::Error>(HasSubstr(message)));
  }
}

class Shading : public test::RenderTest {
 protected:
  Shading() { NewPixelCamera(); }

  // Runs a frame first, so the pixel shows the changes made before the call.
  Color32 Middle() {
    RunFrames();
    return window.Pixel(32, 32);
  }
};

TEST_F(Shading, AUniformTakesTheMaterialsValueThenTheDefaultThenTheGlobal) {
  const Ref<Material> material = NewMaterial(
      "property _Red float 0.5\nkeywords BLUE\n[common]\nuniform float _Green;\n"
      "#ifndef BLUE\n#define BLUE 0\n#endif",
      Pass("", "vec4(_Red, _Green, BLUE, 1.0)"));
  NewQuad({0, 0, 64, 64}, material);
  EXPECT_THAT(Middle(), Shows({0.5f, 0, 0}));

  // The property's default 0.5 beats the global 0.1, while _Green is no property and takes the
  // global 0.25.
  Shader::SetGlobalFloat("_Red", 0.1f);
  Shader::SetGlobalFloat("_Green", 0.25f);
  Shader::EnableKeyword("BLUE");
  EXPECT_THAT(Middle(), Shows({0.5f, 0.25f, 1}));
  Shader::DisableKeyword("BLUE");

  material->SetFloat("_Red", 1);
  // A zero set on the material counts as a value and hides the global 0.25. The texture set next
  // under the name _Red must leave the float of that name alone.
  material->SetFloat("_Green", 0);
  material->SetTexture("_Red", Texture2D::New(1, 1));
  EXPECT_THAT(Middle(), Shows({1, 0, 0}));
  material->EnableKeyword("BLUE");
  EXPECT_THAT(Middle(), Shows({1, 0, 1}));
}

TEST_F(Shading, PassesRunInOrderWithTheirStateAndAStencilMayComeFromTheMaterial) {
  // Writes 5 to the stencil of the left half and no colour. Without zwrite Off its depth would
  // hide the quad that lies behind it at 5.
  NewQuad({0, 0, 32, 64},
          NewMaterial("queue Background",
                      Pass("colormask 0\nzwrite Off\nstencil 5 Always Replace", "vec4(1.0)")));
  const Ref<Material> masked =
      NewMaterial("property _Stencil float 5\nproperty _StencilComp float 3",
                  Pass("stencil [_Stencil] [_StencilComp] Keep", "vec4(0.25, 0.0, 0.0, 1.0)") +
                      Pass("blend One One\ncolormask RG", "vec4(0.25)"));
  // On the left both passes add up to red 0.25 + 0.25 = 0.5; on the right the stencil stops the
  // first and red stays 0.25. The second pass brings green 0.25, and its mask keeps blue at 0.
  // NotEqual then swaps the halves.
  NewQuad({0, 0, 64, 64}, masked, 5);
  RunFrames();
  EXPECT_THAT(window.Pixel(8, 8), Shows({0.5f, 0.25f, 0}));
  EXPECT_THAT(window.Pixel(56, 8), Shows({0.25f, 0.25f, 0}));

  masked->SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
  RunFrames();
  EXPECT_THAT(window.Pixel(8, 8), Shows({0.25f, 0.25f, 0}));
  EXPECT_THAT(window.Pixel(56, 8), Shows({0.5f, 0.25f, 0}));
}

TEST_F(Shading, AMaterialLeavesOutThePassesItSwitchedOffByName) {
  std::string passes = Pass("", "vec4(0.25, 0.0, 0.0, 1.0)") +
                       Pass("blend One One", "vec4(0.0, 0.5, 0.0, 1.0)") +
                       Pass("blend One One", "vec4(0.0, 0.0, 0.5, 1.0)");
  // The search from 1 skips the first [pass], so the second becomes Glow and the last becomes glow
  // with stray spaces. Names are trimmed and compared without case, so one switch covers both.
  passes.replace(passes.find("[pass]", 1), 6, "[pass Glow]");
  passes.replace(passes.rfind("[pass]"), 6, "[pass  glow ]");
  const Ref<Material> material = NewMaterial("", passes);
  EXPECT_EQ(material->get_shader()->source().passes[2].name, "glow");
  NewQuad({0, 0, 64, 64}, material);
  EXPECT_THAT(Middle(), Shows({0.25f, 0.5f, 0.5f}));

  material->SetShaderPassEnabled("GLOW", false);
  EXPECT_FALSE(material->GetShaderPassEnabled("Glow"));
  EXPECT_THAT(Middle(), Shows({0.25f, 0, 0}));
  EXPECT_FALSE(Material::New(material)->GetShaderPassEnabled("glow"));  // Copies take it along.

  material->SetShaderPassEnabled("Glow", true);
  EXPECT_THAT(Middle(), Shows({0.25f, 0.5f, 0.5f}));
}

TEST_F(Shading, AShaderThatDoesNotCompileIsLoggedOnceAndDrawsInTheErrorColour) {
  const Ref<Material> material = NewMaterial("", Pass("", "undeclared_thing"));
  NewQuad({0, 0, 64, 64}, material);
  RunFrames(2);
  EXPECT_THAT(Middle(), Shows(Color::get_magenta()));
  EXPECT_FALSE(material->get_shader()->get_isSupported());
  // Three frames leave one error. The 8 is the line in the whole shader text: name, empty head,
  // [pass], empty state, [vertex], its main, [fragment], its main.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("\"Test\" does not compile"),
                                                  HasSubstr("undeclared_thing"), HasSubstr(":8"))));

  material->set_shader(nullptr);
  EXPECT_THAT(Middle(), Shows(Color::get_magenta()));
  for (const char* name : {"Unlit/Transparent", "Particles/Additive", "GUI/Text Shader"}) {
    EXPECT_TRUE(Shader::Find(name)->get_isSupported()) << name;
  }
}

TEST_F(Shading, FogThickensWithDistance) {
  NewQuad({0, 0, 64, 64}, Paint(Color::get_red()), 10);
  RenderSettings::fog = true;
  RenderSettings::fogColor = Color::get_blue();
  // A quarter of fog matches a quad 20 from the camera: (20 - 10) / (50 - 10) = 0.25, so red keeps
  // 0.75 and blue gets 0.25.
  RenderSettings::fogStartDistance = 10;
  RenderSettings::fogEndDistance = 50;
  EXPECT_THAT(Middle(), Shows({0.75f, 0, 0.25f}));
  RenderSettings::fog = false;
  EXPECT_THAT(Middle(), Shows(Color::get_red()));
}

}  // namespace
}  // namespace OrvanEngine
