// Each input is the data of a clip, whose tracks are then sampled before, at, between and after
// their keys.

#include <cmath>
#include <limits>

#include "base/error.h"
#include "platform/engine/animation/animation_clip.h"
#include "support/fuzz/fuzz.h"

using namespace OrvanEngine;

std::vector<base::Bytes> fuzz::Seeds() {
  using Property = AnimationTrack::Property;
  // The tracks differ in shape: three values a key by default, four for a rotation, and a stepped
  // scale whose two keys share one time.
  return {AnimationClip::Encode(std::vector<AnimationTrack>{
      {.path = "Hips", .times = {0, 0.5f, 1}, .values = {0, 0, 0, 1, 2, 3, 4, 5, 6}},
      {.path = "Hips/Spine",
       .property = Property::Rotation,
       .times = {0, 2},
       .values = {0, 0, 0, 1, 0, 0.7071f, 0, 0.7071f}},
      {.property = Property::Scale, .stepped = true, .times = {1, 1}, .values = {1, 1, 1, 2, 2, 2}},
  })};
}

void fuzz::Run(base::ByteView input) {
  const Ref<AnimationClip> clip = MakeRef<AnimationClip>();
  try {
    clip->Load(input);
  } catch (const base::Error&) {
    // A refused clip is a correct result, so there is nothing to sample.
    return;
  }
  const float length = clip->get_length();
  for (const AnimationTrack& track : clip->tracks()) {
    // The results are ignored: what matters is that no time, not even one that is not a number,
    // makes the search for keys fail.
    for (const float time :
         {-1.f, 0.f, length / 3, length / 2, length, length + 1,
          std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
      track.Evaluate(time);
    }
    // The next float after a key is the smallest step into the following span, where rounding
    // matters most.
    for (const float key : track.times) track.Evaluate(std::nextafter(key, length + 1));
  }
}
