/*
 * Renders effects on the hero's hand into a 64 by 64 window and compares single pixels with the
 * expected colours. The fixture sets up an orthographic camera that matches its pixel scale, and
 * At turns world positions into pixels, so the tests can speak in world units. Frames must run
 * after an effect is played, before a pixel is read.
 */
#include "avatars/effects/effect_controller.h"
#include "avatars/effects/effect_manager.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::Shows;

// A red square spark, one unit wide, that lasts half a second; a white glow of one still
// particle, two units wide, that fades in over a second.
test::Sources SparkSources() {
  // With no rate and one burst of one, Puff has a single particle. It does not move and lives 9 s,
  // far longer than the test, so only the fade changes the picture.
  return {{"Effects/Glow.prefab.json", R"({
    "name": "Glow",
    "components": [{"class": "EffectController", "lifeTime": -1, "particleSystemArray": ["./Puff"],
                    "haveAlphaAnimForward": true, "alphaAnimTimeForward": 1}],
    "children": [{"name": "Puff", "components": [
      {"class": "ParticleSystem", "rateOverTime": 0, "bursts": [{"time": 0, "count": 1}],
       "startSpeed": {"min": 0, "max": 0}, "startSize": {"min": 2, "max": 2},
       "startLifetime": {"min": 9, "max": 9}},
      {"class": "ParticleSystemRenderer",
       "materials": [{"builtInShader": "Unlit/Transparent", "colors": {"_Color": [1, 1, 1, 1]}}]}]}]
  })"},
          {"Effects/RedSpark.prefab.json", R"({
    "name": "RedSpark",
    "components": [{"class": "EffectController", "lifeTime": 0.5}],
    "children": [{"name": "Quad", "components": [
      {"class": "MeshRenderer",
       "materials": [{"builtInShader": "Unlit/Texture", "colors": {"_Color": [1, 0, 0, 1]}}]},
      {"class": "MeshFilter", "mesh": {
        "vertices": [[-0.5, -0.5, 0], [-0.5, 0.5, 0], [0.5, 0.5, 0], [0.5, -0.5, 0]],
        "uv": [[0, 0], [0, 1], [1, 1], [1, 0]], "triangles": [0, 1, 2, 0, 2, 3]}}]}]
  })"}};
}

class SparkPictureTest : public test::BattleTest {
 protected:
  // Ten world units high over 64 pixels, centred on the origin.
  static constexpr float kPixelsPerUnit = 6.4f;

  SparkPictureTest() : BattleTest(SparkSources()) {
    const Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
    camera->set_orthographic(true);
    // Half the height of the view: 2 * 5 units over 64 pixels give the 6.4 of kPixelsPerUnit, so
    // the two must change together.
    camera->set_orthographicSize(5);
    camera->get_transform()->set_position({0, 0, -10});
  }
  ~SparkPictureTest() override { EffectManager::ForgetInstance(); }

  // The origin is at pixel 32 and y grows upwards: (0, 2) gives 32 + 12.8, cut to row 44.
  // Positions must lie between -5 and 5, as 5 already gives 64, one past the last pixel.
  Color32 At(float x, float y) const {
    return window.Pixel(static_cast<int>(32 + x * kPixelsPerUnit),
                        static_cast<int>(32 + y * kPixelsPerUnit));
  }

  test::OffscreenWindow window{64, 64};
  const Ref<AvatarControl> hero = SpawnHero();
};

TEST_F(SparkPictureTest, ASparkShowsOnTheHandBoneForItsLifetime) {
  vm.Run("hero:PlayEffect('Effects/RedSpark')");
  RunFrames(2);
  window.Keep("spark_on_bone");
  // The hand's node is a unit above the arm bone, which stands a unit above the root.
  EXPECT_THAT(At(0, 2), Shows(Color::get_red()));
  // The quad covers 1.5 to 2.5 in height and half a unit to each side, so this point and the next
  // lie outside it.
  EXPECT_THAT(At(0, 0), testing::Not(Shows(Color::get_red())));
  EXPECT_THAT(At(2, 2), testing::Not(Shows(Color::get_red())));

  RunFor(0.6);
  EXPECT_THAT(At(0, 2), testing::Not(Shows(Color::get_red())));
}

TEST_F(SparkPictureTest, AGlowFadesIn) {
  vm.Run("hero:PlayEffect('Effects/Glow')");
  RunFor(0.5);
  window.Keep("glow_fading_in");
  // White at half alpha over the black background gives mid grey; the tolerance of 20 allows for
  // the frame on which the picture is taken.
  EXPECT_THAT(At(0, 2), Shows({0.5f, 0.5f, 0.5f}, 20));
  RunFor(0.7);
  window.Keep("glow_faded_in");
  // 1.2 s have passed, more than the fade's one second.
  EXPECT_THAT(At(0, 2), Shows(Color::get_white()));
  // The glow reaches from y = 1 to 3, so the mirrored point must stay background; a picture drawn
  // upside down would fail here.
  EXPECT_THAT(At(0, -2), Shows(Color::get_black()));
}

}  // namespace
}  // namespace client
