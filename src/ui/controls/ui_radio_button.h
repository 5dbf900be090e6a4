#pragma once

#include <string>
#include <vector>

#include "base/any.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class UILabel;
class UISprite;
class UITable;

/// A two-state control of a group: making one active makes the others inactive. The group is
/// found afresh each time: the enabled UIRadioButtons of active objects under the same parent.
///
/// Its state shows as its target's sprite name (or, with `UseSingleActiveSprite`, as the target
/// shown or hidden), its label's colour and size, its highlight's alpha, its target's scale and
/// `AttachShow`. Becoming active sends `user_data` as `user_data_send_name` to each receiver.
///
/// It answers the input camera's "OnClick" (while inactive), "OnChooseButton" (become active) and
/// "OnReset" (the start state).
class UIRadioButton : public OrvanEngine::ScriptComponent {
 public:
  Handle<UISprite> target;    ///< The first sprite below it when it is enabled, if none.
  Handle<UILabel> LblTarget;  ///< The first label below it when it is enabled, if none.
  Handle<UISprite> TopLight;  ///< The last direct child with a sprite named "...light...".
  OrvanEngine::Color ActiveLblColor = {0.227f, 0.172f, 0.02f, 1};
  OrvanEngine::Color UnactiveLblColor = {0.733f, 0.757f, 0.749f, 1};
  int ActiveTopLightAlpha = 223;  ///< Of 255.
  int UnActiveTopLightAlpha = 70;
  bool UseSingleActiveSprite = false;
  bool UseColorInSingleSprite = false;
  std::string ActiveSprite;
  std::string UnactiveSprite;
  /// Used only when all four are above 0.
  float ActiveScaleX = 0;
  float ActiveScaleY = 0;
  float UnactiveScaleX = 0;
  float UnactiveScaleY = 0;
  /// Used only when both are above 0.
  int ActiveFontSize = 0;
  int UnActiveFontSize = 0;
  bool option = true;  ///< A member of a group.
  bool Startstate = false;
  bool bActice = false;
  Any user_data;
  std::vector<Handle<OrvanEngine::GameObject>> user_data_recvs;
  std::string user_data_send_name = "OnChoosedButton";
  bool userDataIsGo = false;  ///< Sends its own object as `user_data`.
  bool Auto = true;           ///< Takes `Startstate` when it starts.
  bool ClickForbidOnDataEmpty = false;
  Handle<OrvanEngine::GameObject> AttachShow;  ///< Active exactly while it is.
  bool IsFixSpace = false;  ///< Becoming active has the parent's table lay out again.

  void set_check(bool state) { Set(state); }
  void Set(bool state);
  /// Shows the state without sending, grouping, scaling or resizing.
  void SetBackSelect(bool state);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  SK_HANDLER void OnClick();
  SK_HANDLER void OnChooseButton() { Set(true); }
  SK_HANDLER void OnReset() { Set(Startstate); }

  void ShowState(bool state);
  void ShowLabelAndLight();
  void UnsetOthers();

  Handle<UITable> mTable;
};

}  // namespace client
