#pragma once

#include "ui/text/ui_label.h"

namespace client {

/// A label whose vertical gradient passes through a middle colour: each glyph is printed as two
/// quads that meet at its middle. A shadow or an outline is one font pixel thick, whatever
/// `outLineValue` says, and the doubled shadows and the eight-way outline draw as a plain shadow.
class UIColorLabel : public UILabel {
 public:
  OrvanEngine::Color get_MiddleColor() const { return mMiddleColor; }
  void set_MiddleColor(OrvanEngine::Color color);

 protected:
  std::optional<OrvanEngine::Color> PrintedMiddleColor() const override { return mMiddleColor; }
  std::span<const OrvanEngine::Vector2> EffectCopies(float& step) override;

 private:
  SK_AUTHORED OrvanEngine::Color mMiddleColor = OrvanEngine::Color::get_white();
};

}  // namespace client
