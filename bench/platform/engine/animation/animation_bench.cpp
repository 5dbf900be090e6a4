/*
 * Measures how the cost of sampling an animation clip grows with the number of models, and whether
 * sampling allocates. One model is built in code, and Crowd clones it and advances and samples the
 * clones directly, without running frames. The clones stay in the scene until the frame loop is
 * shut down at the end.
 */
#include "platform/engine/animation/animation.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/scene/transform.h"
#include "support/bench.h"

namespace OrvanEngine {
namespace {

constexpr int kLimbs = 5;
constexpr int kBonesPerLimb = 8;
constexpr int kKeys = 31;

// Spreads 31 keys evenly over one second: key 15 lies at 0.5 s and holds the turn Euler(45, 0,
// 30). The same numbers serve for any property, as their values do not matter to the cost.
AnimationTrack Sway(const std::string& path, AnimationTrack::Property property) {
  AnimationTrack track{.path = path, .property = property};
  for (int key = 0; key < kKeys; ++key) {
    const Quaternion turn = Quaternion::Euler(3.f * key, 0, 2.f * key);
    const float value[] = {turn.x, turn.y, turn.z, turn.w};
    track.times.push_back(key / (kKeys - 1.f));
    // Copies the first width() of the four numbers, so a property may be at most four wide.
    track.values.insert(track.values.end(), value, value + track.width());
  }
  return track;
}

/// A skeleton of 40 bones, and a clip that moves, turns and scales each.
Handle<Animation> NewModel() {
  using enum AnimationTrack::Property;
  const Handle<GameObject> model = GameObject::New("Model");
  std::vector<AnimationTrack> tracks;
  for (int limb = 0; limb < kLimbs; ++limb) {
    Handle<Transform> parent = model->get_transform();
    std::string path;
    for (int joint = 0; joint < kBonesPerLimb; ++joint) {
      const Handle<GameObject> bone = GameObject::New(fmt::format("Bone{}.{}", limb, joint));
      // Sets the bone under the previous one and makes it the parent of the next in one step, so
      // each limb is a chain and not a fan.
      bone->transform().set_parent(std::exchange(parent, bone->get_transform()));
      // The path grows with the chain: the second bone of the first limb is "Bone0.0/Bone0.1".
      // Tracks find their bones by it, so it must match the hierarchy.
      path += (joint > 0 ? "/" : "") + bone->get_name();
      for (const auto property : {Position, Rotation, Scale})
        tracks.push_back(Sway(path, property));
    }
  }
  const Handle<Animation> animation = model->AddComponent<Animation>();
  animation->set_clip(AnimationClip::Create("run", tracks, WrapMode::Loop));
  return animation;
}

struct Crowd {
  Crowd(Handle<Animation> model, int size) {
    for (int i = 0; i < size; ++i) {
      members.push_back(Object::Instantiate(model));
      // Staggers the clones by 0.137 s, so that they do not all read the same keys.
      members.back()->get_Item("run")->set_time(0.137f * i);
    }
  }

  void Sample() const {
    for (const Handle<Animation> member : members) {
      member->states().front()->Advance(1 / 60.f);
      member->Sample();
    }
  }

  std::vector<Handle<Animation>> members;
};

SK_BENCHMARK(ClipSampling) {
  const Handle<Animation> model = NewModel();
  const Crowd many(model, 400);
  const Crowd few(model, 25);
  // 16 rounds of 25 models are 400 samples, as many as one round of the large crowd.
  const auto sample_few_often = [&] {
    for (int i = 0; i < 16; ++i) few.Sample();
  };
  bench::ReportRatio("a 40-bone clip, per model: 400 models against 25", 1.3,
                     {[&] { many.Sample(); }, 400}, {sample_few_often, 16 * 25});
  bench::ReportAllocations("sampling 400 models", [&] { many.Sample(); });
  FrameLoop::Shutdown();
}

}  // namespace
}  // namespace OrvanEngine
