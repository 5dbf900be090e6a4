/*
 * Fills the fast-binding table for the classes that scripts use during a battle: input sources,
 * joystick, map, camera and scene interface. Every row binds a member directly, without a guard or
 * default of its own. Each class's list is assigned whole, so a second assignment for the same
 * class would discard the first.
 */
#include "battle/camera/camera_control.h"
#include "battle/fog/render_map_control.h"
#include "battle/hud/little_map_drag.h"
#include "battle/hud/scene_ui_mgr.h"
#include "battle/input/joystick_input.h"
#include "battle/input/keyboard_input.h"
#include "battle/joystick/joystick_ctr.h"
#include "battle/joystick/skill_btn.h"
#include "bindings/fast/custom_raw_func_dic.h"

namespace client {

using base::TypeOf;

void AddBattleEntries(FastBindings& table) {
  // These are the sources that LuaAvatarFactory hands to scripts. Each class needs its own row, as
  // a class is matched exactly.
  table[TypeOf<KeyboardInput>()] = {{"Update", Entry<&KeyboardInput::Update>}};
  table[TypeOf<JoystickInput>()] = {{"Update", Entry<&JoystickInput::Update>}};
  // A key is plain text, so a mix-up between SetSkillCD, SetSkillACD and SetSkillNowCD would still
  // compile and call the wrong member.
  table[TypeOf<JoystickCtr>()] = {
      {"GetJoystickDir", Entry<&JoystickCtr::GetJoystickDir>},
      {"GetSkillFliterVisible", Entry<&JoystickCtr::GetSkillFliterVisible>},
      {"SetSkillCD", Entry<&JoystickCtr::SetSkillCD>},
      {"PlayEffect", Entry<&JoystickCtr::PlayEffect>},
      {"SetSkillBtn", Entry<&JoystickCtr::SetSkillBtn>},
      {"SetSkillACD", Entry<&JoystickCtr::SetSkillACD>},
      {"ShowSkillBtnByPos", Entry<&JoystickCtr::ShowSkillBtnByPos>},
      {"SetSkillOneStack", Entry<&JoystickCtr::SetSkillOneStack>},
      {"SetSkillStackNum", Entry<&JoystickCtr::SetSkillStackNum>},
      {"GetSkillFliterAngles", Entry<&JoystickCtr::GetSkillFliterAngles>},
      {"IsSkillCancle", Entry<&JoystickCtr::IsSkillCancle>},
      {"SetSkillBtnEnable", Entry<&JoystickCtr::SetSkillBtnEnable>},
      {"SetSkillIcon", Entry<&JoystickCtr::SetSkillIcon>},
      {"SetSkillPlayType", Entry<&JoystickCtr::SetSkillPlayType>},
      {"SetSkillEffectState", Entry<&JoystickCtr::SetSkillEffectState>},
      {"SetSkillNowCD", Entry<&JoystickCtr::SetSkillNowCD>},
  };
  // InputControl has no include of its own here; its declaration arrives through one of the
  // headers above.
  table[TypeOf<InputControl>()] = {{"SetEnable", Entry<&InputControl::SetEnable>}};
  table[TypeOf<RenderMapControl>()] = {
      {"RenderSphere", Entry<&RenderMapControl::RenderSphere>},
      {"UpdateMap", Entry<&RenderMapControl::UpdateMap>},
      {"ReBuildVertices", Entry<&RenderMapControl::ReBuildVertices>},
      {"RenderRect", Entry<&RenderMapControl::RenderRect>},
  };
  // A property is bound by its accessor. The drag type has just its setter here, so reading it is
  // not served from this table.
  table[TypeOf<CameraControl>()] = {
      {"set_DragCameraType", Entry<&CameraControl::set_DragCameraType>},
      {"SetCameraBackTomainPlayer", Entry<&CameraControl::SetCameraBackTomainPlayer>},
      {"SetAdjustEffect", Entry<&CameraControl::SetAdjustEffect>},
  };
  table[TypeOf<LittleMapDrag>()] = {{"get_ViewFrameObj", Entry<&LittleMapDrag::get_ViewFrameObj>}};
  // Nothing here makes the Add entries depend on CanAddDamageOrAddHP; a script that needs the
  // answer has to ask first.
  table[TypeOf<SceneUIMgr>()] = {
      {"CanAddDamageOrAddHP", Entry<&SceneUIMgr::CanAddDamageOrAddHP>},
      {"AddDamage", Entry<&SceneUIMgr::AddDamage>},
      {"AddHP", Entry<&SceneUIMgr::AddHP>},
      {"AddCritical", Entry<&SceneUIMgr::AddCritical>},
      {"AddText", Entry<&SceneUIMgr::AddText>},
      {"AddMoney", Entry<&SceneUIMgr::AddMoney>},
  };
}

}  // namespace client
