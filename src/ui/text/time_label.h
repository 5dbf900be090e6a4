#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"

namespace client {

class LuaBehaviour;
class UILabel;

/// Counts whole seconds down on its label, as "hh:mm:ss" or, from a day on, in days and hours,
/// and calls a script when the time is up. Runs on scaled game time.
///
/// The display changes when the whole part of the time left does, so a count from 3 shows 3, 2,
/// 1 and 0, and the script is called once the time left reaches −1: a full second after 0 shows.
class TimeLabel : public OrvanEngine::ScriptComponent {
 public:
  Handle<UILabel> mLabel;  ///< That of its own object, where none is set.
  /// The object whose script behaviour is called; taken when the component wakes.
  Handle<OrvanEngine::GameObject> target;
  /// The method called; where empty, the object's name followed by "_OnTimeLabelCallBack".
  std::string functionName;
  SK_TRANSIENT int m_BeginTime = 0;
  SK_TRANSIENT float m_CurTime = 0;
  SK_TRANSIENT float tempTime = 0;
  SK_TRANSIENT bool IsRuning = false;

  /// Starts from that many seconds and shows them at once; 0 or less calls back at once.
  void ShowTime(int second);
  /// Stops counting and shows the text.
  void SetText(const std::string& text);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(float seconds);
  void CallBack();

  Handle<LuaBehaviour> lua_behaviour_;
};

}  // namespace client
