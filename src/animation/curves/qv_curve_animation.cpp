/*
 * Runs a list of curve tracks through one shared player per kind. Reset makes the missing players,
 * rewinds the clocks and shows time 0; Update then counts off the delay and hands each frame to
 * Advance, which wraps or ends the pass and applies the tracks through ApplyAt. Resetting does not
 * start or stop playing: that is mEnable's part, apart from the component's own enabled state.
 */
#include "animation/curves/qv_curve_animation.h"

#include <algorithm>

#include "animation/state-machine/parallel_arrays.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "platform/engine/scene/time.h"
#include "script-host/behaviours/lua_message.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// Beyond the players for a kind that is out of range, on either side.
std::size_t SlotOf(const QVCurveInfo& track) { return static_cast<std::size_t>(track.curveType); }

}  // namespace

void QVCurveAnimation::OnEnable() {
  Reset();
  if (mNeedPlayWithEnabled) mEnable = true;
  Update();
}

void QVCurveAnimation::Reset() {
  get_gameObject()->SetActive(true);
  mnLoopDelta = 0;
  mDurationDelta = 0;
  mDelayDelta = 0;
  MakePlayers();

  for (const Ref<QVCurveInfo>& track : mQVCurveInfoList) {
    if (track) track->Reset();
    if (IQVCurveAnimationImp* const player = PlayerOf(track)) {
      player->Init(*track);
      player->Reset();
    }
  }
  // A second loop, because tracks of one kind share a player: in a single loop, a later track's
  // Reset would wipe out the start value of an earlier one.
  for (const Ref<QVCurveInfo>& track : mQVCurveInfoList) {
    if (IQVCurveAnimationImp* const player = PlayerOf(track)) player->ApplyCurve(*track, 0);
  }
}

void QVCurveAnimation::MakePlayers() {
  for (const Ref<QVCurveInfo>& track : mQVCurveInfoList) {
    if (!track || SlotOf(*track) >= kKinds) continue;
    auto& player = mQVCurveAnimationImpArr[SlotOf(*track)];
    // A player is made once and kept, so later resets still go back to the state it first
    // remembered.
    if (!player) player = MakeCurvePlayer(track->curveType, *get_gameObject());
  }
}

IQVCurveAnimationImp* QVCurveAnimation::PlayerOf(const Ref<QVCurveInfo>& track) const {
  // A negative kind turns into a huge slot number, so one comparison covers both ends.
  if (!track || !track->enable || SlotOf(*track) >= kKinds) return nullptr;
  return mQVCurveAnimationImpArr[SlotOf(*track)].get();
}

void QVCurveAnimation::Update() {
  if (!mEnable) return;
  if (mDelayDelta > mDelayTime) return Advance(Time::get_deltaTime());
  mDelayDelta += Time::get_deltaTime();
  // What overshoots the delay counts toward the pass: with a delay of 0.5, going from 0.49 to 0.52
  // starts it at 0.02. The tracks are first moved by the next Update.
  if (mDelayDelta > mDelayTime) mDurationDelta += mDelayDelta - mDelayTime;
}

void QVCurveAnimation::Advance(float seconds) {
  mDurationDelta += seconds;
  if (mDurationDelta < mDuration) return ApplyAt(mDurationDelta);

  // A count of 3 wraps while mnLoopDelta is 0 and 1, and ends the third pass at 2. Counts 0 and 1
  // both give one pass.
  if (mnLoopCount < 0 || mnLoopDelta < mnLoopCount - 1) {
    if (mnLoopCount >= 0) ++mnLoopDelta;
    // Keeps the overshoot, so loops do not drift: 2.2 seconds into a pass of 2 becomes 0.2 into
    // the next.
    mDurationDelta -= mDuration;
    return ApplyAt(mDurationDelta);
  }
  // The message comes last, as its receiver may start the animation over or destroy the object.
  mDurationDelta = mDuration;
  ApplyAt(mDuration);
  StopCurveAnimation();
}

void QVCurveAnimation::ApplyAt(float seconds) {
  // A pass without length counts as finished, which also avoids dividing by zero.
  const float time = mDuration > 0 ? seconds / mDuration : 1;
  for (const Ref<QVCurveInfo>& track : mQVCurveInfoList) {
    if (IQVCurveAnimationImp* const player = PlayerOf(track)) player->ApplyCurve(*track, time);
  }
}

void QVCurveAnimation::StopCurveAnimation() {
  // After a pass that ran out this changes nothing for relative tracks, whose curve has not moved
  // since the last call.
  if (StopToRestore) ApplyAt(mDuration);
  // Cleared before the message goes out, so that a receiver can start the animation again.
  mEnable = false;
  if (callWhenFinished.empty() || is_reporting_) return;

  is_reporting_ = true;
  const base::ScopeExit reported([this] { is_reporting_ = false; });
  const Handle<GameObject> receiver = eventReceiver ? eventReceiver : get_gameObject();
  // The name is sent as a copy, since the receiver may assign callWhenFinished.
  receiver->SendMessage(std::string(callWhenFinished),
                        MakeRef<LuaMessage>(get_gameObject(), this, "TweenEnd"));
}

Ref<QVCurveInfo> QVCurveAnimation::GetCurveInfo(int qvCurveInfoIndex) const {
  return EntryOrDefault(mQVCurveInfoList, qvCurveInfoIndex);
}

void QVCurveAnimation::AddCurveInfo(Ref<QVCurveInfo> qvCurveInfo) {
  // The track must not be null. Kind none passes this test, but plays nothing.
  if (SlotOf(*qvCurveInfo) >= kKinds) {
    return base::LogError("{}: there is no curve type {}", get_name(),
                          static_cast<int>(qvCurveInfo->curveType));
  }
  mQVCurveInfoList.push_back(std::move(qvCurveInfo));
}

void QVCurveAnimation::RemoveCurveInfo(Ref<QVCurveInfo> qvCurveInfo) {
  const auto found = std::find(mQVCurveInfoList.begin(), mQVCurveInfoList.end(), qvCurveInfo);
  // Only the first match goes. The kind's player stays, with the state it remembers.
  if (found != mQVCurveInfoList.end()) mQVCurveInfoList.erase(found);
}

void QVCurveAnimation::RemoveCurveInfo(int qvCurveInfoIndex) {
  mQVCurveInfoList.erase(mQVCurveInfoList.begin() +
                         base::CheckIndex(qvCurveInfoIndex, mQVCurveInfoList.size()));
}

void QvCurveControl::PlayAll() {
  // Activating an object runs other code, which may change the list.
  for (std::size_t i = 0; i < curveList.size(); ++i) {
    const Handle<QVCurveAnimation> animation = curveList[i];
    if (!animation) continue;
    animation->set_enabled(true);
    animation->Reset();
    // Needed for animations that do not play on being enabled, as Reset alone leaves mEnable as it
    // was.
    animation->PlayCurveAnimation();
  }
}

}  // namespace client
