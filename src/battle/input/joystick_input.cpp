/*
 * Feeds the shared command buffer from the on-screen stick and the hub's events. Update polls the
 * stick and ends with the hand-over, while skill casts arrive through a subscription and wait in
 * the buffer until then. The remaining events bypass the buffer and go straight to the script
 * object. SetJoystickCtr has to come first, because Update does nothing without a hub.
 */
#include "battle/input/joystick_input.h"

#include "battle/aiming/base_skill_filter.h"
#include "battle/joystick/joystick.h"
#include "battle/joystick/skill_btn.h"

namespace client {

using namespace OrvanEngine;

namespace {

// Compares with a tolerance of about 0.00001 units, as the squared distance is tested against
// roughly 1e-10.
bool IsSentinel(Vector2 v) { return (v - MathUtil::InvalidV2).get_sqrMagnitude() < 9.9999994e-11f; }

}  // namespace

void JoystickInput::SetJoystickCtr(Handle<JoystickCtr> stick) {
  JoystickController = stick;
  Subscribe(true);
}

// One list serves both adding and removing, so the two cannot drift apart. An event added here is
// also removed in Destroy, which matters because the delegates refer to this object.
void JoystickInput::Subscribe(bool add) {
  JoystickCtr* const hub = JoystickController.get();
  if (!hub) return;
  const auto edit = [add](auto& event, auto handler) {
    add ? event.Add(handler) : event.Remove(handler);
  };
  edit(hub->DoCastSkill,
       Delegate<void(Vector2, Vector2, int, int)>(this, &JoystickInput::OnSkillCast));
  edit(hub->DoPressedSkill, Delegate<void(Handle<SkillBtn>, Handle<BaseSkillFilter>)>(
                                this, &JoystickInput::OnSkillPressed));
  edit(hub->DoLongPressedSkill,
       Delegate<void(Handle<SkillBtn>, bool)>(this, &JoystickInput::OnSkillLongPressed));
  edit(hub->DoSkillFanSelect, Delegate<void(Handle<SkillBtn>, float, float, float, float, float)>(
                                  this, &JoystickInput::OnSkillFanSelect));
  edit(hub->DoBulletSelect, Delegate<void(Handle<SkillBtn>, float, int, float, float)>(
                                this, &JoystickInput::OnBulletSelect));
  edit(hub->DoSpecialSkillSelectTarget,
       Delegate<void(int)>(this, &JoystickInput::OnSpecialSkillSelectTarget));
  edit(hub->DoCancleSpecialSkillSelectTarget,
       Delegate<void()>(this, &JoystickInput::OnCancleSpecialSkillSelectTarget));
  edit(
      hub->DoSkillCirclePointTriggerCast,
      Delegate<void(int, int, int, int, int)>(this, &JoystickInput::OnSkillCirclePointTriggerCast));
  edit(hub->DOChildrenSkillTriggerCast, Delegate<void(int, int, bool, float, float)>(
                                            this, &JoystickInput::OnChildrenSkillTriggerCast));
}

void JoystickInput::Destroy() {
  // Has to run before the handle is cleared, since Subscribe finds the hub through it and returns
  // at once when there is none.
  Subscribe(false);
  JoystickController = nullptr;
  Attach({});
}

void JoystickInput::Update() {
  // DoMsg does not look at the enabled state, so casts that arrive while the source is off still
  // enter the buffer. They are not handed over, and SetEnable clears them when it turns the source
  // back on.
  if (!is_enabled() || !JoystickController) return;
  // The script's methods may do anything, so they are asked in a fixed order: centre, then facing.
  const Vector2 centre = GetPlayerCenterPos();
  const int facing = GetDir();
  JoystickController->UpdatePlayerInfo(script_object(), centre, facing);
  const Handle<Joystick> stick = JoystickController->DirectionJoyStick;
  // A missing stick counts as centred, so losing it in mid-run still produces the stop below.
  const Vector2 axis = stick ? stick->JoystickAxis : Vector2();
  // The comparisons are strict: with minAxis at 0.2, an axis of (0.2, -0.2) is still at rest and
  // (0.3, 0) is a move. One axis beyond the limit is enough, and both are then sent unchanged.
  if (axis.x > minAxis || axis.y < -minAxis || axis.x < -minAxis || axis.y > minAxis) {
    DoMsg(MoveData(axis.x, axis.y));
    isMove = true;
  } else if (isMove) {
    DoMsg(StopData());
    isMove = false;
  }
  // Casts gathered before this update stand ahead of its move in the buffer. If they fill it, the
  // move is dropped, but a stick that is still held sends another in the next update.
  PushDataToLua();
}

// Position and direction are replaced independently, so a cast may bring one and leave the other
// to the player. A facing of -1 gives the direction (-1, 0), and a facing of 0 gives (0, 0).
void JoystickInput::OnSkillCast(Vector2 skillPos, Vector2 dir, int skillId, int targetIndex) {
  if (IsSentinel(skillPos)) skillPos = GetPlayerCenterPos();
  if (IsSentinel(dir)) dir = {static_cast<float>(GetDir()), 0};
  DoMsg(SkillData(skillPos, dir, skillId, targetIndex));
}

Vector2 JoystickInput::GetPlayerCenterPos() const {
  const std::optional<Any> centre = script_object().CallMethod<Any>("HostCenterPos_Visual");
  const Vector2* const vector = centre ? centre->Unbox<Vector2>() : nullptr;
  return vector ? *vector : Vector2();
}

int JoystickInput::GetDir() const {
  return script_object().CallMethod<int>("GetFaceDirEnum_Visual").value_or(0);
}

// Relayed events reach the script at once, even while this source is disabled, and their order
// relative to buffered commands is not kept. The script's answer is ignored.
template <class... Args>
void JoystickInput::Relay(std::string_view method, const Args&... args) const {
  if (script_object().Has(method)) script_object().CallMethod(method, args...);
}

void JoystickInput::OnSkillPressed(Handle<SkillBtn> btn, Handle<BaseSkillFilter> filter) {
  Relay("OnPressedSkill", btn, filter);
}

void JoystickInput::OnSkillLongPressed(Handle<SkillBtn> btn, bool isPressed) {
  Relay("OnLongPressedSkill", btn, isPressed);
}

void JoystickInput::OnSkillFanSelect(Handle<SkillBtn> btn, float radius, float posX, float posY,
                                     float dirX, float dirY) {
  Relay("OnFanSelect", btn, radius, posX, posY, dirX, dirY);
}

void JoystickInput::OnBulletSelect(Handle<SkillBtn> btn, float radius, int bulletId, float dirX,
                                   float dirY) {
  Relay("OnBulletSelect", btn, radius, bulletId, dirX, dirY);
}

void JoystickInput::OnSpecialSkillSelectTarget(int index) {
  Relay("OnSpecialSkillSelectTarget", index);
}

void JoystickInput::OnCancleSpecialSkillSelectTarget() {
  // Methods are looked up by this text, so its spelling has to match the script's exactly.
  Relay("OnCancleSpecialSkillSelectTarget");
}

void JoystickInput::OnSkillCirclePointTriggerCast(int skillId, int firstTrigger, int firstUntrigger,
                                                  int secondTrigger, int secondUntrigger) {
  Relay("OnSkillCirclePointTriggerCast", skillId, firstTrigger, firstUntrigger, secondTrigger,
        secondUntrigger);
}

void JoystickInput::OnChildrenSkillTriggerCast(int triggerSkillId, int skillIndex, bool isTrigger,
                                               float x, float y) {
  Relay("OnChildrenSkillTriggerCast", triggerSkillId, skillIndex, isTrigger, x, y);
}

}  // namespace client
