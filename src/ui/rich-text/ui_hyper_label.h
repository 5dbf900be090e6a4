#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"
#include "script-host/vm/lua_ref.h"
#include "ui/common/vexa_tools.h"

namespace client {

class LuaBehaviour;
class UILabel;
class UISprite;
class UIVoiceChat;

/// Lays out a line or a block of text, sprites, clickable text and voice messages, from a text in
/// which a brace marks each run that is not plain text:
///
///   "Gold {1icon_gold,40} x3, {2Join us,team:17}"
///
/// Inside the braces the first character is the kind (see HyperType), then comes the content and,
/// after a comma, a hidden parameter: a sprite's width, or what a click passes to the script. The
/// runs flow left to right from `FirstLineOffset`, wrap at `LenLimit` (with none, nothing wraps
/// and every run stays on line 1) and stack downwards in lines `HeightSpace` apart.
///
/// Each run shows in a widget of its own, cloned from the template of its kind and kept in a pool
/// for the next text. A click on a clickable run or a voice message calls the controller's script
/// function `ClickLuaFuncName` with its table and the run's parameter.
class UIHyperLabel : public OrvanEngine::ScriptComponent {
 public:
  enum class HyperType { PureString, Sprite, Clickable, Voice, Texture };
  enum class PivotTypeEnum { Left, Right };
  enum class AlignType { Top, Bottom };

  /// One run of the text.
  struct SK_VALUE HyperString {
    std::string content;    ///< The text, the sprite's name, or the voice message's label.
    int line = 1;           ///< From 0, once laid out.
    float length = 0;       ///< The width it takes.
    std::string inputInfo;  ///< The click's parameter, or a sprite's width.
    HyperType type = HyperType::PureString;

    HyperString() = default;
    explicit HyperString(HyperType type) : type(type) {}
    HyperString(HyperType type, std::string content) : content(std::move(content)), type(type) {}
    HyperString(HyperType type, std::string content, int line)
        : content(std::move(content)), line(line), type(type) {}
  };

  SK_TRANSIENT std::string sourceTxt;
  SK_TRANSIENT std::vector<HyperString> HyperStrs;
  PivotTypeEnum PivotType = PivotTypeEnum::Left;
  Handle<LuaBehaviour> Contoller;  ///< Whose class holds the click function. Required.
  std::string ClickLuaFuncName = "OnHyperStringClick";
  Handle<UILabel> LblPrefab;  ///< Also what text is measured with.
  Handle<UISprite> SprPrefab;
  Handle<UIVoiceChat> VoiPrefab;
  AlignType AlignWay = AlignType::Top;
  float FirstLineOffset = 0;
  float LenLimit = 0;             ///< 0 or less: no wrapping.
  float HeightSpace = 24;         ///< Between lines; also the height of what can be clicked.
  float ElementSpace = 0;         ///< After each text run.
  int LineLimit = 0;              ///< Lines kept; 0 or less for any number.
  SK_TRANSIENT int MaxLine = -1;  ///< The last line of the last layout.
  OrvanEngine::Vector3 BeginPos;  ///< Where the right pivot puts the block's right end.

  /// Shows the text. A "{" that is followed by no digit, or a sprite width that is no whole
  /// number, is a script error; the label then shows nothing.
  void SetText(const std::string& txt);
  /// The lines that the text takes: 1 without a limit, or what the last layout came to.
  int CalMaxLineNum(const std::string& txt);
  /// The lines that the text would take with that length limit; 1 for a limit of 0 or less.
  int CalMaxLineNumWithLen(const std::string& txt, float lenLim);
  void SetColor(OrvanEngine::Color color);
  /// The width that the run takes, which it also stores.
  float GetHyperStrLength(HyperString& run);
  /// The width of all runs, at most `LenLimit`, and the height of the last.
  OrvanEngine::Vector2 GetHyperAllStrLength();
  /// Carries the colour symbols that `text` leaves open over to the front of `rest`.
  static void RepairStringColor(std::string& text, std::string& rest);
  Handle<UILabel> GetLabel();
  Handle<UISprite> GetSprite();
  Handle<UIVoiceChat> GetVoiceChat();
  /// Makes a run's widget clickable over `length` and a line's height.
  void SetClickWidget(Handle<OrvanEngine::Component> widget, float length);
  void DecodeText(const std::string& txt);
  void CalcuTextsLengthAndLine();
  void DisplayText();
  void SetPivot();
  void RecycleWidgets();

  SK_HOST_SECTION;
  /// A part of kind T: the last one in the pool, woken, or else a new copy of the template. It is
  /// counted among the parts in use.
  template <class T>
  Handle<T> GetWidget(std::vector<Handle<T>>& pool, Handle<T> prefab);

  std::vector<Handle<OrvanEngine::Component>> mUsingWidgetPool;
  std::vector<Handle<UILabel>> mLabelPool;
  std::vector<Handle<UISprite>> mSpritePool;
  std::vector<Handle<UIVoiceChat>> mVoicePool;
  /// The clickable widgets' objects and their runs.
  std::vector<std::pair<Handle<OrvanEngine::GameObject>, HyperString>> mClickableDic;

 protected:
  void Awake() override;
  void OnDestroy() override { click_func_ref.Reset(); }

 private:
  SK_HANDLER void OnHyperTextClick(Handle<OrvanEngine::GameObject> clicked);
  void Show(HyperString& run, OrvanEngine::Vector2 at);
  /// Cuts a plain text run so that its head fits the room, and returns the rest, if any. On a
  /// fresh line the head keeps at least a character, so that a long word cannot wrap for ever.
  std::optional<HyperString> Split(HyperString& run, float room, bool fresh_line);

  LuaRef click_func_ref;
};

template <class T>
Handle<T> UIHyperLabel::GetWidget(std::vector<Handle<T>>& pool, Handle<T> prefab) {
  Handle<T> part;
  if (!pool.empty()) {
    part = pool.back();
    pool.pop_back();
    part->get_gameObject()->SetActive(true);
  } else {
    const Handle<OrvanEngine::GameObject> copy = VEXATools::AddChildNotLoseAnything(
        get_gameObject(), prefab->get_gameObject(), prefab->get_gameObject()->get_name());
    copy->SetActive(true);
    part = copy->template GetComponent<T>();
  }
  mUsingWidgetPool.push_back(part);
  return part;
}

}  // namespace client
