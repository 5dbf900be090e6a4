/*
 * Checks clips, tracks, the Animation component and the Animator by posing a small hierarchy,
 * Model/Arm/Hand, and reading where the hand ends up. Some tests set the state's time and call
 * Sample directly, others run frames so that time advances by itself. Most clips move the hand in
 * a straight line over two seconds, so an expected position is the target times the clip time
 * divided by two.
 */
#include "platform/engine/animation/animation.h"

#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"
#include "support/engine/engine_test.h"

namespace OrvanEngine {
namespace {

using Property = AnimationTrack::Property;
using test::IsNear;

constexpr const char* kHand = "Arm/Hand";

/// Moves the hand from the origin to `to` in two seconds.
Ref<AnimationClip> Move(const std::string& name, Vector3 to, WrapMode mode = WrapMode::Default) {
  return AnimationClip::Create(
      name, {{.path = kHand, .times = {0, 2}, .values = {0, 0, 0, to.x, to.y, to.z}}}, mode);
}

// One second long and aimed at the arm, so it swings the hand around without touching the hand's
// own position. The values are stored as given, sign included.
AnimationTrack Turn(Quaternion from, Quaternion to) {
  return {.path = "Arm",
          .property = Property::Rotation,
          .times = {0, 1},
          .values = {from.x, from.y, from.z, from.w, to.x, to.y, to.z, to.w}};
}

class AnimationTest : public test::EngineTest {
 protected:
  // Adds the clip under its own name and samples at once, with no frame in between. The state
  // stays enabled, so a later Pose with another clip blends with it.
  Ref<AnimationState> Pose(Ref<AnimationClip> clip, float normalized_time, float weight = 1) {
    animation->AddClip(clip, clip->get_name());
    const Ref<AnimationState> state = animation->get_Item(clip->get_name());
    state->set_enabled(true);
    state->set_weight(weight);
    state->set_normalizedTime(normalized_time);
    animation->Sample();
    return state;
  }
  // The world position, which includes the turn of the arm.
  Vector3 Hand() const { return hand->transform().get_position(); }

  Handle<GameObject> model = NewObject("Model");
  Handle<GameObject> arm = NewObject("Arm", model);
  Handle<GameObject> hand = NewObject("Hand", arm);
  Handle<Animation> animation = model->AddComponent<Animation>();
};

TEST_F(AnimationTest, WrapModesMapTimeIntoTheClip) {
  // Times are fractions of the clip, and x is four times the mapped fraction. Loop at -0.25 maps
  // to 0.75 and gives 3; PingPong at 1.25 is on its way back, also at 0.75. Times that are not
  // finite map to the start.
  const struct {
    WrapMode mode;
    float time, x;
  } cases[] = {
      {WrapMode::Once, 0.25f, 1},     {WrapMode::Once, 1, 4},     {WrapMode::Once, -1, 0},
      {WrapMode::ClampForever, 7, 4}, {WrapMode::Loop, 2.25f, 1}, {WrapMode::Loop, -0.25f, 3},
      {WrapMode::PingPong, 1.25f, 3}, {WrapMode::Loop, NAN, 0},   {WrapMode::Loop, INFINITY, 0}};
  for (const auto& [mode, time, x] : cases) {
    Pose(Move("walk", {4, 0, 0}, mode), time);
    EXPECT_THAT(Hand(), IsNear({x, 0, 0})) << static_cast<int>(mode) << " at " << time;
  }
  // Each round added a clip named "walk", which replaced the one before.
  EXPECT_EQ(animation->GetClipCount(), 1);
}

TEST(AnimationTrackTest, FindsUnevenKeysAndHoldsSteps) {
  // Two keys share the time 1.2, and the later one wins there, giving 10. At 2.2 the track is 1 /
  // 7.8 of the way from 10 to 88, which is 20.
  AnimationTrack track{.times = {1, 1.1f, 1.2f, 1.2f, 9},
                       .values = {0, 0, 0, 1, 0, 0, 2, 0, 0, 10, 0, 0, 88, 0, 0}};
  for (const auto& [time, x] :
       {std::pair{0.f, 0.f}, {1.15f, 1.5f}, {1.2f, 10}, {2.2f, 20}, {10, 88}}) {
    EXPECT_NEAR(track.Evaluate(time).x, x, 1e-4) << time;
  }
  track.stepped = true;
  // A stepped track holds the key at 1.2 right up to the next one at 9.
  EXPECT_EQ(track.Evaluate(8.9f).x, 10);
}

TEST_F(AnimationTest, WeightsAreNormalisedForEachProperty) {
  animation->set_enabled(false);
  const Ref<AnimationState> right = Pose(Move("right", {4, 0, 0}), 1, 0.1f);
  EXPECT_THAT(Hand(), IsNear({4, 0, 0}));
  // The weights sum to 0.4, so the shares are 1/4 and 3/4: x = 4 / 4 = 1 and y = 4 * 3/4 = 3.
  const Ref<AnimationState> up = Pose(Move("up", {0, 4, 0}), 1, 0.3f);
  EXPECT_THAT(Hand(), IsNear({1, 3, 0}));
  // No other clip turns the arm, so 0.2 counts as the full weight for rotation. The 90 degrees
  // take (1, 3, 0) to (-3, 1, 0).
  Pose(AnimationClip::Create("twist", {Turn({}, Quaternion::Euler(0, 0, 90))}), 1, 0.2f);
  EXPECT_THAT(Hand(), IsNear({-3, 1, 0}));

  // Now no clip has a say in the hand's position, but the twist still applies, so the local (7, 0,
  // 0) appears at (0, 7, 0).
  right->set_enabled(false);
  up->set_weight(0);
  hand->transform().set_localPosition({7, 0, 0});
  animation->Sample();
  EXPECT_THAT(Hand(), IsNear({0, 7, 0})) << "what nothing moves is left alone";
}

TEST_F(AnimationTest, RotationsGoTheShortWayAtAnEvenPace) {
  const Quaternion turn = Quaternion::Euler(0, 120, 0);
  // A negated quaternion is the same rotation, but blending towards it without a sign check would
  // go 240 degrees the other way.
  const Quaternion negated(-turn.x, -turn.y, -turn.z, -turn.w);
  const Ref<AnimationClip> clip = AnimationClip::Create("turn", {Turn({}, negated)});
  Pose(clip, 0.25f);
  // A quarter of 120. Blending the components and normalising would give about 27.8 instead.
  EXPECT_NEAR(arm->transform().get_eulerAngles().y, 30, 0.01);

  Pose(clip, 1);
  Pose(AnimationClip::Create("rest", {Turn({}, {})}), 0);
  EXPECT_NEAR(arm->transform().get_eulerAngles().y, 60, 0.01);
}

TEST_F(AnimationTest, PlaysOnScaledTimeAndLeavesItsLastPose) {
  const Ref<AnimationState> idle = Pose(Move("idle", {0, 9, 0}, WrapMode::Loop), 0.5f);
  animation->set_clip(Move("walk", {4, 0, 0}));
  ASSERT_TRUE(animation->Play());
  // Play switches off the state that was posed before, so idle adds nothing to the positions
  // below.
  EXPECT_FALSE(idle->get_enabled());
  Time::set_timeScale(0.5f);
  // Ten frames of 0.1 at half scale are 0.5 seconds of the clip: 4 * 0.5 / 2 = 1.
  RunFrames(10, 0.1);
  EXPECT_THAT(Hand(), IsNear({1, 0, 0}));
  // Adds 1.65 seconds, which passes the end. The state stops and its time returns to 0, yet the
  // hand stays at the last pose.
  RunFrames(11, 0.3);
  EXPECT_THAT(Hand(), IsNear({4, 0, 0}));
  EXPECT_FALSE(animation->get_isPlaying());

  const Ref<AnimationState> walk = animation->get_Item("walk");
  EXPECT_EQ(walk->get_time(), 0);
  walk->set_normalizedTime(1);
  // With the time scale of 0.5 the clip runs backwards at normal pace: from 2 seconds to 1.5 in
  // five frames, so x is 3.
  walk->set_speed(-2);
  animation->Play();
  RunFrames(5, 0.1);
  EXPECT_THAT(Hand(), IsNear({3, 0, 0}));
  RunFrames(20, 0.1);
  EXPECT_FALSE(animation->IsPlaying("walk"));

  EXPECT_FALSE(animation->Play("fly"));
  EXPECT_EQ(log.TakeWarnings().size(), 1u);
}

TEST_F(AnimationTest, ACloneMovesItsOwnBonesAndRestartsWhenReactivated) {
  animation->set_clip(Move("walk", {4, 0, 0}));
  Pose(Move("extra", {}), 0)->Stop();
  // The clone starts playing its clip by itself, while set_clip alone does not start the model,
  // whose hand stays at the origin.
  const Handle<GameObject> clone = Object::Instantiate(model);
  const Handle<Transform> clone_hand = clone->transform().Find(kHand);
  EXPECT_EQ(clone->GetComponent<Animation>()->GetClipCount(), 2);
  RunFrames(10, 0.1);
  EXPECT_THAT(clone_hand->get_position(), IsNear({2, 0, 0}));
  EXPECT_THAT(Hand(), IsNear({}));

  clone->SetActive(false);
  clone->SetActive(true);
  RunFrames(1, 0.1);
  // One frame from the start gives 0.2; going on from where it stopped would give 2.2.
  EXPECT_THAT(clone_hand->get_position(), IsNear({0.2f, 0, 0}));
}

TEST_F(AnimationTest, BindsOnceAndOutlivesBonesAndClips) {
  const Ref<AnimationState> walk = Pose(Move("walk", {4, 0, 0}), 0);
  hand->set_name("Renamed");
  // The path no longer leads to the hand, so this works only because the bone was found at the
  // first sample and kept.
  walk->set_time(1);
  animation->Sample();
  EXPECT_THAT(Hand(), IsNear({2, 0, 0}));

  Object::DestroyImmediate(hand);
  RunFrames(2);
  // Destroys a clip whose state is still enabled; the next frame has to pass over it, and its name
  // can still be removed.
  Object::DestroyImmediate(Pose(Move("boneless", {}), 0)->get_clip());
  RunFrames();
  animation->RemoveClip(walk->get_clip());
  animation->RemoveClip("boneless");
  EXPECT_EQ(animation->GetClipCount(), 0);
}

TEST(AnimationClipTest, RefusesMalformedTracks) {
  // In order: no keys, too few values for two keys, falling times, and a value that is not a
  // number.
  for (const AnimationTrack& track : {AnimationTrack{},
                                      {.times = {0, 1}, .values = {0, 0, 0}},
                                      {.times = {1, 0}, .values = {0, 0, 0, 0, 0, 0}},
                                      {.times = {0}, .values = {NAN, 0, 0}}}) {
    EXPECT_THROW(AnimationClip::Create("bad", {track}), base::Error);
  }
  base::Bytes data = AnimationClip::Encode(Move("cut", {})->tracks());
  data.pop_back();
  EXPECT_THROW(MakeRef<AnimationClip>()->Load(data), base::Error);
}

TEST_F(AnimationTest, AnimatorPlaysOneStateAtATime) {
  const Handle<Animator> animator = model->AddComponent<Animator>();
  animator->AddState({"Right", Move("a", {4, 0, 0})});
  animator->AddState({"Up", Move("b", {0, 4, 0}), 2});
  RunFrames(5, 0.1);
  // The first state added already plays, and playing it again does not restart it: ten frames give
  // 2, a restart would give 1.
  animator->Play("Right");
  RunFrames(5, 0.1);
  EXPECT_THAT(Hand(), IsNear({2, 0, 0}));

  animator->set_speed(0.5f);
  // Starts at 1 second. Five frames at speed 0.5 times the state's own 2 add 0.5, so y is 4 * 1.5
  // / 2 = 3.
  animator->Play(Animator::StringToHash("Up"), 0, 0.5f);
  // A layer that does not exist and an unknown state each give a warning and leave "Up" playing.
  animator->Play("Right", 1);
  animator->Play("Down");
  EXPECT_EQ(log.TakeWarnings().size(), 2u);
  RunFrames(5, 0.1);
  EXPECT_THAT(Hand(), IsNear({0, 3, 0}));

  // Here the start is in seconds, not a fraction: 0.4 + 0.1 = 0.5 seconds, which gives 1.
  animator->PlayInFixedTime("Up", -1, 0.4f);
  RunFrames(1, 0.1);
  EXPECT_THAT(Hand(), IsNear({0, 1, 0}));
}

}  // namespace
}  // namespace OrvanEngine
