/*
 * Draws a chart segment's name in immediate-mode windows. OnPress only sets a flag, and OnGUI
 * reads it along with `WindowShow` on each call, so a window lasts as long as its flag is set.
 */
#include "battle/hud/dps_line_behaviour.h"

#include "platform/engine/gui/gui.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/transform.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr int kWindowId = 0;
constexpr char kTipTitle[] = "当前值";
constexpr float kTipWidth = 400;
constexpr float kTipHeight = 100;
constexpr char kFixedTitle[] = "DpsLine";
constexpr Rect kFixedWindow(30, 30, 200, 100);
constexpr GUI::Style kNameStyle{.fontSize = 30, .textColor = {1, 0, 0, 1}};
constexpr Rect kNamePlace(10, 24, 380, 70);  // Under the title bar; the window clips nothing.

}  // namespace

int DpsLineBehaviour::GetCurTimes(int instanceID) const {
  // The lower bound needs its own check because integer division rounds towards zero: -5 / 80 is 0
  // and would pass for round 1.
  if (instanceID < 0 || instanceID >= kIdsARound * kRounds) return 0;
  return instanceID / kIdsARound + 1;
}

void DpsLineBehaviour::OnGUI() {
  const auto show_name = [this](int id) { ShowName(id); };
  if (isShowTip) {
    const Vector3 pointer = Input::get_mousePosition();
    // The pointer's y counts from the bottom of the screen and the window's from the top. On a
    // screen 1080 high, a pointer at y 300 puts the window at 780.
    const Rect at(pointer.x, static_cast<float>(Screen::get_height()) - pointer.y, kTipWidth,
                  kTipHeight);
    GUI::Window(kWindowId, at, show_name, kTipTitle);
  }
  if (WindowShow) GUI::Window(kWindowId, kFixedWindow, show_name, kFixedTitle);
}

void DpsLineBehaviour::ShowName(int) const {
  if (target) GUI::Label(kNamePlace, target->get_name(), kNameStyle);
}

}  // namespace client
