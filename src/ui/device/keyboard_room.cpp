/*
 * Keeps a collider matched to a clipping area: a new height goes into the clip range first, then
 * into the box.
 */
#include "ui/device/keyboard_room.h"

#include "platform/engine/physics/collider.h"
#include "ui/panels/ui_panel.h"

using namespace OrvanEngine;

namespace client {

float MoveUpWhenKeyboardAppear::GetClipHeight() const {
  return clipPanel ? clipPanel->get_clipRange().w : 0;
}

void MoveUpWhenKeyboardAppear::SetClipHeight(float height) {
  if (!clipPanel || clipPanel->get_clipping() != UIDrawCall::Clipping::SoftClip) return;
  Vector4 range = clipPanel->get_clipRange();
  range.w = height;
  clipPanel->set_clipRange(range);
  if (!boxCol) return;
  // The box takes over the range's y and width: a z of 400 and a height of 300 give 400 by 300 by
  // 1.
  boxCol->set_center({0, range.y, 0});
  boxCol->set_size({range.z, height, 1});
}

}  // namespace client
