#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/rig.h"
#include "platform/engine/scene/behaviour.h"

namespace OrvanEngine {

struct SK_VALUE AnimatorState {
  std::string name;
  Ref<AnimationClip> clip;
  float speed = 1;
};

/// Is in one of its authored states at a time, and plays that state's clip on scaled time. A clip
/// that does not loop holds its last pose. It enters the first state when its object is activated.
///
/// There is one layer: 0, which -1 also stands for. Asking for a state or a layer that it does not
/// have logs a warning and changes nothing.
class Animator final : public Behaviour {
 public:
  /// The number that stands for a state's name.
  static int StringToHash(std::string_view name);

  float get_speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }

  /// Without a time, a state starts from its beginning unless it is the current one.
  void Play(std::string_view name) { Play(name, -1); }
  void Play(int hash) { Play(hash, -1); }
  void Play(std::string_view name, int layer) { Play(StringToHash(name), layer); }
  void Play(int hash, int layer) { Enter(hash, layer); }
  void Play(std::string_view name, int layer, float normalized_time) {
    Play(StringToHash(name), layer, normalized_time);
  }
  void Play(int hash, int layer, float normalized_time);

  /// The same, with the time in seconds.
  void PlayInFixedTime(std::string_view name) { Play(name); }
  void PlayInFixedTime(int hash) { Play(hash); }
  void PlayInFixedTime(std::string_view name, int layer) { Play(name, layer); }
  void PlayInFixedTime(int hash, int layer) { Play(hash, layer); }
  void PlayInFixedTime(std::string_view name, int layer, float seconds) {
    PlayInFixedTime(StringToHash(name), layer, seconds);
  }
  void PlayInFixedTime(int hash, int layer, float seconds);

  SK_HOST_SECTION;

  void AddState(AnimatorState state) { states_.push_back(std::move(state)); }

 protected:
  void OnDisable() override;

 private:
  void UpdatePose() override;

  /// Whether that state is now the current one, and has a clip.
  bool Enter(int hash, int layer);

  SK_AUTHORED std::vector<AnimatorState> states_;
  SK_AUTHORED float speed_ = 1;

  std::optional<int> current_hash_;
  Ref<AnimationState> current_;  // None in a state without a clip.
  Rig rig_;
};

}  // namespace OrvanEngine
