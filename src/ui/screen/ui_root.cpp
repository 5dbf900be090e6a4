/*
 * Fits the interface to the screen by giving its top object one even scale, worked out in Awake
 * and again in every Update, so that a resize is followed within a frame.
 */
#include "ui/screen/ui_root.h"

#include <algorithm>

#include "platform/engine/render/screen.h"
#include "ui/input/ui_camera.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kDesignHeight = 1280;
constexpr float kDesignAspect = 9.0f / 16;

}  // namespace

void UIRoot::SetCameraManual() { mCamera = UICamera::get_mainCamera(); }

void UIRoot::Awake() {
  mSelf = this;
  SetNewSize(GetRightSize());
}

void UIRoot::Update() {
  SetNewSize(GetRightSize());
  m_bUpdate = true;
}

float UIRoot::GetRightSize() {
  ManualHeight = kDesignHeight;
  const float aspect = static_cast<float>(Screen::get_width()) / Screen::get_height();
  // The lower bound of 1 keeps a zero width from dividing. On a screen narrower than 9:16 the
  // scale shrinks in proportion: 1080 x 2400 has aspect 0.45 and gets 0.8 of it.
  const float scale = param / std::max(ManualWidth, 1);
  return aspect < kDesignAspect ? scale * aspect / kDesignAspect : scale;
}

// Writing the scale has every widget measure its place again, so an equal one is not written.
void UIRoot::SetNewSize(float scale) {
  size = scale;
  const auto [x, y, z] = get_transform()->get_localScale();
  const auto is_right = [scale](float value) { return Mathf::Approximately(value, scale); };
  if (is_right(x) && is_right(y) && is_right(z)) return;
  get_transform()->set_localScale({scale, scale, scale});
}

bool UIRoot::IsScreenWiderThanDesign() const {
  // Cross-multiplied in 64 bits, which avoids rounding: 1080 x 1920 gives equal products, so it is
  // not wider.
  return std::int64_t{ManualWidth} * Screen::get_height() <
         std::int64_t{ManualHeight} * Screen::get_width();
}

}  // namespace client
