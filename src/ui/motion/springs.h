#pragma once

#include <string>

#include "ui/common/ignore_time_scale.h"

// While enabled, a spring pulls its object towards a target, faster the farther away that is. It
// has arrived when half a percent of the way is left; then it disables itself and reports.

namespace client {

/// Pulls the position, and ends exactly at the target.
class SpringPosition : public IgnoreTimeScale {
 public:
  OrvanEngine::Vector3 target;
  float strength = 10;
  bool worldSpace = false;
  bool ignoreTimeScale = false;

  /// Gets the message `SpringEndCall`.
  Handle<OrvanEngine::GameObject> EventReceiver;
  std::string SpringEndCall = "OnSpringEnd";
  /// Gets a LuaMessage of the function name `MsgName`, which carries the spring.
  Handle<OrvanEngine::GameObject> MsgReceiver;
  std::string MsgName = "OnSpringEnd";

  /// A spring that is running already takes the new target, but keeps its measure of arrival.
  static Handle<SpringPosition> Begin(OrvanEngine::GameObject& go, OrvanEngine::Vector3 pos,
                                      float strength);

 private:
  void Update() override;
  void MoveTo(OrvanEngine::Vector3 position);

  float mThreshold = 0;  // 0 until the first step.
};

/// Pulls the local Euler angles. Only z counts for arrival, and it is left just short.
class SpringRotation : public IgnoreTimeScale {
 public:
  OrvanEngine::Vector3 target;
  float strength = 10;
  bool ignoreTimeScale = false;

  /// Gets the message `SpringEndCall`.
  Handle<OrvanEngine::GameObject> EventReceiver;
  std::string SpringEndCall = "OnSpringEnd";

  static Handle<SpringRotation> Begin(OrvanEngine::GameObject& go, OrvanEngine::Vector3 rotation,
                                      float strength);

 private:
  void Update() override;
  float RemainingTurn() const;

  float mThreshold = 0;
};

}  // namespace client
