#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/math/vector4.h"

namespace OrvanEngine {

/// What happens beyond a clip's ends. Default defers: a state to its clip, a clip to its component,
/// and a component to Once.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// The keys of one property of one bone.
struct SK_VALUE AnimationTrack {
  enum class Property { Position, Rotation, Scale };

  std::string path;  ///< From the animated object, such as "Hips/Spine"; empty for that object.
  Property property = Property::Position;
  bool stepped = false;       ///< Each key holds until the next, instead of moving to it.
  std::vector<float> times;   ///< Seconds, never falling.
  std::vector<float> values;  ///< Local x, y and z for each key; w too for a rotation.

  SK_HOST_SECTION;

  std::size_t width() const { return property == Property::Rotation ? 4 : 3; }
  bool IsValid() const;

  /// For a valid track. The ends hold; a rotation goes the short way, and is not normalised.
  Vector4 Evaluate(float time) const;
};

/// Keyed motion for a hierarchy of bones. Any number of components may play one clip.
class AnimationClip final : public Asset {
 public:
  /// Seconds: as authored, or up to the last key if that is later.
  float get_length() const { return length_; }

  WrapMode get_wrapMode() const { return wrapMode_; }
  void set_wrapMode(WrapMode mode) { wrapMode_ = mode; }

  SK_HOST_SECTION;

  /// Throws Error for a track that is not valid.
  static Ref<AnimationClip> Create(const std::string& name, std::vector<AnimationTrack> tracks,
                                   WrapMode wrap_mode = WrapMode::Default, float length = 0);

  /// Valid, and never changing.
  std::span<const AnimationTrack> tracks() const { return tracks_; }

  /// The data that Load takes: tracks to go with any authored ones.
  static base::Bytes Encode(std::span<const AnimationTrack> tracks);
  void Load(base::ByteView data) override;

 private:
  SK_AUTHORED float length_ = 0;
  SK_AUTHORED WrapMode wrapMode_ = WrapMode::Default;
  SK_AUTHORED std::vector<AnimationTrack> tracks_;
};

}  // namespace OrvanEngine
