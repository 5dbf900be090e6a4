// What the touch controls draw: the stick under one finger, and the throw's aiming indicator about
// the hero while a second finger holds and drags its button.

#include <cmath>
#include <numbers>

#include "battle/aiming/dir_skill_filter.h"
#include "battle/input/joystick_input.h"
#include "battle/joystick/cancle_skill_btn.h"
#include "battle/joystick/joystick.h"
#include "battle/joystick/joystick_ctr.h"
#include "battle/joystick/skill_btn.h"
#include "platform/engine/input/input.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/layer_mask.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"
#include "support/ui/ui_test.h"
#include "ui/input/ui_camera.h"
#include "ui/scripting/lua_color.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::Shows;

constexpr Color kGround = {0.4f, 0.6f, 0.4f, 1};

/// A white disc on a clear square.
Color Disc(int x, int y) {
  const float dx = x - 31.5f, dy = y - 31.5f;
  return dx * dx + dy * dy < 32 * 32 ? Color::get_white() : Color(0, 0, 0, 0);
}

constexpr char kPad[] = R"({"components": [{"class": "UIAtlas",
  "material": {"shader": "Shader/VEXA/Shaders/Unlit - Transparent Colored.shader",
               "textures": {"_MainTex": "UI/Disc.png"}},
  "sprites": [{"name": "disc", "outer": [0, 0, 64, 64]}]}]})";

/// Base 200 wide, thumb 80 wide: the stick of the controls, drawn.
constexpr char kStick[] = R"({
  "name": "Stick", "tag": "Joystick", "position": [-400, -150, 0],
  "components": [
    {"class": "BoxCollider", "size": [400, 400, 0]},
    {"class": "Joystick", "bg": "./Bg", "thumb": "./Bg/Thumb", "arrowTrans": "./Bg/Arrow"}
  ],
  "children": [{"name": "Bg", "components": [{"class": "UISprite", "mAtlas": "UI/Pad.prefab",
      "mSpriteName": "disc", "mWidth": 200, "mHeight": 200, "mColor": "#C0C0C0", "mDepth": 1}],
    "children": [
      {"name": "Thumb", "components": [{"class": "UISprite", "mAtlas": "UI/Pad.prefab",
        "mSpriteName": "disc", "mWidth": 80, "mHeight": 80, "mColor": "#3050FF", "mDepth": 2}]},
      {"name": "Arrow"}]}]
})";

/// An arrow one unit long from the hero, and a ring of radius 1, at scale 1 (a tenth of the
/// ring's scale).
constexpr char kDirFilter[] = R"({
  "name": "DirSkillFilter",
  "components": [{"class": "DirSkillFilter", "FrontSpr": "./Front", "BackSpr": "./Back"}],
  "children": [
    {"name": "Front", "components": [{"class": "CollectionSprite", "collection": "Aim/Sheet.asset",
      "spriteName": "arrow"}]},
    {"name": "Back", "components": [
      {"class": "MeshRenderer", "materials": [{"shader": "Aim/Ring.shader"}]},
      {"class": "CircleRender", "radius": 5, "width": 0.5}]}]
})";

constexpr char kSheet[] = R"({"class": "SpriteCollectionData", "texture": "Aim/White.png",
  "pixelsPerUnit": 4, "spriteDefinitions": [["arrow", [0, 0, 4, 4], [0, 0.5]]]})";

constexpr char kRingShader[] = R"(name Aim/Ring
property _MainTex texture white
property _Diffuse color 1 1 1 1
property _Percent float 1
[pass]
cull Off
[vertex]
void main() { gl_Position = ClipPosition(); }
[fragment]
void main() { o_color = vec4(_Diffuse.rgb, 1); }
)";

test::Sources DrawnControls() {
  test::Sources sources = test::ControlSources();
  sources["Battle/Stick.prefab.json"] = kStick;
  sources["Scene/SkillFilter/DirSkillFilter.prefab.json"] = kDirFilter;
  sources["UI/Disc.png"] = test::PngFile(64, 64, &Disc);
  sources["UI/Pad.prefab.json"] = kPad;
  sources["Aim/White.png"] = test::PngFile(4, 4, Color::get_white());
  sources["Aim/White.png.json"] = R"({"filterMode": "Point"})";
  sources["Aim/Sheet.asset.json"] = kSheet;
  sources["Aim/Ring.shader"] = kRingShader;
  return sources;
}

/// The battle camera shows the hero at the origin; over it the interface camera, one unit a pixel,
/// shows the controls, which are on the interface's layer.
class ControlsPicture : public test::BattleTest {
 protected:
  ControlsPicture() : BattleTest(DrawnControls(), test::Content::kWith) {
    const int interface_layer = LayerMask::NameToLayer("UI");
    const Handle<Camera> battle = AddCamera()->GetComponent<Camera>();
    battle->set_backgroundColor(kGround);
    battle->set_cullingMask(~(1 << interface_layer));
    ui->set_cullingMask(1 << interface_layer);
    ui->set_orthographic(true);
    ui->set_orthographicSize(kHeight / 2.0f);
    ui->set_depth(1);
    ui->set_clearFlags(CameraClearFlags::Depth);
    ui->get_transform()->set_position({0, 0, -100});
    ui->get_gameObject()->AddComponent<UICamera>();
    hub = Place("Battle/Controls")->GetComponent<JoystickCtr>();
    for (const Handle<Transform> part : hub->GetComponentsInChildren<Transform>(true)) {
      part->get_gameObject()->set_layer(interface_layer);
    }
    vm.Publish<JoystickCtr, JoystickInput, SkillBtn, Joystick>();
    vm.SetGlobal("hub", hub);
    vm.Run(R"(
      Client = {OnlickNotice = function() end}
      player = {}
      function player:AddCommandFromJoystick() end
      function player:HostCenterPos_Visual() return nil end
      function player:GetFaceDirEnum_Visual() return 1 end
      function player:IsSkillEnable() return true end
      source = LuaAvatarFactory.GetJoystickInput(player)
      source:SetJoystickCtr(hub)
      hub:SetSkillBtn(1, 2002, 1, 5, false, true, Vector2.get_zero())
      hub:SetSkillRangeParam(1, 3, 60, 0, 0, 1))");
    hero = SpawnHero();
    vm.Run("hub:set_PlayerAvatar(hero)");
    Frame();
  }

  void Frame() {
    RunFrames();
    vm.Run("source:Update()");
  }

  /// A finger at a point of the interface.
  void Finger(int finger, TouchPhase phase, Vector2 at) {
    Input::Post(
        TouchEvent{.finger = finger, .phase = phase, .position = ui->WorldToScreenPoint(at)});
    Frame();
  }

  Color32 OnScreen(Vector3 at) const {
    const Vector3 pixel = ui->WorldToScreenPoint(at);
    return window.Pixel(Mathf::FloorToInt(pixel.x), Mathf::FloorToInt(pixel.y));
  }
  Color32 InWorld(Vector2 at) const {
    const Vector3 pixel = Camera::get_main()->WorldToScreenPoint(at);
    return window.Pixel(Mathf::FloorToInt(pixel.x), Mathf::FloorToInt(pixel.y));
  }

  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;
  test::OffscreenWindow window{kWidth, kHeight};
  const Handle<Camera> ui = NewObject("Interface")->AddComponent<Camera>();
  Handle<JoystickCtr> hub;
  Ref<AvatarControl> hero;
};

TEST_F(ControlsPicture, TheStickFollowsOneFingerAndTheIndicatorTheOther) {
  const Vector2 stick = hub->DirectionJoyStick->get_transform()->get_position();
  const Vector2 button = hub->SkillBtnList[1]->get_transform()->get_position();
  Finger(1, TouchPhase::Began, stick);
  Finger(1, TouchPhase::Moved, stick + Vector2(60, 60));
  Finger(2, TouchPhase::Began, button);
  Finger(2, TouchPhase::Moved, button + Vector2(0, 20));
  Finger(2, TouchPhase::Moved, button + Vector2(40, 40));
  window.Keep("controls-stick-and-indicator");

  // While held, base and thumb are white; the thumb stands off the base toward the finger.
  const Vector3 base = hub->DirectionJoyStick->bg->get_transform()->get_position();
  const Vector3 thumb = hub->DirectionJoyStick->thumb->get_transform()->get_position();
  EXPECT_THAT(thumb - base, test::IsNear(Vector3(60, 60, 0), 1));
  const Vector3 toward = (thumb - base).get_normalized();
  EXPECT_THAT(OnScreen(base), Shows(Color::get_white()));
  EXPECT_THAT(OnScreen(base + toward * 118), Shows(Color::get_white())) << "the thumb's edge";
  EXPECT_THAT(OnScreen(base - toward * 118), Shows(kGround));

  // The hero faces right; the finger points up and right, beyond the cone of 60 degrees, so the
  // arrow keeps to its upper edge. It and the ring are tinted as the hub aims.
  const Vector2 centre = hero->GetVisualCenterPos();
  const Vector2 along(std::cos(std::numbers::pi_v<float> / 6),
                      std::sin(std::numbers::pi_v<float> / 6));
  const auto arrow = [](Color tint) { return Color::Lerp(kGround, tint, tint.a); };
  const auto ring = [](Color tint) { return Color(tint.r, tint.g, tint.b, 1); };
  for (const float distance : {0.5f, 1.5f, 2.7f}) {
    EXPECT_THAT(InWorld(centre + along * distance), Shows(arrow(LuaColor::SkillBlue))) << distance;
  }
  EXPECT_THAT(InWorld(centre + Vector2(0, -1.5f)), Shows(kGround)) << "away from the arrow";
  EXPECT_THAT(InWorld(centre + Vector2(0, -3)), Shows(ring(LuaColor::SkillBlue)));

  // Into the cancel zone, the indicator turns red.
  const Vector2 cancel = hub->CancleBtn->get_transform()->get_position();
  Finger(2, TouchPhase::Moved, cancel);
  window.Keep("controls-cancelling");
  EXPECT_THAT(InWorld(centre + Vector2(0, -3)), Shows(ring(LuaColor::SkillRed)));
  EXPECT_THAT(InWorld(centre + along * 1.5f), Shows(arrow(LuaColor::SkillRed)));

  Finger(2, TouchPhase::Ended, cancel);
  Finger(1, TouchPhase::Ended, stick + Vector2(60, 60));
}

}  // namespace
}  // namespace client
