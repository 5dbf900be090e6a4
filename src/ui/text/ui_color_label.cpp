/*
 * Stores the gradient's middle colour and chooses the offsets at which copies of the text are
 * drawn for its effect.
 */
#include "ui/text/ui_color_label.h"

#include <algorithm>

namespace client {

using namespace OrvanEngine;

namespace {

constexpr Vector2 kShadow[] = {{1, -1}};
constexpr Vector2 kOutline[] = {{1, -1}, {-1, 1}, {1, 1}, {-1, -1}};

}  // namespace

void UIColorLabel::set_MiddleColor(Color color) {
  mMiddleColor = color;
  MarkAsChanged();
}

std::span<const Vector2> UIColorLabel::EffectCopies(float& step) {
  // One font pixel in ems: 0.05 at size 20.
  step = 1.0f / static_cast<float>(std::max(get_FontSize(), 1));
  switch (get_effectStyle()) {
    case Effect::None:
      return {};
    case Effect::Outline:
      return kOutline;
    default:
      return kShadow;
  }
}

}  // namespace client
