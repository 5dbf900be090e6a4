#pragma once

#include <vector>

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class UILabel;

/// A stream of comments. Whenever it is enabled, its labels start across the screen at random
/// heights and speeds; each stays where it arrives.
class BulletScreen : public OrvanEngine::ScriptComponent {
 public:
  std::vector<Handle<UILabel>> LabelList;
  /// For each label, the lowest and the highest local y at which it may start.
  std::vector<OrvanEngine::Vector2> YPosLimiteList;
  /// The lowest and the highest speed along a label's own x axis, in local units a second.
  OrvanEngine::Vector2 SpeedLimite = {0.5f, 2};
  float StartPosX = -500;
  float EndPosX = 2000;  ///< Reached from the left when it is above 0, else from the right.

 protected:
  void OnEnable() override;
  void OnDisable() override { mSpeedList.clear(); }

 private:
  void Update() override;

  std::vector<float> mSpeedList;
};

}  // namespace client
