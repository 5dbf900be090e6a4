/*
 * Draws a small test panel while the application plays: the tester edits a string, and the button
 * spells it on the label. The mapping text is parsed anew at each press, and nothing of it is kept
 * in between.
 */
#include "battle/developer/ui_label_art_test.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/scene/application.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kCentred = 0;
constexpr float kNoSpacing = 0;

// The bytes of the first UTF-8 character; a broken lead byte counts as one.
std::string_view FirstCharacter(std::string_view piece) {
  const auto lead = static_cast<unsigned char>(piece.front());
  // The piece must not be empty, since its front byte is read; ReadSpriteNames drops empty ones
  // first. For "中" the lead byte is 0xE4, so three bytes are taken.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return piece.substr(0, std::min(length, piece.size()));
}

}  // namespace

UILabelArt::SpriteNames UILabelArtTest::ReadSpriteNames(std::string_view mapping) {
  // The pieces are views into this string, so it has to outlive them; only the map holds copies.
  const std::string parted = base::ReplaceAll(mapping, "\r\n", "|");
  std::vector<std::string_view> pieces;
  for (const std::string_view line : base::Split(parted, '|')) {
    if (!line.empty()) pieces.push_back(line);
  }
  UILabelArt::SpriteNames names;
  // A last piece without a partner is left out, and a repeated character takes the later name.
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
    names[std::string(FirstCharacter(pieces[i]))] = std::string(pieces[i + 1]);
  }
  return names;
}

void UILabelArtTest::SetText() {
  if (!labelArt || !mapText) return;
  labelArt->SetText(ReadSpriteNames(mapText->get_text()), text, kCentred, kNoSpacing);
}

void UILabelArtTest::OnGUI() {
  if (!Application::get_isPlaying()) return;
  GUI::Label(
      Rect(10, 10, 400, 20),
      "当前映射文本:" + (mapText ? mapText->get_name() : std::string("<color=red>无</color>")));
  GUI::Button(Rect(10, 40, 120, 30), "选中映射文本");  // Would point at the asset in an editor.
  if (!mapText) return;
  text = GUI::TextArea(Rect(10, 80, 300, 30), text);
  if (GUI::Button(Rect(10, 120, 100, 30), "设置文字")) SetText();
}

}  // namespace client
