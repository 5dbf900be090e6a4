#pragma once

#include <unordered_map>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class QVCurveAnimation;
class UITweener;

/// Animates the decoration of the login scene for the scripts: two groups of curve animations, each
/// started and rewound as one. Animations that have been destroyed are skipped.
class LoginMovieMgr final : public OrvanEngine::ScriptComponent {
 public:
  // For the scripts' own use.
  std::vector<Handle<UITweener>> Tweener1;
  std::vector<Handle<UITweener>> Tweener2;

  std::vector<Handle<QVCurveAnimation>> QVAnimation1;
  std::vector<Handle<QVCurveAnimation>> QVAnimation2;

  /// The first group starts from the scale that its objects have now.
  void PlayMovie1();
  void PlayMovie2();

  /// Rewinds group 1, at its own speed again, or group 2, which stops.
  void ResetMovie(int index);

  /// Makes those of the first group whose first track is a rotation turn so many times as fast as
  /// they did at first.
  void SetCurveRotationScale(int scale);

  /// Adds the object's curve animation to the first group.
  void AddAnimationMove1(OrvanEngine::GameObject& go);

  /// Gives the object's material the colour, and restarts its animation with that as the end of the
  /// first track.
  static void ChangeCurveAnimationToColor(OrvanEngine::Transform& trans, float r, float g, float b,
                                          float a);

  /// These two take the material of the object's renderer. Without one the colour is transparent
  /// black.
  static void ChangeMaterialColor(OrvanEngine::Transform& trans, float r, float g, float b,
                                  float a);
  static OrvanEngine::Color GetMaterialColor(OrvanEngine::Transform& trans);

 private:
  void Start() override;

  /// The factor of the first track when we first met the animation, which must have a track.
  float KeptScale(const QVCurveAnimation& animation);

  std::unordered_map<base::ObjectId, float> ScaleDic;
};

}  // namespace client
