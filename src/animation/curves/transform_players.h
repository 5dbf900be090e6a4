/*
 * Declares the players that step a transform's position, rotation and scale. The constructors take
 * the snapshot, so a player has to be made before anything animates the object; Init only chooses
 * which snapshot Reset uses.
 */
#pragma once

#include "animation/curves/curve_player.h"
#include "platform/engine/scene/transform.h"

// The players that move an object. Each remembers the placement that it was made at.

namespace client {

// Keeps both placements because the track, which says which one counts, is not known until Init.
// If the parent has moved since, the world one returns to the old spot, while the local one goes
// along with the parent.
class QVPositionCurveAnimationImp final : public IQVCurveAnimationImp {
 public:
  explicit QVPositionCurveAnimationImp(OrvanEngine::Transform& body)
      : body_(body), local_(body.get_localPosition()), world_(body.get_position()) {}

  // Tracks share this player, so the latest Init decides for the next Reset.
  void Init(const QVCurveInfo& track) override { resets_in_world_ = track.isWorld; }
  void Reset() override;
  void ApplyCurve(QVCurveInfo& track, float time) override;

 private:
  OrvanEngine::Transform& body_;
  OrvanEngine::Vector3 local_;
  OrvanEngine::Vector3 world_;
  bool resets_in_world_ = false;
};

class QVRotationCurveAnimationImp final : public IQVCurveAnimationImp {
 public:
  explicit QVRotationCurveAnimationImp(OrvanEngine::Transform& body)
      : body_(body), local_(body.get_localRotation()), world_(body.get_rotation()) {}

  void Init(const QVCurveInfo& track) override { resets_in_world_ = track.isWorld; }
  void Reset() override;
  void ApplyCurve(QVCurveInfo& track, float time) override;

 private:
  OrvanEngine::Transform& body_;
  OrvanEngine::Quaternion local_;
  OrvanEngine::Quaternion world_;
  bool resets_in_world_ = false;
};

// Needs no Init, as it handles only the local scale and ignores the track's isWorld.
class QVScaleCurveAnimation final : public IQVCurveAnimationImp {
 public:
  explicit QVScaleCurveAnimation(OrvanEngine::Transform& body)
      : body_(body), scale_(body.get_localScale()) {}

  void Reset() override { body_.set_localScale(scale_); }
  void ApplyCurve(QVCurveInfo& track, float time) override;

 private:
  OrvanEngine::Transform& body_;
  OrvanEngine::Vector3 scale_;
};

}  // namespace client
