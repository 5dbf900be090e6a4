#pragma once

#include <cstdint>
#include <string>

#include "ui/tweens/ui_tweener.h"

namespace client {

class UILabel;

/// Rolls the number on its object's label. It fails without one.
class TweenNumRoll : public UITweener {
 public:
  int PrefixStrId = 0;  ///< These two are kept for the scripts.
  int SuffixStrId = 0;
  std::int64_t RequireNum = 0;  ///< How far a whole number rolls.
  float ShowNum = 0;            ///< How far a number with a decimal rolls.
  int IntOrFloat = 0;           ///< 0 for whole numbers, 1 for one decimal.

  /// These two roll from 0.
  void SetRequireNum(std::int64_t num);
  void SetRequireFloatNum(float num);
  /// Rolls on from the last target.
  void SetNumFromLast(std::int64_t num);

  void SetDuration(float seconds) { duration = seconds; }
  void SetEnable(bool enable) { set_enabled(enable); }

  static Handle<TweenNumRoll> Begin(GameObject& go, float duration, std::int64_t requireNum,
                                    int prefixId, int suffixId);

 protected:
  void OnUpdate(float factor) override;

 private:
  std::string NumberAt(double factor) const;

  SK_AUTHORED std::string prefix_;
  SK_AUTHORED std::string suffix_;
  std::int64_t mLastRequireNum = 0;  // Where the roll starts.
  Handle<UILabel> mLabel;
};

}  // namespace client
