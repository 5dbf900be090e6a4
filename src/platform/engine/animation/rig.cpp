#include "platform/engine/animation/rig.h"

#include <algorithm>

#include "base/immortal.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
namespace {

/// A weighted mean in the making.
struct Blend {
  Vector4 sum;
  float weight = 0;

  Vector3 MeanOr(Vector3 otherwise) const { return weight > 0 ? sum.xyz() / weight : otherwise; }
};

struct BoneBlend {
  Transform* bone = nullptr;  // Null once it is destroyed.
  Blend properties[3];        // By AnimationTrack::Property.

  void Add(const AnimationTrack& track, float time, float weight) {
    Blend& blend = properties[static_cast<int>(track.property)];
    const Vector4 value = track.Evaluate(time);
    // A rotation and its negation are the same, but would cancel out.
    const bool opposes =
        track.property == AnimationTrack::Property::Rotation && Vector4::Dot(blend.sum, value) < 0;
    blend.sum = blend.sum + value * (opposes ? -weight : weight);
    blend.weight += weight;
  }

  void Write() const {
    const auto& [position, rotation, scale] = properties;
    if (!bone || position.weight + rotation.weight + scale.weight == 0) return;
    const Vector4 turn = rotation.weight > 0 ? rotation.sum / rotation.weight : Vector4();
    bone->SetLocal(position.MeanOr(bone->get_localPosition()),
                   rotation.weight > 0 ? Quaternion(turn.x, turn.y, turn.z, turn.w)
                                       : bone->get_localRotation(),
                   scale.MeanOr(bone->get_localScale()));
  }
};

/// In a crowd the bones have left the cache since the last frame. Asked for early, they come back
/// while the tracks are evaluated.
void Prefetch(const Transform* bone) {
  constexpr std::size_t kCacheLine = 64;
  if (!bone) return;
  for (std::size_t offset = 0; offset < sizeof(Transform); offset += kCacheLine) {
    __builtin_prefetch(reinterpret_cast<const char*>(bone) + offset);
  }
}

bool Counts(const AnimationState& state) {
  return state.get_enabled() && state.get_weight() > 0 && std::isfinite(state.get_weight()) &&
         state.get_clip();
}

}  // namespace

void Rig::Sample(Transform& root, std::span<const Ref<AnimationState>> states) {
  // One buffer serves all rigs, so it stays in the cache however many there are.
  auto& pose = base::Immortal<std::vector<BoneBlend>>();
  pose.clear();

  for (const Ref<AnimationState>& reference : states) {
    AnimationState& state = *reference;
    if (!Counts(state)) continue;
    if (!state.bones_) Bind(root, state);
    while (pose.size() < bones_.size()) {
      pose.push_back({bones_[pose.size()].get()});
      Prefetch(pose.back().bone);
    }

    const float time = state.ClipTime();
    const std::span<const AnimationTrack> tracks = state.clip_->tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      const std::uint16_t bone = (*state.bones_)[i];
      if (bone != kNoBone) pose[bone].Add(tracks[i], time, state.weight_);
    }
  }

  for (const BoneBlend& blend : pose) blend.Write();
}

void Rig::Bind(Transform& root, AnimationState& state) {
  base::ObjectHeapVector<std::uint16_t> bones;
  bones.reserve(state.clip_->tracks().size());
  for (const AnimationTrack& track : state.clip_->tracks()) {
    bones.push_back(IndexOf(root.Find(track.path)));
  }
  state.bones_ = std::move(bones);
}

std::uint16_t Rig::IndexOf(Handle<Transform> bone) {
  if (!bone) return kNoBone;
  const std::size_t index =
      std::ranges::find(bones_, bone.id(), &Handle<Transform>::id) - bones_.begin();
  if (index >= kNoBone) return kNoBone;
  if (index == bones_.size()) bones_.push_back(bone);
  return static_cast<std::uint16_t>(index);
}

}  // namespace OrvanEngine
