// Chat lines are rich text that other players wrote. The first bytes choose the label's settings,
// and the rest is its text, which is set twice, so that the second reuses the widgets of the
// first, and is measured as scripts measure it. A text is refused only as a script error; else
// the runs must lie in order on their lines, each shown by one widget at a finite place.

#include <cmath>
#include <stdexcept>

#include "platform/engine/scene/frame_loop.h"
#include "support/fuzz/fuzz.h"
#include "support/ui/block_font.h"
#include "ui/custom/ui_voice_chat.h"
#include "ui/rich-text/ui_hyper_label.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/text/ui_label.h"

namespace {

using namespace client;
using namespace OrvanEngine;
using Type = UIHyperLabel::HyperType;

constexpr std::size_t kSettings = 5;
constexpr std::size_t kMaxText = 300;

[[noreturn]] void Fault(const char* what) { throw std::logic_error(what); }

template <class T, std::size_t kCount>
T Pick(const T (&choices)[kCount], std::uint8_t choice) {
  return choices[choice % kCount];
}

Handle<GameObject> Child(Handle<GameObject> parent, const char* name) {
  const Handle<GameObject> child = GameObject::New(name);
  child->transform().SetParent(parent->get_transform());
  return child;
}

/// The templates as a chat line's object has them: letters 10 wide, an icon 30 and a voice
/// message 50. The label is asleep, so it looks up no click function.
Handle<UIHyperLabel> NewLabel(base::ByteView settings) {
  const Handle<GameObject> parts = GameObject::New("Parts");
  parts->SetActive(false);
  const Handle<UILabel> text = Child(parts, "Text")->AddComponent<UILabel>();
  text->set_FontSize(20);
  text->set_pivot(UIWidget::Pivot::TopLeft);
  const Handle<UISprite> icon = Child(parts, "Icon")->AddComponent<UISprite>();
  icon->set_width(30);
  icon->set_height(20);
  const Handle<GameObject> voice = Child(parts, "Voice");
  const Handle<UIVoiceChat> chat = voice->AddComponent<UIVoiceChat>();
  chat->BackgroundSprite = Child(voice, "Bg")->AddComponent<UISprite>();
  chat->BackgroundSprite->set_width(50);
  chat->TimeLabel = Child(voice, "Time")->AddComponent<UILabel>();

  const Handle<UIHyperLabel> label = Child(parts, "Line")->AddComponent<UIHyperLabel>();
  label->LblPrefab = text;
  label->SprPrefab = icon;
  label->VoiPrefab = chat;
  constexpr float kLengths[] = {0, -5, 1, 9, 50, 100, 333.3f, 1e9f};
  constexpr float kOffsets[] = {0, 20, -30, 200};
  constexpr float kSpaces[] = {0, 2.5f, -3, 40};
  constexpr int kLineLimits[] = {0, 1, 3, -1};
  constexpr float kHeights[] = {24, 0, -10};
  label->LenLimit = Pick(kLengths, settings[0]);
  label->FirstLineOffset = Pick(kOffsets, settings[1]);
  label->ElementSpace = Pick(kSpaces, settings[2]);
  label->LineLimit = Pick(kLineLimits, settings[3]);
  label->HeightSpace = Pick(kHeights, settings[4]);
  label->AlignWay =
      settings[4] & 0x80 ? UIHyperLabel::AlignType::Bottom : UIHyperLabel::AlignType::Top;
  label->PivotType =
      settings[4] & 0x40 ? UIHyperLabel::PivotTypeEnum::Right : UIHyperLabel::PivotTypeEnum::Left;
  return label;
}

/// False when the text was refused.
bool Show(UIHyperLabel& label, const std::string& text) {
  try {
    label.SetText(text);
  } catch (const std::invalid_argument&) {
    return false;
  }
  std::size_t shown = 0;
  int line = 0;
  for (const UIHyperLabel::HyperString& run : label.HyperStrs) {
    shown += run.type <= Type::Voice;
    // Without a limit no run has a line, and a line break never has one.
    if (label.LenLimit <= 0 || run.content == "\n") continue;
    if (run.line < line || run.line > label.MaxLine) Fault("A run is out of its line's order");
    if (label.LineLimit > 0 && run.line > label.LineLimit) Fault("A run is past the last line");
    line = run.line;
  }
  if (label.mUsingWidgetPool.size() != shown) Fault("The runs and their widgets do not match");
  for (const Handle<Component>& widget : label.mUsingWidgetPool) {
    const Vector3 at = widget->get_transform()->get_localPosition();
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) Fault("A run is shown at no place");
  }
  return true;
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  std::vector<base::Bytes> seeds;
  for (const auto& [settings, text] : std::initializer_list<std::pair<base::Bytes, const char*>>{
           {{0, 0, 0, 0, 0}, "Hello {2world,7}! {1gold,40}{1gold}{30:12}"},
           {{5, 1, 0, 0, 0x80}, "ab{1gold}[ff0000]cdefghijk[-]l\nend"},
           {{3, 0, 1, 2, 0x40}, "[ff0000][00ff00]\xE6\x88\x98\xE6\x96\x97[-]{4t}{9x,y}{1a,-7}\n\n"},
           {{2, 3, 3, 1, 1}, "abcdefghijklmnopqrstuvwxyz {2a b c d e f,}{3}{0{,}} {"}}) {
    base::Bytes& seed = seeds.emplace_back(settings);
    for (const char byte : std::string_view(text)) seed.push_back(static_cast<std::uint8_t>(byte));
  }
  return seeds;
}

void fuzz::Run(base::ByteView input) {
  static const Ref<Font> font = [] {
    Ref<Font> block = test::MakeBlockFont();
    UIFont::CreateInstance()->set_TrueTypeFont(block);
    return block;
  }();
  if (input.size() < kSettings) return;
  const std::string text(input.begin() + kSettings,
                         input.begin() + std::min(input.size(), kSettings + kMaxText));

  UIHyperLabel& label = *NewLabel(input.first(kSettings));
  if (Show(label, text)) {
    label.CalMaxLineNum(text);
    label.GetHyperAllStrLength();
    label.SetColor(Color::get_red());
    if (!Show(label, text)) Fault("A text was refused the second time only");
  }
  try {
    label.CalMaxLineNumWithLen(text + text, 70);
  } catch (const std::invalid_argument&) {
  }
  FrameLoop::Shutdown();
}
