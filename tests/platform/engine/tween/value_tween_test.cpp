/*
 * Runs tweens with frames of a fixed length, so that their values can be computed by hand. A
 * listener on the tweened object receives the calls by method name.
 */
#include "platform/engine/tween/value_tween.h"

#include "platform/engine/tween/tween_listener.h"
#include "support/engine/engine_test.h"

namespace OrvanEngine {
namespace {

using ValueTweenTest = test::EngineTest;

TEST_F(ValueTweenTest, RunsAValueAfterItsDelayAndEndsOnce) {
  const Handle<GameObject> object = NewObject("a");
  const auto listener = object->AddComponent<TweenListener>();
  const Handle<ValueTween> tween = ValueTween::ValueTo(*object, 10, 20, 0.5f);
  tween->delay = 0.5f;
  tween->ease = ValueTween::Ease::In;
  tween->onUpdate = "OnValue";
  tween->onComplete = "OnEnd";
  RunFrames(6, 0.25);
  // Half way through, easing in gives 0.5 * 0.5 = 0.25 of the way: 10 + 0.25 * 10 = 12.5. The
  // handle is empty once the tween has ended.
  EXPECT_THAT(listener->values, testing::ElementsAre(10, 12.5f, 20));
  EXPECT_EQ(listener->ends, 1);
  EXPECT_FALSE(tween);
}

TEST_F(ValueTweenTest, ANewMoveReplacesTheOldOneAndALoopGoesOnUntilStopped) {
  const Handle<GameObject> object = NewObject("a");
  ValueTween::ScaleTo(*object, {3, 3, 3}, 0.5f)->loop = ValueTween::Loop::PingPong;
  ValueTween::MoveTo(*object, {100, 0, 0}, 5);
  ValueTween::MoveTo(*object, {0, 4, 0}, 0.5f);
  RunFrames(3, 0.25);
  ValueTween::Stop(*object);
  RunFrames(1, 0.25);
  EXPECT_THAT(object->transform().get_localPosition(), test::IsNear({0, 4, 0}));
  // After 0.75 s the scale has reached 3 and come half way back. The frame after Stop must not
  // move it.
  EXPECT_THAT(object->transform().get_localScale(), test::IsNear({2, 2, 2}));
}

}  // namespace
}  // namespace OrvanEngine
