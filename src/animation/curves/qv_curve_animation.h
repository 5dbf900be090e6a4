#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "animation/curves/curve_player.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Animates its object without clips, by a list of tracks: after a delay, some passes of one
/// duration, on scaled time. Enabling it starts it over from how the object was when it first
/// played.
class QVCurveAnimation final : public OrvanEngine::ScriptComponent {
 public:
  /// On stopping, the message of this name goes to the receiver, or else to the own object, with a
  /// LuaMessage "TweenEnd" that carries this component.
  Handle<OrvanEngine::GameObject> eventReceiver;
  std::string callWhenFinished;
  bool StopToRestore = false;  ///< Whether stopping jumps to the end of the pass.

  bool get_needPlayWitchEnabled() const { return mNeedPlayWithEnabled; }
  void set_needPlayWitchEnabled(bool play) { mNeedPlayWithEnabled = play; }
  bool get_enable() const { return mEnable; }  ///< Whether it is playing.
  void set_enable(bool play) { mEnable = play; }
  float get_duration() const { return mDuration; }
  void set_duration(float seconds) { mDuration = seconds; }
  float get_delayTime() const { return mDelayTime; }
  void set_delayTime(float seconds) { mDelayTime = seconds; }
  int get_loopCount() const { return mnLoopCount; }  ///< At least one pass; below 0, endless.
  void set_loopCount(int count) { mnLoopCount = count; }

  /// Rewinds, and activates the object and puts it back.
  void Reset();

  /// Goes on from where it is.
  void PlayCurveAnimation() { mEnable = true; }
  void StopCurveAnimation();

  int GetCurveInfoCount() const { return static_cast<int>(mQVCurveInfoList.size()); }
  Ref<QVCurveInfo> GetCurveInfo(int qvCurveInfoIndex) const;

  /// A track of a new kind plays from the next reset. One of no known kind is refused, and logged.
  void AddCurveInfo(Ref<QVCurveInfo> qvCurveInfo);
  void RemoveCurveInfo(Ref<QVCurveInfo> qvCurveInfo);
  void RemoveCurveInfo(int qvCurveInfoIndex);
  void RemoveAllCurveInfo() { mQVCurveInfoList.clear(); }

 protected:
  void OnEnable() override;

 private:
  static constexpr auto kKinds = static_cast<std::size_t>(QVCurveInfo::QVCurveType::Max);

  void Update() override;
  void Advance(float seconds);
  void ApplyAt(float seconds);
  void MakePlayers();

  /// Null for a track that takes no part.
  IQVCurveAnimationImp* PlayerOf(const Ref<QVCurveInfo>& track) const;

  SK_AUTHORED bool mNeedPlayWithEnabled = true;
  SK_AUTHORED float mDuration = 0;
  SK_AUTHORED float mDelayTime = 0;
  SK_AUTHORED int mnLoopCount = 0;
  SK_AUTHORED std::vector<Ref<QVCurveInfo>> mQVCurveInfoList;

  bool mEnable = false;
  bool is_reporting_ = false;  // A receiver that stops it again is not told again.
  float mDurationDelta = 0;    // Seconds into the pass.
  float mDelayDelta = 0;
  int mnLoopDelta = 0;  // Passes done.
  std::array<std::unique_ptr<IQVCurveAnimationImp>, kKinds> mQVCurveAnimationImpArr;
};

/// Restarts several curve animations at once.
class QvCurveControl final : public OrvanEngine::ScriptComponent {
 public:
  std::vector<Handle<QVCurveAnimation>> curveList;

  static Handle<QvCurveControl> get(Handle<OrvanEngine::GameObject> obj) {
    return obj ? obj->GetComponent<QvCurveControl>() : nullptr;
  }

  /// Also those that are disabled, or whose object is inactive.
  void PlayAll();
};

}  // namespace client
