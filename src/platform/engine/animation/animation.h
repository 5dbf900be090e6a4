#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/object_heap.h"
#include "platform/engine/animation/rig.h"
#include "platform/engine/scene/behaviour.h"

namespace OrvanEngine {

/// Plays clips on its object and the bones below it, with one state for each clip name.
///
/// While it runs, it moves its enabled states on by scaled time and poses the bones, after Update
/// and before LateUpdate. To drive it by hand, disable it, set the states and call Sample.
/// Deactivating the object of a running one stops it.
class Animation final : public Behaviour {
 public:
  /// The default clip. It has a state under its own name.
  Ref<AnimationClip> get_clip() const { return clip_; }
  void set_clip(Ref<AnimationClip> clip);

  /// Whether the default clip plays whenever the component begins to run.
  bool get_playAutomatically() const { return playAutomatically_; }
  void set_playAutomatically(bool play) { playAutomatically_ = play; }

  /// For clips that leave it open. Setting it also sets that of every present state.
  WrapMode get_wrapMode() const { return wrapMode_; }
  void set_wrapMode(WrapMode mode);

  /// The state of that name, or none.
  Ref<AnimationState> get_Item(std::string_view name);
  Ref<AnimationClip> GetClip(std::string_view name);
  int GetClipCount() { return static_cast<int>(states().size()); }

  /// Makes a state for the clip, in place of any of that name. Throws without a clip.
  void AddClip(Ref<AnimationClip> clip, const std::string& name);
  /// Removes every state of the clip.
  void RemoveClip(Ref<AnimationClip> clip);
  void RemoveClip(std::string_view name);

  /// Gives the state full weight and stops the others; it goes on from the time that it has.
  /// False when there is no such state, with a warning if one was named.
  bool Play();
  bool Play(std::string_view name);

  /// Whether any state, or that one, is enabled.
  bool get_isPlaying();
  bool IsPlaying(std::string_view name);

  /// Stopping disables a state, takes its weight and rewinds it. The bones stay as they are.
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);

  /// Writes the bones now, from the enabled states at their times, with their weights normalised.
  /// It works on a disabled component and an inactive object too.
  void Sample();

  SK_HOST_SECTION;

  /// In the order of adding. Copy it to add or remove clips while walking it.
  std::span<const Ref<AnimationState>> states();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdatePose() override;
  void EnsureState(const Ref<AnimationClip>& clip);
  void RemoveStates(base::FunctionRef<bool(const AnimationState&)> test);

  SK_AUTHORED Ref<AnimationClip> clip_;
  SK_AUTHORED std::vector<Ref<AnimationClip>> clips_;  // Those with a state under their own name.
  SK_AUTHORED bool playAutomatically_ = true;
  SK_AUTHORED WrapMode wrapMode_ = WrapMode::Default;

  bool has_authored_states_ = false;  // Made on first use, which may come before waking.
  base::ObjectHeapVector<Ref<AnimationState>> states_;  // Walked by every sample.
  Rig rig_;
};

}  // namespace OrvanEngine
