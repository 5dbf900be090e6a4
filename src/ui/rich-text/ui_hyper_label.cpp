/*
 * Turns marked-up text into runs, measures and wraps them, and shows each run in a pooled widget.
 * SetText drives the whole path: it recycles the old widgets, decodes into HyperStrs, measures,
 * places the widgets and applies the pivot. The steps share HyperStrs, and since decoding only
 * appends to it, callers clear it first. Showing a run that can be clicked also records its object
 * and run, which the click handler searches later.
 */
#include "ui/rich-text/ui_hyper_label.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "base/text.h"
#include "platform/engine/physics/collider.h"
#include "resources/log/qv_debug.h"
#include "script-host/behaviours/lua_behaviour.h"
#include "ui/controls/ui_button_message.h"
#include "ui/custom/ui_voice_chat.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/text/ui_label.h"
#include "ui/text/vexa_text.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr std::string_view kNewline = "\n";
// Must equal the name of the OnHyperTextClick handler, because the button gets it as a string.
constexpr std::string_view kClickMessage = "OnHyperTextClick";

bool IsNewline(const UIHyperLabel::HyperString& run) {
  return run.type == UIHyperLabel::HyperType::PureString && run.content == kNewline;
}

// The whole string has to be a number: "40" gives 40, while "40px", " 40", "+40", an empty string
// and a value too large for an int all throw.
int WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("Input string was not in a correct format: " + text);
  }
  return value;
}

/// The length of the colour symbol at the index, or 0: "[-]", or a "[" whose eighth character
/// is "]".
std::size_t SymbolAt(std::u32string_view text, std::size_t at) {
  if (text[at] != U'[') return 0;
  if (text.substr(at, 3) == U"[-]") return 3;
  // A colour such as "[ff0000]" puts its "]" at index 7. The length test comes first to keep that
  // index in range, and the six characters between are not checked.
  return at + 8 <= text.size() && text[at + 7] == U']' ? 8 : 0;
}

/// The characters up to and including the first that is not part of a symbol.
std::size_t FirstPrintable(std::u32string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t symbol = SymbolAt(text, at);
    // For "[ff0000]Gold" the symbol takes 8 characters and the G makes the result 9. A text of
    // symbols alone gives its full length.
    if (symbol == 0) return at + 1;
    at += symbol;
  }
  return at;
}

}  // namespace

void UIHyperLabel::Awake() {
  // Looked up once, so the controller and the function name must be set before this runs.
  click_func_ref = LuaRef::Global(Contoller->ScriptName).Get(ClickLuaFuncName);
}

void UIHyperLabel::SetText(const std::string& txt) {
  RecycleWidgets();
  sourceTxt = txt;
  HyperStrs.clear();
  // Widgets are reused, so an old entry for the same object would be found first and answer a
  // click with the old parameter.
  mClickableDic.clear();
  DecodeText(txt);
  if (LenLimit > 0) {
    CalcuTextsLengthAndLine();
  } else {
    for (HyperString& run : HyperStrs) GetHyperStrLength(run);
  }
  DisplayText();
  SetPivot();
}

int UIHyperLabel::CalMaxLineNum(const std::string& txt) {
  if (LenLimit <= 0) return 1;
  if (MaxLine >= 0) return MaxLine + 1;
  HyperStrs.clear();
  DecodeText(txt);
  CalcuTextsLengthAndLine();
  return MaxLine + 1;
}

int UIHyperLabel::CalMaxLineNumWithLen(const std::string& txt, float lenLim) {
  if (lenLim <= 0) return 1;
  // The layout reads its limit from the field, so the trial limit is swapped in and the real one
  // put back after it.
  const float kept = std::exchange(LenLimit, lenLim);
  HyperStrs.clear();
  DecodeText(txt);
  CalcuTextsLengthAndLine();
  LenLimit = kept;
  HyperStrs.clear();
  return MaxLine + 1;
}

void UIHyperLabel::SetColor(Color color) {
  for (const Handle<Component>& part : mUsingWidgetPool) {
    if (const Handle<UILabel> label = Cast<UILabel>(part)) label->set_color(color);
  }
}

// Text gathers in `plain` until a line break or a brace ends it. "Gold {1icon_gold,40} x3" becomes
// the text "Gold ", a sprite icon_gold with the parameter "40", and the text " x3".
void UIHyperLabel::DecodeText(const std::string& txt) {
  std::string plain;
  const auto end_plain = [&] {
    if (!plain.empty()) HyperStrs.emplace_back(HyperType::PureString, std::move(plain));
    // A moved-from string has no specified value, so it is emptied before more text is added.
    plain.clear();
  };
  for (std::size_t at = 0; at < txt.size(); ++at) {
    const char c = txt[at];
    if (c == '\n') {
      end_plain();
      HyperStrs.emplace_back(HyperType::PureString, std::string(kNewline));
    } else if (static_cast<unsigned char>(c) < ' ') {
      // Other control characters are dropped. The cast keeps the bytes of non-ASCII UTF-8
      // characters, which would be negative where char is signed.
      continue;
    } else if (c == '{') {
      end_plain();
      if (at + 1 >= txt.size()) return;
      const char kind = txt[at + 1];
      // Any digit passes. Runs of a kind above Voice get no width and no widget.
      if (kind < '0' || kind > '9') {
        throw std::invalid_argument("Input string was not in a correct format: " + txt);
      }
      const std::size_t close = txt.find('}', at + 2);
      // Without a closing brace the rest of the text is dropped; the runs before it stay.
      if (close == std::string::npos) return;
      const std::string_view inside = std::string_view(txt).substr(at + 2, close - at - 2);
      // Only the first comma separates, so the parameter itself may contain commas.
      const std::size_t comma = inside.find(',');
      HyperString& run = HyperStrs.emplace_back(static_cast<HyperType>(kind - '0'),
                                                std::string(inside.substr(0, comma)));
      if (comma != std::string_view::npos) run.inputInfo = inside.substr(comma + 1);
      at = close;
    } else {
      plain += c;
    }
  }
  end_plain();
}

float UIHyperLabel::GetHyperStrLength(HyperString& run) {
  switch (run.type) {
    case HyperType::PureString:
    case HyperType::Clickable:
      // The spacing is part of the stored length, so placing the next run needs no extra step.
      run.length = VEXAText::CalculatePrintedSize(run.content, *LblPrefab).x + ElementSpace;
      break;
    case HyperType::Sprite:
      run.length = static_cast<float>(run.inputInfo.empty() ? SprPrefab->get_width()
                                                            : WholeNumber(run.inputInfo));
      break;
    case HyperType::Voice:
      if (!VoiPrefab) QVDebug::LogError(get_gameObject()->get_name());
      run.length = static_cast<float>(VoiPrefab->BackgroundSprite->get_width());
      break;
    default:
      return 0;
  }
  return run.length;
}

Vector2 UIHyperLabel::GetHyperAllStrLength() {
  float sum = 0;
  for (const HyperString& run : HyperStrs) sum += run.length;
  // The sum runs across all lines: lengths of 150 and 80 under a limit of 200 give 200.
  if (LenLimit > 0) sum = std::min(sum, LenLimit);
  const float height = HyperStrs.empty()
                           ? 0
                           : VEXAText::CalculatePrintedSize(HyperStrs.back().content, *LblPrefab).y;
  return {sum, height};
}

void UIHyperLabel::CalcuTextsLengthAndLine() {
  int line = 0;
  float room = LenLimit - FirstLineOffset;
  for (std::size_t i = 0; i < HyperStrs.size(); ++i) {
    if (LineLimit > 0 && line >= LineLimit) {
      HyperStrs.resize(i);
      break;
    }
    HyperString& run = HyperStrs[i];
    if (IsNewline(run)) {
      ++line;
      room = LenLimit;
      continue;
    }
    const float width = GetHyperStrLength(run);
    // The trailing space of a text may hang over the edge: with a spacing of 5, a text 105 wide
    // still fits a room of 100.
    if (width <= room || width - ElementSpace <= room) {
      run.line = line;
      room -= width;
    } else if (run.type != HyperType::PureString) {
      // Only plain text can be cut. Other runs move whole to the next line, even when wider than
      // the limit, which leaves a negative room.
      run.line = ++line;
      room = LenLimit - width;
    } else {
      // The exact comparison works because a new line copies LenLimit into `room`, so the two stay
      // equal until something takes width.
      std::optional<HyperString> rest = Split(run, room, room == LenLimit);
      // Set before the insert below, which may move the vector's storage and leave `run` dangling.
      run.line = line;
      if (rest) {
        HyperStrs.insert(HyperStrs.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(*rest));
      }
      ++line;
      room = LenLimit;
    }
  }
  MaxLine = line;
}

std::optional<UIHyperLabel::HyperString> UIHyperLabel::Split(HyperString& run, float room,
                                                             bool fresh_line) {
  // Cutting by code point keeps a multi-byte character whole.
  const std::u32string characters = base::ToUtf32(run.content);
  std::size_t head = VEXAText::GetCharIndexFitLength(run.content, room, *LblPrefab);
  // Leading symbols do not count as progress, because RepairStringColor puts open ones back in
  // front of the rest. The head must hold a printable character too, or the same text would be
  // split without end.
  if (fresh_line) head = std::max(head, FirstPrintable(characters));
  if (head >= characters.size()) return std::nullopt;
  std::string rest = base::ToUtf8(std::u32string_view(characters).substr(head));
  run.content = base::ToUtf8(std::u32string_view(characters).substr(0, head));
  RepairStringColor(run.content, rest);
  // The stored length was that of the uncut text.
  GetHyperStrLength(run);
  return HyperString(HyperType::PureString, std::move(rest));
}

// Keeps a stack of open colours. For "[ff0000]a[00ff00]b[-]c" the "[-]" closes the second, so only
// "[ff0000]" goes in front of `rest`. `text` itself is not changed.
void UIHyperLabel::RepairStringColor(std::string& text, std::string& rest) {
  const std::u32string characters = base::ToUtf32(text);
  std::vector<std::u32string_view> open;
  for (std::size_t at = 0; at < characters.size(); ++at) {
    const std::size_t symbol = SymbolAt(characters, at);
    if (symbol == 3) {
      if (!open.empty()) open.pop_back();
    } else if (symbol == 8) {
      open.push_back(std::u32string_view(characters).substr(at, symbol));
    }
    // The loop's own increment takes the last character of the symbol.
    if (symbol != 0) at += symbol - 1;
  }
  std::string carried;
  // Outermost first, so that a "[-]" in the rest closes the same colour as before the cut.
  for (const std::u32string_view symbol : open) carried += base::ToUtf8(symbol);
  rest.insert(0, carried);
}

void UIHyperLabel::DisplayText() {
  if (HyperStrs.empty()) return;
  float x = HyperStrs.front().line == 0 ? FirstLineOffset : 0;
  int line = HyperStrs.front().line;
  for (HyperString& run : HyperStrs) {
    // A line break run keeps its default line number, so it has to reset x by itself.
    if (run.line != line || IsNewline(run)) x = 0;
    line = run.line;
    const float y =
        AlignWay == AlignType::Top
            ? -HeightSpace * static_cast<float>(run.line)
            : HeightSpace * (static_cast<float>(MaxLine) - static_cast<float>(run.line));
    if (run.type > HyperType::Voice) continue;
    Show(run, {x, y});
    x += run.length;
  }
}

void UIHyperLabel::Show(HyperString& run, Vector2 at) {
  Handle<Component> widget;
  switch (run.type) {
    case HyperType::PureString:
    case HyperType::Clickable: {
      const Handle<UILabel> label = GetLabel();
      label->set_text(run.content);
      widget = label;
      break;
    }
    case HyperType::Sprite: {
      const Handle<UISprite> sprite = GetSprite();
      sprite->set_spriteName(run.content);
      if (run.inputInfo.empty()) {
        // A pooled sprite may still have the size of an earlier run.
        sprite->SetDimesions(SprPrefab->get_width(), SprPrefab->get_height());
      } else {
        sprite->SetDimesions(static_cast<int>(run.length), sprite->get_height());
      }
      widget = sprite;
      break;
    }
    default: {
      const Handle<UIVoiceChat> voice = GetVoiceChat();
      voice->TimeLabel->set_text(run.content);
      widget = voice;
      break;
    }
  }
  Transform& transform = widget->get_gameObject()->transform();
  transform.set_localPosition({at.x, at.y, transform.get_localPosition().z});
  if (run.type == HyperType::Clickable || run.type == HyperType::Voice) {
    SetClickWidget(widget, run.length);
    // SetClickWidget has just appended an entry with an empty run; this fills it in.
    mClickableDic.back().second = run;
  }
}

void UIHyperLabel::SetPivot() {
  if (PivotType != PivotTypeEnum::Right) return;
  // Starts from BeginPos and not from the current position, so repeated calls do not drift: 300
  // with a width of 120 gives 180.
  get_transform()->set_localPosition(
      {BeginPos.x - GetHyperAllStrLength().x, BeginPos.y, BeginPos.z});
}

Handle<UILabel> UIHyperLabel::GetLabel() { return GetWidget(mLabelPool, LblPrefab); }
Handle<UISprite> UIHyperLabel::GetSprite() { return GetWidget(mSpritePool, SprPrefab); }
Handle<UIVoiceChat> UIHyperLabel::GetVoiceChat() { return GetWidget(mVoicePool, VoiPrefab); }

void UIHyperLabel::RecycleWidgets() {
  for (const Handle<Component>& part : mUsingWidgetPool) {
    if (!part) continue;
    // The list in use holds base handles, so the cast decides which pool takes the widget back.
    if (const Handle<UILabel> label = Cast<UILabel>(part)) {
      mLabelPool.push_back(label);
    } else if (const Handle<UISprite> sprite = Cast<UISprite>(part)) {
      mSpritePool.push_back(sprite);
    } else if (const Handle<UIVoiceChat> voice = Cast<UIVoiceChat>(part)) {
      mVoicePool.push_back(voice);
    }
    part->get_gameObject()->SetActive(false);
  }
  mUsingWidgetPool.clear();
}

void UIHyperLabel::SetClickWidget(Handle<Component> widget, float length) {
  const Handle<GameObject> object = widget->get_gameObject();
  // A pooled widget may already have its collider and button from an earlier text.
  const Handle<BoxCollider> box = object->GetOrAddComponent<BoxCollider>();
  box->set_enabled(true);
  box->set_size({length, HeightSpace, box->get_size().z});
  // The box reaches from the widget's origin to the right: a length of 80 puts the centre at 40.
  box->set_center({length / 2, 0, 0});
  const Handle<UIButtonMessage> button = object->GetOrAddComponent<UIButtonMessage>();
  button->target = get_gameObject();
  button->functionName = kClickMessage;
  mClickableDic.emplace_back(object, HyperString());
}

void UIHyperLabel::OnHyperTextClick(Handle<GameObject> clicked) {
  for (const auto& [object, run] : mClickableDic) {
    if (object != clicked) continue;
    // The parameter is empty for a run without a comma. A click on an object that is not listed
    // does nothing.
    click_func_ref.Call(Contoller->Object_ref(), run.inputInfo);
    return;
  }
}

}  // namespace client
