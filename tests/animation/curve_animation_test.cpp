/*
 * Plays curve tracks in fixed quarter-second frames, so that an expected position, scale or colour
 * can be worked out by hand. The track tests add tracks to one animation, restart it and compare
 * the object, its widget or its material with a straight line from 0 to 1. The scroller and the
 * colour setter are also run alone on the same object.
 */
#include "animation/curves/curve_color_setter.h"
#include "animation/curves/qv_curve_animation.h"
#include "animation/curves/qv_uv_animation.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/texture_2d.h"
#include "support/battle/battle_test.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::ElementsAre;
using testing::SizeIs;
using Kind = QVCurveInfo::QVCurveType;

class CurveAnimationTest : public test::BattleTest {
 protected:
  static constexpr double kQuarter = 0.25;

  CurveAnimationTest()
      : BattleTest({{"Coin.prefab.json", R"({"position": [1, 0, 0], "components": [
          {"class": "QVCurveAnimation", "mDuration": 1, "mDelayTime": 0.3, "mQVCurveInfoList": [
            {"enable": true, "curveType": "position", "yAxis": true, "scaleValue": 4,
             "animationCurve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}}]}]})"}}) {
    shared->set_color({1, 0, 0, 1});
    shared->set_mainTexture(MakeRef<Texture2D>());
    renderer->set_sharedMaterial(shared);
    animation->set_duration(1);
  }

  /// A straight line from 0 to 1.
  QVCurveInfo& AddTrack(Kind kind) {
    const auto track = MakeRef<QVCurveInfo>();
    track->enable = true;
    track->curveType = kind;
    track->animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    track->scaleValue = 1;
    // The animation keeps the track alive, so the returned reference is good only for a kind that
    // AddCurveInfo accepts. Callers pick the axes or channels afterwards, on the same object.
    animation->AddCurveInfo(track);
    return *track;
  }

  // Reset comes first so that a second call in one test begins anew. With a duration of 1, two
  // quarters stand for the curve's 0.5.
  void Play(int quarters) {
    animation->Reset();
    animation->PlayCurveAnimation();
    RunFrames(quarters, kQuarter);
  }

  const Handle<GameObject> object = NewObject("Effect");
  const Handle<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
  const Handle<QVCurveAnimation> animation = object->AddComponent<QVCurveAnimation>();
  const Ref<Material> shared = MakeRef<Material>(Shader::Find("Unlit/Texture"));
};

TEST_F(CurveAnimationTest, AnAuthoredOneWaitsPlaysAndStartsOverWhenEnabled) {
  const Handle<GameObject> coin = Place("Coin");
  const Handle<GameObject> other = Place("Coin");
  RunFrames(2, kQuarter);
  EXPECT_THAT(coin->transform().get_position(), IsNear({1, 0, 0}));
  // At 0.5 s the coin still stands, though the delay is over. At 0.75 s it has covered 0.75 - 0.3
  // = 0.45 of its second, so the delay counts exactly and not in whole frames.
  RunFrames(1, kQuarter);
  EXPECT_THAT(coin->transform().get_position(), IsNear({1, 4 * 0.45f, 0}));
  RunFrames(9, kQuarter);
  EXPECT_THAT(other->transform().get_position(), IsNear({1, 4, 0}));

  coin->SetActive(false);
  const auto control = object->AddComponent<QvCurveControl>();
  control->curveList = {nullptr, coin->GetComponent<QVCurveAnimation>()};
  control->PlayAll();
  EXPECT_TRUE(coin->get_activeSelf());
  EXPECT_THAT(coin->transform().get_position(), IsNear({1, 0, 0}));
}

TEST_F(CurveAnimationTest, PlaysItsPassesAndEndsExactlyAtTheEnd) {
  AddTrack(Kind::scale).xAxis = true;
  animation->set_duration(0.9f);
  // Zero loops play one pass, as one does. At 0.9 s a pass, one ends between 0.75 and 1 s, and two
  // (1.8 s) end between 1.75 and 2 s. The last scale is still 1 + 1, with no overshoot.
  for (const auto& [loops, quarters] : {std::pair(0, 4), {1, 4}, {2, 8}}) {
    animation->set_loopCount(loops);
    Play(quarters - 1);
    EXPECT_TRUE(animation->get_enable()) << loops;
    RunFrames(1, kQuarter);
    EXPECT_FALSE(animation->get_enable()) << loops;
    EXPECT_THAT(object->transform().get_localScale(), IsNear({2, 1, 1}));
  }
  animation->set_loopCount(-1);
  Play(40);
  EXPECT_TRUE(animation->get_enable());
}

TEST_F(CurveAnimationTest, NoDurationMeansTheEndAndAnUnknownKindIsRefused) {
  QVCurveInfo& turn = AddTrack(Kind::rotation);
  turn.zAxis = true;
  turn.scaleValue = 90;
  // Without a duration the curve is taken at its end, so the full 90 degrees about z turn right
  // from (1, 0, 0) to (0, 1, 0).
  animation->set_duration(0);
  Play(2);
  EXPECT_THAT(object->transform().get_right(), IsNear({0, 1, 0}));

  const auto unknown = MakeRef<QVCurveInfo>();
  unknown->curveType = Kind::Max;
  animation->AddCurveInfo(unknown);
  EXPECT_EQ(animation->GetCurveInfoCount(), 1);
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
  turn.curveType = Kind{-7};
  Play(2);
}

TEST_F(CurveAnimationTest, TheReceiverHearsOfTheEnd) {
  AddTrack(Kind::position).xAxis = true;
  // Reset moves the object back to the origin, so the zero position shows that the call comes
  // after the last value was written.
  animation->callWhenFinished = "Reset";  // The animation's own method.
  Play(4);
  EXPECT_THAT(object->transform().get_position(), IsNear({}));

  animation->callWhenFinished = "StopCurveAnimation";
  Play(4);
  EXPECT_THAT(object->transform().get_position(), IsNear({1, 0, 0}));
}

TEST_F(CurveAnimationTest, AWidgetTrackAddsToWhateverElseChangesTheColor) {
  const auto widget = object->AddComponent<UISprite>();
  AddTrack(Kind::UIWidgetColor).aApply = true;
  Play(2);
  EXPECT_EQ(widget->get_color(), Color(1, 1, 1, 0.5f));
  // Only alpha belongs to the track: the red of 0 set here survives, while the alpha of 1 is
  // replaced by the curve's 0.75.
  widget->set_color({0, 1, 1, 1});
  RunFrames(1, kQuarter);
  EXPECT_EQ(widget->get_color(), Color(0, 1, 1, 0.75f));
}

TEST_F(CurveAnimationTest, MaterialTracksChangeTheRenderersOwnCopy) {
  QVCurveInfo& tint = AddTrack(Kind::material_color1);
  tint.toColor = {0, 1, 1, 0};
  tint.gApply = tint.aApply = true;
  QVCurveInfo& slide = AddTrack(Kind::texture_uv);
  slide.yApply = true;
  slide.fromValue = 1;
  slide.toValue = 3;
  Play(2);
  // Green goes half-way from the material's 0 to 1, and alpha half-way from 1 to 0. Blue stays 0
  // although toColor has 1, because its channel is not applied.
  EXPECT_EQ(renderer->get_material()->get_color(), Color(1, 0.5f, 0, 0.5f));
  EXPECT_EQ(renderer->get_material()->get_mainTextureOffset(), Vector2(0, 2));
  EXPECT_EQ(shared->get_color(), Color(1, 0, 0, 1));

  tint.curveType = Kind::material_color2;
  // This kind starts from fromColor and not from the material: red 0 and blue 1 arrive even though
  // their channels are not applied.
  tint.fromColor = {0, 0, 1, 1};
  Play(2);
  EXPECT_EQ(renderer->get_material()->get_color(), Color(0, 0.5f, 1, 0.5f));
}

TEST_F(CurveAnimationTest, APlayerWithoutItsTargetLooksAgainAtTheNextReset) {
  AddTrack(Kind::texture_uv_speed).yApply = true;
  Play(2);
  // Logged once, not in each of the two frames.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Texture UV Animation, QVUVAnimation is missing!"));
  const auto scroller = object->AddComponent<QVUVAnimation>();
  Play(2);
  EXPECT_EQ(scroller->scrollSpeedY, 0.5f);
}

TEST_F(CurveAnimationTest, ASingleScrollEndsAtTheTexturesEdge) {
  const auto scroller = object->AddComponent<QVUVAnimation>();
  scroller->tilingX = 2.25f;
  scroller->mbRepeat = false;
  RunFor(0.7);
  EXPECT_TRUE(scroller->get_enabled());
  RunFor(0.1);
  EXPECT_FALSE(scroller->get_enabled());
  // 2.25 repeats and an offset of 0.75 make 3, a whole edge of the texture, and the offset stops
  // exactly there.
  EXPECT_EQ(renderer->get_material()->get_mainTextureOffset(), Vector2(0.75f, 0));
}

TEST_F(CurveAnimationTest, AColorSetterChangesTheSharedMaterial) {
  const auto setter = object->AddComponent<CurveColorSetter>();
  setter->toColor = {0, 0, 0, 1};
  setter->delayTime = 0.4f;
  RunFrames(3, kQuarter);
  // The material's red is not the starting point: green and blue would still be 0 here if it were.
  EXPECT_EQ(shared->get_color(), Color(0.5f, 0.5f, 0.5f, 1));
  RunFrames(9, kQuarter);
  EXPECT_EQ(shared->get_color(), Color(0, 0, 0, 1));
}

}  // namespace
}  // namespace client
