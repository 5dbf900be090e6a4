#pragma once

#include <string>
#include <vector>

#include "base/any.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

// The other members of the radio family. Each differs from UIRadioButton in what its state shows,
// how its group is found and what it sends; see each class.

namespace client {

class UILabel;
class UISprite;

/// Swaps its target's sprite, shows `m_ActiveObject` while active and, with `makeAction`, stands
/// `mVecMove` away from its rest position while active. A click activates it while inactive: with
/// `user_data` it sends that; else, with `userNormalBtn`, it sends the message without an argument.
class UIRadioComplexButton : public OrvanEngine::ScriptComponent {
 public:
  Handle<UISprite> target;  ///< Looked up below `childGameobject` when enabled, if none.
  Handle<OrvanEngine::GameObject> childGameobject;
  std::string ActiveSprite;  ///< Empty leaves the sprite alone.
  std::string UnactiveSprite;
  Handle<OrvanEngine::GameObject> m_ActiveObject;
  bool makeAction = false;
  OrvanEngine::Vector3 mVecMove;
  bool bActice = false;
  bool userNormalBtn = false;
  Any user_data;
  std::vector<Handle<OrvanEngine::GameObject>> user_data_recvs;
  std::string user_data_send_name = "OnChoosedComplexButton";
  bool userDataIsGo = false;

  /// The first label below it; "" without one.
  std::string get_Text() const;
  void set_Text(const std::string& text);
  /// Stores the state, then activates (true) or resets (false).
  void set_check(bool state);
  void Set(bool state);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  SK_HANDLER void OnClick();
  SK_HANDLER void OnChooseButton() { Set(true); }

  void SetPlain();
  void ShowSprite();
  void MoveToRest(bool moved);
  void ResetGroup();

  Handle<UILabel> mLabel;
  OrvanEngine::Vector3 localPos;
  bool mStarted = false;
};

/// Colours its label by its state; becoming active sends `userData` to `userDataRecv_Order`.
class UIRadioLableButton : public OrvanEngine::ScriptComponent {
 public:
  Handle<UILabel> lable;
  OrvanEngine::Color ActiveColor = OrvanEngine::Color::get_white();
  OrvanEngine::Color UnactiveColor = OrvanEngine::Color::get_white();
  bool option = true;
  bool StartActive = false;
  bool Auto = true;
  bool bActice = false;
  Any userData = 0;
  std::string userDataSendMessage = "OnChoosedButton";
  std::vector<Handle<OrvanEngine::GameObject>> userDataRecv_Order;

  void Set(bool state);

 protected:
  void Start() override;

 private:
  SK_HANDLER void OnClick();
  SK_HANDLER void OnChooseButton() { Set(true); }
  SK_HANDLER void OnReset() { Set(StartActive); }
};

/// Scales its target's object to `activeScale` or `unactiveScale` in a tenth of a second.
class UIRadioScaleButton : public OrvanEngine::ScriptComponent {
 public:
  Handle<UISprite> target;
  OrvanEngine::Vector3 activeScale = OrvanEngine::Vector3::get_one();
  OrvanEngine::Vector3 unactiveScale = OrvanEngine::Vector3::get_one();
  bool option = true;
  bool Startstate = false;
  bool Auto = true;
  bool bActice = false;
  bool ClickForbidOnDataEmpty = false;
  Any user_data;
  std::vector<Handle<OrvanEngine::GameObject>> user_data_recvs;
  std::string user_data_send_name = "OnChoosedButton";
  bool userDataIsGo = false;

  void Set(bool state);

 protected:
  void Start() override;

 private:
  SK_HANDLER void OnClick();
  SK_HANDLER void OnChooseButton() { Set(true); }
  SK_HANDLER void OnReset() { Set(Startstate); }
};

/// Shows an object only while active: `objTarget` with `UseObjTarget`, else its target sprite's
/// object. It sends nothing.
class UIRadioUnactiveButton : public OrvanEngine::ScriptComponent {
 public:
  Handle<UISprite> target;  ///< The first sprite below it, if none.
  Handle<OrvanEngine::GameObject> objTarget;
  bool UseObjTarget = false;
  bool option = true;
  bool bActice = false;

  void Set(bool state);
  /// Sets the state and the object's activity, and leaves the group alone.
  void InitCheck(bool state);

 private:
  SK_HANDLER void OnClick();
  SK_HANDLER void OnChooseButton() { Set(true); }

  Handle<OrvanEngine::GameObject> Shown();
};

/// A radio button whose group is every active UIWorldRadioButton of the scene. Its state shows as
/// its target's sprite name and alpha, its scale and `AttachShow`.
class UIWorldRadioButton : public OrvanEngine::ScriptComponent {
 public:
  Handle<UISprite> target;
  std::string ActiveSprite;
  std::string UnactiveSprite;
  float ActiveAlpha = 1;
  float UnactiveAlpha = 1;
  float ActiveScaleX = 0;
  float ActiveScaleY = 0;
  float UnactiveScaleX = 0;
  float UnactiveScaleY = 0;
  Handle<OrvanEngine::GameObject> AttachShow;
  bool option = true;
  bool Startstate = false;
  bool Auto = true;
  bool bActice = false;
  bool ClickForbidOnDataEmpty = false;
  Any user_data;
  std::vector<Handle<OrvanEngine::GameObject>> user_data_recvs;
  std::string user_data_send_name = "OnChoosedButton";
  bool userDataIsGo = false;

  void set_check(bool state) { Set(state); }
  void Set(bool state);

 protected:
  void Start() override;

 private:
  SK_HANDLER void OnClick();
  SK_HANDLER void OnChooseButton() { Set(true); }
  SK_HANDLER void OnReset() { Set(Startstate); }
};

}  // namespace client
