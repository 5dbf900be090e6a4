/*
 * Writes a rolling number between a prefix and a suffix on a label. The number starts at
 * mLastRequireNum and grows by RequireNum or ShowNum times the factor, so these two are distances
 * and not targets.
 */
#include "ui/tweens/tween_num_roll.h"

#include "base/number.h"
#include "ui/text/ui_label.h"

namespace client {

void TweenNumRoll::SetRequireNum(std::int64_t num) {
  IntOrFloat = 0;
  mLastRequireNum = 0;
  RequireNum = num;
}

void TweenNumRoll::SetRequireFloatNum(float num) {
  IntOrFloat = 1;
  mLastRequireNum = 0;
  ShowNum = num;
}

void TweenNumRoll::SetNumFromLast(std::int64_t num) {
  // Unsigned, so that numbers from a script wrap rather than overflow.
  const auto last =
      static_cast<std::uint64_t>(RequireNum) + static_cast<std::uint64_t>(mLastRequireNum);
  // The old target becomes the start, and the distance is what remains to the new one. After a
  // roll from 0 to 100, a call with 250 sets the start to 100 and the distance to 150.
  mLastRequireNum = static_cast<std::int64_t>(last);
  RequireNum = static_cast<std::int64_t>(static_cast<std::uint64_t>(num) - last);
}

Handle<TweenNumRoll> TweenNumRoll::Begin(GameObject& go, float duration, std::int64_t requireNum,
                                         int prefixId, int suffixId) {
  const auto tween = UITweener::Begin<TweenNumRoll>(go, duration);
  tween->RequireNum = requireNum;
  tween->PrefixStrId = prefixId;
  tween->SuffixStrId = suffixId;
  return tween;
}

void TweenNumRoll::OnUpdate(float factor) {
  if (!mLabel) mLabel = GetComponent<UILabel>();
  mLabel->set_text(prefix_ + NumberAt(factor) + suffix_);
}

std::string TweenNumRoll::NumberAt(double factor) const {
  const auto start = static_cast<double>(mLastRequireNum);
  if (IntOrFloat == 0) {
    // Cut towards zero: 10 at a factor of 0.55 shows 5.
    return std::to_string(
        base::Truncate<std::int64_t>(static_cast<double>(RequireNum) * factor + start));
  }
  // Ties go to the even tenth: 1.25 becomes 12.5 tenths, then 12, and shows as 1.2.
  const double tenths = base::RoundHalfEven((ShowNum * factor + start) * 10);
  return base::FormatNumber(tenths == 0 ? 0.0 : tenths / 10);  // Never "-0".
}

}  // namespace client
