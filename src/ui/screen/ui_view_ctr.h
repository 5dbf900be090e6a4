#pragma once

#include "platform/engine/scene/script_component.h"

namespace client {

/// Keeps the device to the two landscape orientations, on request.
class UIViewCtr : public OrvanEngine::ScriptComponent {
 public:
  /// The first that woke, for as long as it lasts.
  static inline Handle<UIViewCtr> self_;

  float MaxCheckTime = 6;     ///< Seconds.
  float MaxPortraitTime = 2;  ///< Kept for the scripts.

  /// A second from now, turns the screen to landscape and lets it follow the device between the two
  /// such orientations. A pause before then calls that off.
  void WaitToSetAutoRotation();

  /// True for `MaxCheckTime` after the game resumed in portrait.
  bool get_IsCheck() const { return mIsCheck; }

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Update() override;

  bool mIsCheck = false;
  float checkedTime = 0;
};

}  // namespace client
