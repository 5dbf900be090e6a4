// What the looks draw: the effect shaders behind the paths, seen through a camera.

#include "look_sources.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"

namespace client {
namespace {

using namespace OrvanEngine;

// Reads the centre pixel of a small window, so a look is judged by what reaches the screen and not
// by material values.
class LookPixelsTest : public test::BattleTest {
 protected:
  static constexpr int kSize = 16;

  LookPixelsTest() : BattleTest(test::LookSources(), test::Content::kWith) {
    // The toon's quad fills the view.
    const Handle<Camera> camera = NewObject("Eye")->AddComponent<Camera>();
    // A half-height of 0.5 around (0, 1) shows x -0.5..0.5 and y 0.5..1.5, well inside the quad's
    // -1..1 and 0..2, so no background gets into the picture.
    camera->set_orthographic(true);
    camera->set_orthographicSize(0.5f);
    camera->get_transform()->set_position({0, 1, -10});
  }

  Color32 Middle() {
    // Draws again first; the window would otherwise still hold the frame from before the change.
    RunFrames();
    return window.Pixel(kSize / 2, kSize / 2);
  }

  test::OffscreenWindow window{kSize, kSize};
  const Ref<AvatarControl> hero = SpawnHero("Units/Toon");
};

TEST_F(LookPixelsTest, AStruckUnitFlashesRedAndFadesBack) {
  EXPECT_THAT(Middle(), test::Shows({1, 0.5f, 0.25f}));
  vm.Run("hero:SetTrigger('hit')");
  RunFor(0.1);
  const Color32 flash = Middle();
  window.Keep("struck");
  // The unit's own bytes are about 255, 128 and 64, so green and blue must drop clearly while red
  // stays.
  EXPECT_GT(flash.r, 240);
  EXPECT_LT(flash.g, 80);
  EXPECT_LT(flash.b, 40);

  RunFor(0.25);  // Past the flash's 0.2 s, while the look is still on.
  EXPECT_THAT(Middle(), test::Shows({1, 0.5f, 0.25f}));
}

TEST_F(LookPixelsTest, AGreyUnitHasEqualChannels) {
  vm.Run("hero:ChangeMaterial('Looks/Grey', true)");
  const Color32 grey = Middle();
  window.Keep("grey");
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  // The weighted sum is 0.299 + 0.2935 + 0.0285 = 0.621, which times 255 gives about 158.
  EXPECT_NEAR(grey.r, 255 * (0.299 + 0.587 * 0.5 + 0.114 * 0.25), 2);

  vm.Run("hero:ChangeMaterialBack('Looks/Grey')");
  EXPECT_THAT(Middle(), test::Shows({1, 0.5f, 0.25f}));
}

TEST_F(LookPixelsTest, EveryLookShaderCompiles) {
  for (const char* look : {"Soul", "Red", "Hurt", "Struck"}) {
    vm.Run(std::string("hero:ChangeMaterial('Looks/") + look + "', true)");
    // A frame is drawn for each look. The looks are permanent, so each one lies on top of those
    // before it.
    Middle();
  }
  for (const char* path :
       {"Shader/Cartoon Silhoutte Transparent", "Shader/Cartoon Silhoutte AO",
        "Shader/Cartoon Silhoutte Color Change", "Shader/Cartoon Silhoutte Color Change No Gray",
        "Shader/CFShader/RimM"}) {
    const Ref<Shader> shader = Cast<Shader>(ResLoader::LoadAsset(path));
    ASSERT_TRUE(shader) << path;
    hero->animation_->allRenderNodes[0]->get_sharedMaterial()->set_shader(shader);
    Middle();
  }
}

}  // namespace
}  // namespace client
