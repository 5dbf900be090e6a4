#pragma once

#include <string>

#include "script-host/support/singleton.h"

namespace client {

/// The device settings that the interface reads. A screen type is 0 for a screen without a notch,
/// and 1 or 2 for the two notched layouts.
class GameSettings : public Singleton<GameSettings> {
 public:
  /// The preferences key of the screen type that the player chose.
  static inline const std::string str_ScreenType = "ScreenType";

  void Init() { InitScreenType(); }

  /// Puts the stored screen type in force, when it is one.
  void InitScreenType();

  /// -1 when the player has not chosen.
  int GetPlayerPrefScreenType() const;

  /// Only the player's own choice is stored; any other lasts for this run.
  void SetScreenType(int sType, bool bPlayerSetting);
  int GetScreenType() const { return m_ScreenType; }

  /// Turns a stored type 1 off for this run on the phones of a comma-separated list, and returns
  /// the type in force.
  int CorrectDefaultScreenType(const std::string& models);

  /// Whether lists play their come-in tween.
  void SetScrollViewTweenOpen(bool open) { m_ScrollViewTweenOpen = open; }
  bool GetScrollViewTweenOpen() const { return m_ScrollViewTweenOpen; }

 private:
  int m_ScreenType = 0;
  bool m_ScrollViewTweenOpen = false;
  bool isDefaultScreenType = false;  // A stored type was loaded.
};

}  // namespace client
