/*
 * Turns the channels of a glTF animation into tracks of the engine, one for each channel that
 * moves an imported node in a way the engine knows. A track's keys are read, splines are cut into
 * straight pieces, and the result is checked, mirrored and shortened. The steps rely on this
 * order: a spline has three values for each key until it is flattened, and mirroring and
 * shortening count on exactly one.
 */
#include "pack/gltf/clips.h"

#include <algorithm>
#include <array>
#include <optional>

#include "pack/gltf/handedness.h"

namespace pack::gltf {
namespace {

using namespace OrvanEngine;
using Property = AnimationTrack::Property;

// How finely a spline is cut into straight pieces.
constexpr float kSplineKeysPerSecond = 60;
// Reached at 4 s between two keys; longer gaps are cut into coarser pieces.
constexpr int kMaxKeysPerSegment = 240;

std::optional<Property> PropertyOf(const std::string& name) {
  if (name == "translation") return Property::Position;
  if (name == "rotation") return Property::Rotation;
  if (name == "scale") return Property::Scale;
  return std::nullopt;
}

/// Replaces keys that each have an in-tangent, a value and an out-tangent by plain ones.
void FlattenSpline(AnimationTrack& track) {
  enum Slot { kInTangent, kValue, kOutTangent, kSlots };
  // Emptied first, so that keys with a wrong count leave an empty track to the caller's validity
  // check.
  const std::vector<float> times = std::exchange(track.times, {});
  const std::vector<float> numbers = std::exchange(track.values, {});
  const std::size_t width = track.width();
  if (times.empty() || numbers.size() != times.size() * kSlots * width) return;

  const auto add_key = [&](std::size_t from, std::size_t to, float t) {
    const float span = times[to] - times[from];
    const float u = 1 - t;
    track.times.push_back(times[from] + span * t);
    for (std::size_t i = 0; i < width; ++i) {
      const auto at = [&](std::size_t key, Slot slot) {
        return numbers[(key * kSlots + slot) * width + i];
      };
      // The cubic Hermite curve that glTF prescribes. Tangents are per second, hence the span.
      // With values 0 and 1 and flat tangents, t = 0.5 gives 0.25 * 2 * 1 = 0.5.
      track.values.push_back(
          u * u * ((1 + 2 * t) * at(from, kValue) + t * span * at(from, kOutTangent)) +
          t * t * ((1 + 2 * u) * at(to, kValue) - u * span * at(to, kInTangent)));
    }
  };
  for (std::size_t key = 0; key + 1 < times.size(); ++key) {
    // Half a second makes 30 pieces, and even the shortest gap makes one. Each segment adds its
    // first key and leaves its last to the next segment.
    const int pieces =
        std::clamp(Mathf::RoundToInt((times[key + 1] - times[key]) * kSplineKeysPerSecond), 1,
                   kMaxKeysPerSegment);
    for (int piece = 0; piece < pieces; ++piece) add_key(key, key + 1, 1.f * piece / pieces);
  }
  // The last key has no next segment. With itself as both ends and t = 0, the formula gives its
  // plain value.
  add_key(times.size() - 1, times.size() - 1, 0);
}

void Mirror(AnimationTrack& track) {
  for (std::size_t i = 0; i < track.values.size(); i += track.width()) {
    float* const v = &track.values[i];
    if (track.property == Property::Position) {
      v[0] = Mirrored(Vector3(v[0], v[1], v[2])).x;
    } else if (track.property == Property::Rotation) {
      // Flattened splines and rounded numbers are seldom of exactly unit length, which a rotation
      // needs.
      const Quaternion turn = Mirrored(Quaternion(v[0], v[1], v[2], v[3])).get_normalized();
      std::ranges::copy(std::array{turn.x, turn.y, turn.z, turn.w}, v);
    }
  }
}

/// Most bones keep their position and scale all through a clip. The last key keeps its length.
void DropRepeatedKeys(AnimationTrack& track) {
  // Compares the values with themselves shifted by one key: they are equal just when each key
  // repeats the one before. It needs at least one key; a single one compares nothing and stays as
  // it is.
  if (!std::equal(track.values.begin() + track.width(), track.values.end(), track.values.begin())) {
    return;
  }
  track.times = {track.times.back()};
  track.values.resize(track.width());
}

}  // namespace

std::vector<AnimationTrack> ConvertTracks(File& file, const tinygltf::Animation& source,
                                          const std::map<int, std::string>& paths) {
  std::vector<AnimationTrack> tracks;
  // Found by the distance between pointers, so `source` must be an element of the file's own list
  // and not a copy.
  const auto animation = &source - file.model().animations.data();
  for (const tinygltf::AnimationChannel& channel : source.channels) {
    const std::optional<Property> property = PropertyOf(channel.target_path);
    if (!property) file.Unsupported("animated " + channel.target_path);
    if (!property || !paths.contains(channel.target_node)) continue;

    const std::string where = fmt::format("animations[{}]", animation);
    const tinygltf::AnimationSampler& sampler =
        Pick(source.samplers, channel.sampler,
             fmt::format("{}.channels[{}].sampler", where, &channel - source.channels.data()),
             "samplers of the animation");
    const std::string sampler_where =
        fmt::format("{}.samplers[{}]", where, &sampler - source.samplers.data());
    AnimationTrack track{.path = paths.at(channel.target_node),
                         .property = *property,
                         .stepped = sampler.interpolation == "STEP",
                         .times = file.ReadFloats(sampler.input, 1, sampler_where + ".input")};
    track.values =
        file.ReadFloats(sampler.output, static_cast<int>(track.width()), sampler_where + ".output");
    if (sampler.interpolation == "CUBICSPLINE") FlattenSpline(track);
    if (!track.IsValid())
      base::Fail("The keys of \"{}\" for {} are malformed", source.name, track.path);
    Mirror(track);
    DropRepeatedKeys(track);
    tracks.push_back(std::move(track));
  }
  return tracks;
}

}  // namespace pack::gltf
