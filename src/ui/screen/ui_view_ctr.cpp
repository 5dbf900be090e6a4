/*
 * Turns the screen to landscape after a delay, in a coroutine, and separately runs a timed check
 * that begins when the game resumes in portrait.
 */
#include "ui/screen/ui_view_ctr.h"

#include "platform/engine/render/screen.h"
#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

namespace {

Routine TurnToLandscape() {
  co_await WaitForSeconds{1};
  Screen::set_orientation(ScreenOrientation::LandscapeLeft);
  // The permitted directions are set before automatic rotation is switched on, so it starts with
  // portrait already excluded.
  Screen::autorotateToLandscapeLeft = Screen::autorotateToLandscapeRight = true;
  Screen::autorotateToPortrait = Screen::autorotateToPortraitUpsideDown = false;
  Screen::set_orientation(ScreenOrientation::AutoRotation);
}

bool IsPortrait(ScreenOrientation orientation) {
  return orientation == ScreenOrientation::Portrait ||
         orientation == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

void UIViewCtr::Awake() {
  if (!self_) self_ = this;
}

void UIViewCtr::WaitToSetAutoRotation() { StartCoroutine(TurnToLandscape()); }

void UIViewCtr::OnApplicationPause(bool paused) {
  if (paused) {
    StopAllCoroutines();
  } else if (IsPortrait(Screen::get_orientation())) {
    // Each resume in portrait restarts the count; one in landscape leaves a running check as it
    // is.
    mIsCheck = true;
    checkedTime = 0;
  }
}

void UIViewCtr::Update() {
  if (!mIsCheck) return;
  checkedTime += Time::get_deltaTime();
  mIsCheck = checkedTime < MaxCheckTime;
}

}  // namespace client
