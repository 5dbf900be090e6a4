/*
 * Turns one pointer per frame into press, drag and release calls to a script. Update reads the
 * input, lets the interface block presses and moves, and passes the rest on; isPress ties the
 * three steps together. A press that the interface blocks never sets it, so the moves and the
 * release that follow report nothing.
 */
#include "ui/input/scene_button.h"

#include "platform/engine/input/input.h"
#include "platform/engine/physics/physics.h"
#include "ui/input/ui_camera.h"
#include "ui/screen/ui_root.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kNoInputX = 10000;
// Slightly below the marker, so that the test does not depend on an exact float comparison.
constexpr float kLeastNoInputX = 9999;

}  // namespace

void SceneButton::Start() { Input::set_multiTouchEnabled(false); }

void SceneButton::OnApplicationPause(bool paused) {
  if (paused) TouchEnd({});
}

SceneButton::InputPhase SceneButton::GetInputPhase() {
  // Only x is reset. Without input the phase is still that of an earlier frame, so callers must
  // test x first.
  inputPhase.inputPos.x = kNoInputX;
  if (Input::get_touchCount() > 0) {
    const Touch touch = Input::GetTouch(0);
    inputPhase = {touch.phase, touch.position};
  } else if (Input::GetMouseButtonDown(0)) {
    inputPhase = {TouchPhase::Began, Input::get_mousePosition()};
  } else if (Input::GetMouseButtonUp(0)) {
    inputPhase = {TouchPhase::Ended, Input::get_mousePosition()};
  } else if (Input::GetMouseButton(0)) {
    // A held button counts as moving even while the mouse rests, so it drags in every frame.
    inputPhase = {TouchPhase::Moved, Input::get_mousePosition()};
  }
  return inputPhase;
}

void SceneButton::Update() {
  const auto [phase, position] = GetInputPhase();
  if (position.x >= kLeastNoInputX) return;

  // Wherever it ends: a press that is left open would swallow the next one.
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) return TouchEnd(position);
  if (phase == TouchPhase::Began && RayFirst(position)) TouchBegan(position);
  if (phase == TouchPhase::Moved && RayFirst(position)) TouchMove(position);
}

bool SceneButton::RayFirst(Vector3 pos) {
  // Looked up on demand, since the interface's root may not exist yet; until it does, nothing
  // blocks the scene.
  if (!m_uiCamera && UIRoot::mSelf) m_uiCamera = UIRoot::mSelf->mCamera;
  if (!m_uiCamera) return true;

  ray = m_uiCamera->ScreenPointToRay(pos);
  allhit = Physics::RaycastAll(ray);
  for (const RaycastHit& met : allhit) {
    if (met.collider->layer() == UICamera::UILayerNum) return true;
    const std::string& name = met.collider->get_name();
    if (name == "bg" || name == "nGBg") return false;
  }
  return true;
}

void SceneButton::TouchBegan(Vector3 pos) {
  if (isPress) return;
  // All three start equal, so the first drag shows no movement.
  initPos = curPos = deltaPos = cam->ScreenToWorldPoint(pos);
  isPress = true;

  ray = cam->ScreenPointToRay(pos);
  if (Physics::Raycast(ray, hit)) {
    obj = hit.collider->get_gameObject();
    if (obj->CompareTag("SceneBg")) Report("onClickDown");
  }
  // Makes a press report a drag at once, at the same point.
  TouchMove(pos);
}

void SceneButton::TouchMove(Vector3 pos) {
  if (!isPress) return;
  curPos = cam->ScreenToWorldPoint(pos);
  Report("onDrag");
  // Updated after the report, so during "onDrag" it still holds the previous point: from 1 to 1.5,
  // the difference to curPos is 0.5.
  deltaPos = curPos;
}

void SceneButton::TouchEnd(Vector3) {
  // Must precede the reset below, because the report sends curPos, here the point of the last
  // drag.
  if (isPress) Report("onPressUp");
  isPress = false;
  curPos = initPos = deltaPos = {};
}

void SceneButton::Report(const char* event) {
  if (receiverBehaviour) receiverBehaviour->CallFunction(curPos, event + funcPosName);
}

}  // namespace client
