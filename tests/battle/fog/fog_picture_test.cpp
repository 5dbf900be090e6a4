/*
 * Draws the fog's clouds over a plain background and samples one pixel inside the seen circle and
 * one outside.
 */
#include "battle/fog/render_map_control.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/render/camera.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::Shows;

class FogPicture : public test::BattleTest {
 protected:
  FogPicture() : BattleTest({}, test::Content::kWith) {}
};

TEST_F(FogPicture, CloudsCoverWhatIsNotSeen) {
  test::OffscreenWindow window{640, 400};
  constexpr Color kGround = {0.4f, 0.6f, 0.4f, 1};
  AddCamera()->GetComponent<Camera>()->set_backgroundColor(kGround);

  const Ref<RenderMapControl> grid = RenderMapControl::Instance();
  // 40 x 20 units over 80 x 40 cells make each cell half a unit wide.
  grid->LeftBottom = {-20, -10};
  grid->RightTop = {20, 10};
  grid->TexWidth = 80;
  grid->TexHeight = 40;
  grid->Build();
  log.TakeErrors();  // There is no cloud texture or effect: the clouds are plain white.
  grid->set_SpaceSize(1);
  grid->SetParticleSize(0.6f);
  grid->ReBuildVertices({}, {}, true);
  grid->RenderSphere({0, 0}, 4.5f, 1);
  // Carries the painted circle over to the map before the frame is drawn.
  grid->UpdateMap();
  RunFrames();
  window.Keep("fog-edge");

  const auto at = [&](float x, float y) {
    const Vector3 pixel = Camera::get_main()->WorldToScreenPoint({x, y});
    return window.Pixel(Mathf::FloorToInt(pixel.x), Mathf::FloorToInt(pixel.y));
  };
  EXPECT_THAT(at(0.3f, 0.3f), Shows(kGround));
  // Well past the radius of 4.5, where clouds stand, while (0.3, 0.3) is deep inside the circle
  // and stays clear.
  EXPECT_THAT(at(7.3f, 0.3f), Shows(Color::get_white()));
  // The grid is a shared instance, so it is emptied for whoever uses it next.
  grid->Clear();
}

}  // namespace
}  // namespace client
