// The battle's touch controls as the battle scripts drive them: fingers go through the input
// camera to the stick and the skill buttons, and the touch source hands the scripts their
// commands.

#include "battle/aiming/dir_skill_filter.h"
#include "battle/input/joystick_input.h"
#include "battle/joystick/cancle_skill_btn.h"
#include "battle/joystick/hero_icon_btn.h"
#include "battle/joystick/joystick_ctr.h"
#include "battle/joystick/skill_btn.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "support/battle/battle_test.h"
#include "ui/input/ui_camera.h"
#include "ui/panels/ui_panel.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

// A stick on the left, two buttons on the right and a cancel zone above them. One unit of the
// interface is one pixel; its origin is the middle of the screen.
constexpr const char* kStick = R"({
  "name": "Stick", "tag": "Joystick", "position": [-400, -150, 0],
  "components": [
    {"class": "BoxCollider", "size": [400, 400, 0]},
    {"class": "Joystick", "bg": "./Bg", "thumb": "./Bg/Thumb", "arrowTrans": "./Bg/Arrow"}
  ],
  "children": [{"name": "Bg", "components": [{"class": "UISprite"}], "children": [
    {"name": "Thumb", "components": [{"class": "UISprite"}]},
    {"name": "Arrow"}]}]
})";

std::string Button(bool common) {
  return fmt::format(R"({{
    "name": "Button", "tag": "Joystick",
    "components": [
      {{"class": "BoxCollider", "size": [100, 100, 0]}},
      {{"class": "SkillBtn", "bg": "./Bg", "thumb": "./Bg/Thumb", "PressShow": "./Press",
       "DisableSpr": "./Disabled", "IsCommonAttackSkill": {}}}
    ],
    "children": [
      {{"name": "Bg", "components": [{{"class": "UISprite"}}], "children": [
        {{"name": "Thumb", "components": [{{"class": "UISprite"}}]}}]}},
      {{"name": "Press"}}, {{"name": "Disabled"}}
    ]
  }})",
                     common);
}

constexpr const char* kControls = R"({
  "name": "Controls",
  "components": [
    {"class": "UIPanel"},
    {"class": "JoystickCtr", "DirectionJoyStick": "./Stick", "SkillBtnParent": "./Buttons",
     "SkillBtnList": [null, null], "HeroIconBtnList": [null], "CancleBtn": "./Cancel"}
  ],
  "children": [
    {"template": "Battle/Stick.prefab"},
    {"name": "Buttons", "position": [500, -250, 0]},
    {"name": "Cancel", "position": [200, 250, 0], "components": [
      {"class": "BoxCollider", "size": [100, 100, 0]},
      {"class": "CancleSkillBtn", "MyCollider": "."}]}
  ]
})";

constexpr const char* kPortrait = R"({
  "name": "Portrait", "tag": "Joystick",
  "components": [{"class": "BoxCollider", "size": [60, 60, 0]},
                 {"class": "HeroIconBtn", "MyCollider": ".", "heroIconFrame": "./Frame"}],
  "children": [{"name": "Frame"}]
})";

constexpr const char* kDirFilter = R"({
  "name": "DirSkillFilter",
  "components": [{"class": "DirSkillFilter", "FrontSpr": "./Front"}],
  "children": [{"name": "Front", "components": [{"class": "CollectionSprite"}]}]
})";

constexpr const char* kMoveDirTip = R"({
  "name": "MoveDirTip",
  "components": [{"class": "MoveDirTip", "DirNode": "./Node", "DirSprTran": "./Node/Arrow"}],
  "children": [{"name": "Node", "children": [{"name": "Arrow"}]}]
})";

test::Sources ControlSources() {
  return {
      {"Battle/Stick.prefab.json", kStick},
      {"Battle/Controls.prefab.json", kControls},
      {"UI/Prefab/Joystick/CommonSkillBtn.prefab.json", Button(true)},
      {"UI/Prefab/Joystick/ItemSkillBtn.prefab.json", Button(false)},
      {"UI/Prefab/Joystick/HeroIconBtn.prefab.json", kPortrait},
      {"Scene/SkillFilter/DirSkillFilter.prefab.json", kDirFilter},
      {"Scene/SkillFilter/MoveDirTip.prefab.json", kMoveDirTip},
  };
}

class TouchControls : public test::BattleTest {
 protected:
  TouchControls() : BattleTest(ControlSources()) {
    camera->set_orthographic(true);
    camera->set_orthographicSize(Screen::get_height() / 2.0f);
    camera->get_transform()->set_position({0, 0, -100});
    camera->get_gameObject()->AddComponent<UICamera>();
    hub = Place("Battle/Controls")->GetComponent<JoystickCtr>();
    vm.Publish<JoystickCtr, JoystickInput, SkillBtn, Joystick>();
    vm.SetGlobal("hub", hub);
    vm.Run(R"(
      Client = {OnlickNotice = function() end}
      player = {got = {}, enabled = {true, true}}
      function player:AddCommandFromJoystick(...)
        table.insert(self.got, table.concat({...}, " "))
      end
      function player:HostCenterPos_Visual() return centre end
      function player:GetFaceDirEnum_Visual() return -1 end
      function player:IsSkillEnable(index) return self.enabled[index + 1] end
      source = LuaAvatarFactory.GetJoystickInput(player)
      source:SetJoystickCtr(hub)
      attack = hub:SetSkillBtn(0, 1001, 0, 0, true, true, Vector2.get_zero())
      throw = hub:SetSkillBtn(1, 2002, 1, 5, false, true, Vector2.get_zero())
      hub:SetSkillRangeParam(1, 6, 60, 0, 0, 1))");
    RunFrames();
  }

  /// A finger, at a point of the interface.
  void Finger(int finger, TouchPhase phase, Vector2 at) {
    Input::Post(
        TouchEvent{.finger = finger, .phase = phase, .position = camera->WorldToScreenPoint(at)});
  }

  /// The commands of one frame's update, after the frame.
  std::string Frame() {
    RunFrames();
    vm.Run("player.got = {}; source:Update()");
    return vm.Eval<std::string>("table.concat(player.got, ', ')");
  }

  Vector3 StickAt() const { return hub->DirectionJoyStick->get_transform()->get_position(); }
  Vector3 ButtonAt(int index) const {
    return hub->SkillBtnList[index]->get_transform()->get_position();
  }

  const Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
  Handle<JoystickCtr> hub;
};

TEST_F(TouchControls, AStickAndAButtonHeldAtOnceGiveMovesAndOneCastInOrder) {
  const Vector2 stick = StickAt();
  Finger(1, TouchPhase::Began, stick);
  EXPECT_EQ(Frame(), "");
  Finger(1, TouchPhase::Moved, stick + Vector2(150, 0));
  EXPECT_EQ(Frame(), "0 1 0 0 0 0 0");
  Finger(2, TouchPhase::Began, ButtonAt(0));
  EXPECT_EQ(Frame(), "9 -1 0 0 0 1001 0, 0 1 0 0 0 0 0");
  EXPECT_EQ(Frame(), "0 1 0 0 0 0 0");
  Finger(2, TouchPhase::Ended, ButtonAt(0));
  Finger(1, TouchPhase::Ended, stick + Vector2(150, 0));
  EXPECT_EQ(Frame(), "2 0 0 0 0 0 0");
  EXPECT_EQ(Frame(), "");
}

}  // namespace
}  // namespace client
