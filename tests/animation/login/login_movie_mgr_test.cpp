/*
 * Drives groups of decoration animations through a login manager and checks changes of speed,
 * restarts and colours. The animations start switched off, so what moves was started by the
 * manager or by the test itself. The tracks share a factor of 2, which the expected speeds and
 * distances are worked out from.
 */
#include "animation/login/login_movie_mgr.h"

#include "animation/curves/qv_curve_animation.h"
#include "platform/engine/render/mesh_renderer.h"
#include "resources/loader/res_loader.h"
#include "support/engine/engine_test.h"
#include "support/resources/test_pack.h"

using namespace OrvanEngine;

namespace client {
namespace {

using Kind = QVCurveInfo::QVCurveType;

class LoginMovieTest : public test::EngineTest {
 protected:
  /// An endless animation, not yet playing, with one track that rises from 0 to 1 in a second.
  static Handle<QVCurveAnimation> NewAnimation(Kind kind) {
    const Ref<QVCurveInfo> track = MakeRef<QVCurveInfo>();
    track->enable = track->xAxis = true;
    track->curveType = kind;
    track->scaleValue = 2;
    track->animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    const Handle<QVCurveAnimation> animation =
        NewObject("Decoration")->AddComponent<QVCurveAnimation>();
    animation->set_enabled(false);
    animation->set_duration(1);
    animation->set_loopCount(-1);
    animation->AddCurveInfo(track);
    return animation;
  }

  Handle<LoginMovieMgr> manager_ = NewObject("Login")->AddComponent<LoginMovieMgr>();
};

TEST_F(LoginMovieTest, OnlyRotationsSpeedUpAndAResetBringsTheirSpeedBack) {
  const Handle<QVCurveAnimation> wheel = NewAnimation(Kind::rotation);
  const Handle<QVCurveAnimation> cloud = NewAnimation(Kind::position);
  const Handle<QVCurveAnimation> latecomer = NewAnimation(Kind::rotation);
  manager_->QVAnimation1 = {wheel, cloud, wheel, nullptr};
  // Lets the manager take in its list before the latecomer is added to the running group.
  RunFrames();
  manager_->AddAnimationMove1(*latecomer->get_gameObject());
  const auto factors = [&] {
    return std::vector{wheel->GetCurveInfo(0)->scaleValue, cloud->GetCurveInfo(0)->scaleValue,
                       latecomer->GetCurveInfo(0)->scaleValue};
  };

  manager_->SetCurveRotationScale(5);
  manager_->SetCurveRotationScale(3);
  manager_->ResetMovie(0);
  // The second scale replaces the first: 2 x 3 = 6, not 2 x 5 x 3, and not 2 x 3 x 3 for the wheel
  // that is listed twice. Resetting group 0 leaves the speeds alone.
  EXPECT_THAT(factors(), testing::ElementsAre(6, 2, 6));
  manager_->ResetMovie(1);
  EXPECT_THAT(factors(), testing::Each(2));
}

TEST_F(LoginMovieTest, TheFirstGroupRestartsAtItsScaleAndTheSecondStopsOnReset) {
  const Handle<QVCurveAnimation> first = NewAnimation(Kind::scale);
  const Handle<QVCurveAnimation> second = NewAnimation(Kind::position);
  manager_->QVAnimation1 = {first};
  manager_->QVAnimation2 = {second};
  manager_->PlayMovie1();
  manager_->PlayMovie2();
  RunFor(0.5);
  EXPECT_THAT(second->get_transform()->get_localPosition(), test::IsNear({1, 0, 0}, 0.1f));

  manager_->PlayMovie1();
  manager_->ResetMovie(2);
  // After 0.5 s the scale is 1 + 2 x 0.5 = 2, and the second PlayMovie1 keeps it there instead of
  // dropping it to 1. No frame has run since that restart.
  EXPECT_THAT(first->get_transform()->get_localScale(), test::IsNear({2, 1, 1}, 0.1f));
  RunFor(0.5);
  EXPECT_THAT(second->get_transform()->get_localPosition(), test::IsNear({0, 0, 0}));
}

TEST_F(LoginMovieTest, ANewColourGoesToTheMaterialAndTheTrack) {
  const Handle<QVCurveAnimation> glow = NewAnimation(Kind::material_color1);
  Transform& transform = *glow->get_transform();
  // Without a renderer the answer is a colour of zeros and not a failure.
  EXPECT_EQ(LoginMovieMgr::GetMaterialColor(transform), Color(0, 0, 0, 0));

  const test::TestPack pack({}, test::Content::kWith);
  glow->get_gameObject()->AddComponent<MeshRenderer>()->set_sharedMaterial(
      MakeRef<Material>(Cast<Shader>(ResLoader::LoadAsset("Shader/Cartoon Silhoutte"))));
  glow->set_enabled(true);  // Which puts the first colour back.
  // This is the animation's own play switch, not the component's. Turning it off lets the last
  // check show that the new colour starts the animation again.
  glow->set_enable(false);
  LoginMovieMgr::ChangeCurveAnimationToColor(transform, 1, 0, 0.5f, 1);
  EXPECT_EQ(LoginMovieMgr::GetMaterialColor(transform), Color(1, 0, 0.5f, 1));
  EXPECT_EQ(glow->GetCurveInfo(0)->toColor, Color(1, 0, 0.5f, 1));
  EXPECT_TRUE(glow->get_enable());
}

}  // namespace
}  // namespace client
