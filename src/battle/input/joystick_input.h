#pragma once

#include "battle/input/input_control.h"
#include "battle/joystick/joystick_ctr.h"

namespace client {

class BaseSkillFilter;
class SkillBtn;

/// The source of a battle on a touch screen. In each update it hands the player's place to the
/// hub, turns the move stick into a move (outside a square dead zone of half-side `minAxis`) or
/// one stop, and hands over whatever it gathered, skill casts of the hub included. The hub's
/// other events go on to methods of the script object of the same purpose, where it has them.
///
/// It asks the script object for "HostCenterPos_Visual" (a Vector2) and "GetFaceDirEnum_Visual"
/// (1 right, 0 middle, -1 left); a missing or failing method, or one that answers something else,
/// counts as (0, 0) and 0.
class JoystickInput final : public InputControl {
 public:
  float minAxis = 0.2f;
  float sirminAxis = 0.2f;  ///< For the scripts.
  Handle<JoystickCtr> JoystickController;

  /// Subscribes to the hub's nine events; twice for a second call.
  void SetJoystickCtr(Handle<JoystickCtr> stick);
  void Update();
  /// Lets go of the hub and of the script object.
  void Destroy();

  /// A cast from the hub: the sentinel position and direction become the player's centre and
  /// facing. It is handed over in the next update.
  void OnSkillCast(OrvanEngine::Vector2 skillPos, OrvanEngine::Vector2 dir, int skillId,
                   int targetIndex);
  OrvanEngine::Vector2 GetPlayerCenterPos() const;
  int GetDir() const;

  SK_HOST_SECTION;

  bool is_moving() const { return isMove; }

 private:
  void Subscribe(bool add);
  void OnSkillPressed(Handle<SkillBtn> btn, Handle<BaseSkillFilter> filter);
  void OnSkillLongPressed(Handle<SkillBtn> btn, bool isPressed);
  void OnSkillFanSelect(Handle<SkillBtn> btn, float radius, float posX, float posY, float dirX,
                        float dirY);
  void OnBulletSelect(Handle<SkillBtn> btn, float radius, int bulletId, float dirX, float dirY);
  void OnSpecialSkillSelectTarget(int index);
  void OnCancleSpecialSkillSelectTarget();
  void OnSkillCirclePointTriggerCast(int skillId, int firstTrigger, int firstUntrigger,
                                     int secondTrigger, int secondUntrigger);
  void OnChildrenSkillTriggerCast(int triggerSkillId, int skillIndex, bool isTrigger, float x,
                                  float y);

  /// Calls the script object's method, where it has one.
  template <class... Args>
  void Relay(std::string_view method, const Args&... args) const;

  bool isMove = false;
};

}  // namespace client
