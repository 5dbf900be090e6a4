#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/object_heap.h"
#include "platform/engine/animation/animation_clip.h"

namespace OrvanEngine {

/// How one component plays one clip. It counts towards the pose while it is enabled and has weight.
/// One that has been removed from its component can still be used, to no effect.
class SK_NO_CONSTRUCTORS AnimationState final : public HostObject {
 public:
  const std::string& get_name() const { return name_; }
  Ref<AnimationClip> get_clip() const { return clip_; }
  float get_length() const { return length_; }

  bool get_enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }

  /// Relative to the other states that move the same property.
  float get_weight() const { return weight_; }
  void set_weight(float weight) { weight_ = weight; }

  /// Below 0 it plays backwards.
  float get_speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }

  /// Seconds, not wrapped: they count on through the passes of a loop.
  float get_time() const { return static_cast<float>(time_); }
  void set_time(float time) { time_ = time; }

  /// The time in clip lengths.
  float get_normalizedTime() const { return length_ > 0 ? static_cast<float>(time_ / length_) : 0; }
  void set_normalizedTime(float time) { time_ = static_cast<double>(time) * length_; }

  WrapMode get_wrapMode() const { return wrap_mode_; }
  void set_wrapMode(WrapMode mode) { wrap_mode_ = mode; }

  SK_HOST_SECTION;

  /// `fallback` is the wrap mode for a clip that leaves it open.
  AnimationState(std::string name, Ref<AnimationClip> clip, WrapMode fallback);

  void Advance(float seconds) { time_ += static_cast<double>(seconds) * speed_; }

  /// Whether it plays once, and has run off the end that it moves towards.
  bool HasEnded() const;

  /// Disables and rewinds it, and takes its weight.
  void Stop();

 private:
  friend class Rig;

  /// The time, wrapped into the clip.
  float ClipTime() const;

  Ref<AnimationClip> clip_;
  double time_ = 0;
  float length_;
  float weight_ = 0;
  float speed_ = 1;
  WrapMode wrap_mode_;
  bool enabled_ = false;
  // The rig's bone for each track, once bound.
  std::optional<base::ObjectHeapVector<std::uint16_t>> bones_;
  std::string name_;
};

}  // namespace OrvanEngine
