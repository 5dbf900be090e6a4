/*
 * Decodes, checks and evaluates the keyed tracks of a clip. Tracks arrive either as values through
 * Create or as bytes through Load, and both ways end in the same check, which also stretches the
 * length to the last key. Evaluate counts on that check having passed: it indexes keys and values
 * without testing them again. Encode and Load must agree on the order and width of every field.
 */
#include "platform/engine/animation/animation_clip.h"

#include <algorithm>

namespace OrvanEngine {
namespace {

bool AllFinite(const std::vector<float>& numbers) {
  return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

/// The last key at or before a time that lies strictly between the first key and the last.
std::size_t KeyBefore(const std::vector<float>& times, float time) {
  // Keys are mostly evenly spaced, which makes the first guess right.
  const float progress = (time - times.front()) / (times.back() - times.front());
  // Capped at the last key but one, so that the key after the guess exists.
  const std::size_t guess = std::min<std::size_t>(
      base::Truncate<std::uint32_t>(progress * (times.size() - 1)), times.size() - 2);
  // With keys at 0, 1, 2 and 3 and a time of 1.5, progress is 0.5 and the guess is key 1, which
  // holds since 1 <= 1.5 < 2.
  if (times[guess] <= time && time < times[guess + 1]) return guess;
  // Of several keys at one time this finds the last, so the next key is strictly later.
  return std::ranges::upper_bound(times, time) - times.begin() - 1;
}

}  // namespace

// The property is tested too, because Load casts it from a raw byte. Equal neighbouring times
// pass.
bool AnimationTrack::IsValid() const {
  return property >= Property::Position && property <= Property::Scale && !times.empty() &&
         values.size() == times.size() * width() && AllFinite(times) && AllFinite(values) &&
         std::ranges::is_sorted(times);
}

Vector4 AnimationTrack::Evaluate(float time) const {
  const bool is_rotation = property == Property::Rotation;
  const auto value_of = [&](std::size_t key) {
    const float* const value = &values[key * width()];
    return Vector4(value[0], value[1], value[2], is_rotation ? value[3] : 0);
  };
  if (time >= times.back()) return value_of(times.size() - 1);
  // Written as a negation so that a time that is not a number also takes the first key.
  if (!(time > times.front())) return value_of(0);

  const std::size_t key = KeyBefore(times, time);
  const Vector4 from = value_of(key);
  if (stepped) return from;

  const Vector4 to = value_of(key + 1);
  // The divisor is above 0, as KeyBefore never returns a key whose successor has the same time.
  const float t = (time - times[key]) / (times[key + 1] - times[key]);
  if (!is_rotation) return from + (to - from) * t;

  // Between close rotations a straight line is as good as the arc, and much cheaper.
  constexpr float kCloseCosine = 0.99f;
  const float cosine = Vector4::Dot(from, to);
  // A negative cosine means that the two lie on opposite sides, so `to` is negated to go the short
  // way.
  if (std::abs(cosine) > kCloseCosine) return from * (1 - t) + to * std::copysign(t, cosine);
  const Quaternion turn =
      Quaternion::Slerp({from.x, from.y, from.z, from.w}, {to.x, to.y, to.z, to.w}, t);
  return {turn.x, turn.y, turn.z, turn.w};
}

Ref<AnimationClip> AnimationClip::Create(const std::string& name,
                                         std::vector<AnimationTrack> tracks, WrapMode wrap_mode,
                                         float length) {
  const Ref<AnimationClip> clip = MakeRef<AnimationClip>();
  clip->set_name(name);
  clip->length_ = length;
  clip->wrapMode_ = wrap_mode;
  clip->tracks_ = std::move(tracks);
  // Without bytes, Load adds no tracks and just does the checks and the length.
  clip->Load({});
  return clip;
}

base::Bytes AnimationClip::Encode(std::span<const AnimationTrack> tracks) {
  base::Bytes data;
  base::ByteWriter writer(data);
  for (const AnimationTrack& track : tracks) {
    writer.WriteSized(base::AsBytes(track.path));
    writer.Write(static_cast<std::uint8_t>(track.property));
    writer.Write<std::uint8_t>(track.stepped);
    writer.WriteList<float>(track.times);
    writer.WriteList<float>(track.values);
  }
  return data;
}

void AnimationClip::Load(base::ByteView data) {
  for (base::ByteReader reader(data); reader.remaining() > 0;) {
    AnimationTrack& track = tracks_.emplace_back();
    track.path = base::AsText(reader.TakeSized());
    track.property = static_cast<AnimationTrack::Property>(reader.Read<std::uint8_t>());
    track.stepped = reader.Read<std::uint8_t>() != 0;
    track.times = reader.ReadList<float>();
    track.values = reader.ReadList<float>();
  }

  length_ = std::max(0.f, length_);
  for (const AnimationTrack& track : tracks_) {
    // This has to come before the use of the last key, since it rejects a track without keys.
    if (!track.IsValid()) base::Fail("The keys of the track for '{}' are malformed", track.path);
    // A length of 1 with a last key at 2.5 becomes 2.5.
    length_ = std::max(length_, track.times.back());
  }
}

}  // namespace OrvanEngine
