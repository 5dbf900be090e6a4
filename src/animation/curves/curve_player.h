#pragma once

#include <memory>

#include "animation/curves/qv_curve_info.h"
#include "platform/engine/scene/game_object.h"

namespace client {

/// Plays all tracks of one kind on one object, and remembers how the object was at first.
/// One that lacks what it needs on the object does nothing, and looks again at its next Init.
class IQVCurveAnimationImp {
 public:
  virtual ~IQVCurveAnimationImp() = default;

  virtual void Init(const QVCurveInfo& /*qvCurveInfo*/) {}

  /// Puts the object back.
  virtual void Reset() = 0;

  virtual void ApplyCurve(QVCurveInfo& qvCurveInfo, float normalizedTime) = 0;
};

/// Null for a kind that drives nothing. The player must not outlive the object.
std::unique_ptr<IQVCurveAnimationImp> MakeCurvePlayer(QVCurveInfo::QVCurveType kind,
                                                      OrvanEngine::GameObject& object);

}  // namespace client
