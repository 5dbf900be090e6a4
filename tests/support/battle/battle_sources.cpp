/*
 * Holds a small battle world as JSON texts and generated sound files, keyed by their path in the
 * pack. One function hands out the units, clips, sounds, shakes and camera, the other the touch
 * controls. Fixed assets are constants, while clips, shakes, sounds and buttons are built from a
 * few parameters at each call. Assets name one another by path without the file's last endings, so
 * a key and the references to it have to change together.
 */
#include "support/battle/battle_sources.h"

#include "support/sound/sound.h"

namespace test {
namespace {

// References that start with "./" count from the object that holds the component, while the skin's
// bones start with "/" and count from the top of the model, since Root is a sibling of Skin and
// not below it. Renaming a child means changing each path that leads to it: Arm is named by both
// the skin and the hand's binding.
constexpr const char* kHero = R"({
  "name": "Hero",
  "components": [
    {"class": "Animation"},
    {"class": "BoxCollider2D", "offset": [0, 1], "size": [1, 2]},
    {"class": "RagDollController", "mDrag": 3, "mBoxSize": [1, 2, 3]},
    {"class": "AnimationCallback", "stateMachineData": "Units/HeroMachine.asset",
     "animation_root_bone": "./Root", "allRenderNodes": ["./Skin"], "renderNodes": ["./Skin"],
     "attachObjList": ["./Sword", "./Shield"],
     "bindBones": [{"name_": "Hand", "bone_trans_": "./Root/Arm", "position_offset_": [0, 1, 0]}]}
  ],
  "children": [
    {"name": "Root", "children": [{"name": "Arm", "position": [0, 1, 0]}]},
    {"name": "Skin", "components": [
      {"class": "SkinnedMeshRenderer", "bones": ["/Root", "/Root/Arm"],
       "materials": [{"builtInShader": "Unlit/Texture"}]}]},
    {"name": "Sword"},
    {"name": "Shield"}
  ]
})";

// Lists just what differs from the hero: three times the size and another machine. The null is
// written out because the template brings its own stateMachineData, which would otherwise stay
// beside the override.
constexpr const char* kWolf = R"({
  "template": "Units/Hero.prefab", "name": "Wolf", "scale": [3, 3, 3],
  "components": [{"class": "AnimationCallback", "stateMachineData": null,
                  "overrideStateMachineData": "Units/WolfMachine.asset"}]
})";

// The arrays of an event list run in parallel, and a shorter one simply has no entry for the later
// events. In Attack, index 1 is PlayAudio at 0.25 with -1, 3 and Sounds/Voice, and index 2 is
// ScreenShake at 0.75 with no float. The times are out of order on purpose of no array: index 1
// comes due before index 0. The script text asks for OnHit first, so a test need not define it.
// Both triggers stand in arrBoolKey too. Buff's conditions give no threshold and so compare with
// 0.
constexpr const char* kHeroMachine = R"json({
  "class": "SimpleStateMachineData",
  "arrTriggerKey": ["attack", "die"],
  "arrBoolKey": ["run", "attack", "die"],
  "arrIntKey": ["iBuff"],
  "anyStateData": {"transisData": [
    {"destName": "Dead", "duration": 0, "conditions": [{"mode": "If", "parameter": "die"}]},
    {"destName": "Attack", "duration": 0, "conditions": [{"mode": "If", "parameter": "attack"}]}]},
  "statesData": [
    {"name": "Stand", "clipPathFilenameArray": ["Clips/Stand"], "transisData": [
      {"destName": "Run", "duration": 0.1, "conditions": [{"mode": "If", "parameter": "run"}]},
      {"destName": "Buff", "duration": 0, "conditions": [{"mode": "Greater", "parameter": "iBuff"}]}]},
    {"name": "Run", "logicState": "E_Run", "clipPathFilenameArray": ["Clips/Run"], "transisData": [
      {"destName": "Stand", "duration": 0.1, "conditions": [{"mode": "IfNot", "parameter": "run"}]}]},
    {"name": "Attack", "clipPathFilenameArray": ["Clips/Swing"],
     "eventDataList": [{"times": [0.5, 0.25, 0.75],
                        "funcNames": ["CallLuaFunc", "PlayAudio", "ScreenShake"],
                        "stringVals": ["if OnHit then OnHit() end"],
                        "floatVals": [0, -1], "intVals2": [0, 3],
                        "objectAssetPathNames": ["", "Sounds/Voice", "Shakes/Side"]}],
     "transisData": [{"destName": "Stand", "duration": 0.1, "conditions": [{"exitTime": 1}]}]},
    {"name": "Morph", "clipPathFilenameArray": ["Clips/Swing"],
     "eventDataList": [{"times": [0.5], "funcNames": ["ChangeForm"], "stringVals": ["Attack"],
                        "intVals2": [1], "objectAssetPathNames": ["Units/Wolf"]}]},
    {"name": "Buff", "clipPathFilenameArray": ["Clips/Stand", "Clips/Swing", "Clips/Dash"],
     "transisData": [
       {"destName": "Stand", "duration": 0, "conditions": [{"mode": "Equals", "parameter": "iBuff"}]}]},
    {"name": "Dead", "exceptFromAnyState": true, "clipPathFilenameArray": ["Clips/Swing"],
     "transisData": [{"destName": "Recycle", "duration": 0, "conditions": [{"exitTime": 1}]}]},
    {"name": "Recycle"}
  ]
})json";

// The clip array is flat, and states_clips_cnt deals it out in the order of states_names: 1 for
// Fly (Clips/None), 1 for Stand (Clips/Run), 2 for Attack (Clips/Swing, Clips/Dash). The counts
// must therefore add up to the number of clips, here 4, and override_xFlags has one entry per
// clip, so its single true belongs to Dash. Fly is no state of the hero's machine and Clips/None
// is not among these sources, so the data also covers names that match nothing. Attack now leaves
// for Stand at 0.5 instead of 1.
constexpr const char* kWolfMachine = R"({
  "class": "OverrideSimpleStateMachineData",
  "srcData": "Units/HeroMachine.asset",
  "states_names": ["Fly", "Stand", "Attack"],
  "states_clips_cnt": [1, 1, 2],
  "overrideClipPathFilenameArray": ["Clips/None", "Clips/Run", "Clips/Swing", "Clips/Dash"],
  "override_xFlags": [false, false, false, true],
  "override_state_data": [{"srcName": "Run", "speed": 2}],
  "override_transis_data": [{"srcName": "Attack", "destName": "Stand", "exitTime": 0.5}]
})";

// The orthographic size is half the height of the view, so 5 shows 10 units. The camera stands at
// z = -10 to have the units, which are at z = 0, in front of it.
constexpr const char* kCamera = R"({
  "name": "fz2dCamera", "tag": "MainCamera", "position": [0, 0, -10],
  "components": [
    {"class": "Camera", "orthographic": true, "orthographicSize": 5},
    {"class": "SpriteCamera"},
    {"class": "CameraControl", "SceneCam": "."},
    {"class": "ShakeViewControl"}
  ]
})";

/// Over its second the root goes from the origin to `root`, and the arm turns about z to `arm`.
std::string Clip(const std::string& wrap_mode, const std::string& root, const std::string& arm) {
  // Doubled braces come out as single ones, and the plain pairs take the arguments. `values` holds
  // the keys end to end, three numbers for a position and four for a rotation, so `root` must be
  // three numbers and `arm` four. With "0, 0.5, 0" the first track reads 0, 0, 0, 0, 0.5, 0: the
  // origin at 0 s and half a unit up at 1 s.
  return fmt::format(R"({{"class": "AnimationClip", "wrapMode": "{}", "tracks": [
      {{"path": "Root", "times": [0, 1], "values": [0, 0, 0, {}]}},
      {{"path": "Root/Arm", "property": "Rotation", "times": [0, 1], "values": [0, 0, 0, 1, {}]}}]}})",
                     wrap_mode, root, arm);
}

std::string Shake(const std::string& type) {
  // The curve climbs from 0 to 0.15 in 0.3 s, and both tangents equal that slope of 0.5, which
  // makes it a straight line. Doubled by the multiple, its value is the time gone: at 0.1 s it is
  // 0.05, times 2 is 0.1.
  return fmt::format(R"({{"class": "ScreenShakeAsset", "m_ShakeType": "{}", "m_Multiple": 2,
                          "m_Curve": {{"keys": [[0, 0, 0.5, 0.5], [0.3, 0.15, 0.5, 0.5]]}}}})",
                     type);
}

std::string Sound(float seconds) {
  // The low rate keeps the files small: 2.3 s take 18,400 samples. The bytes are copied by range,
  // so zeros within the sound do not end the string.
  const base::Bytes file = ToneFile({.seconds = seconds, .rate = 8000});
  return {file.begin(), file.end()};
}

// The collider reaches 200 to each side of (-400, -150), so touches from -600 to -200 across and
// from -350 to 50 up land on the stick. Thumb and Arrow are children of Bg and move along with it.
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
  // fmt writes a bool as true or false, which is valid JSON as it stands, so the last placeholder
  // has no quotes.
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

// "./Stick" finds the child that comes from the template, because that template's own name is
// Stick. The nulls set the number of slots, six for buttons and one for a portrait, and Buttons
// starts without children. The cancel zone covers 150 to 250 across and 200 to 300 up, clear of
// the stick's area.
constexpr const char* kControls = R"({
  "name": "Controls",
  "components": [
    {"class": "UIPanel"},
    {"class": "JoystickCtr", "DirectionJoyStick": "./Stick", "SkillBtnParent": "./Buttons",
     "SkillBtnList": [null, null, null, null, null, null], "HeroIconBtnList": [null], "CancleBtn": "./Cancel"}
  ],
  "children": [
    {"template": "Battle/Stick.prefab"},
    {"name": "Buttons", "position": [500, -250, 0]},
    {"name": "Cancel", "position": [200, 250, 0], "components": [
      {"class": "BoxCollider", "size": [100, 100, 0]},
      {"class": "CancleSkillBtn", "MyCollider": "."}]}
  ]
})";

// The collider reaches 30 from the middle to each side, against 50 for a button.
constexpr const char* kPortrait = R"({
  "name": "Portrait", "tag": "Joystick",
  "components": [{"class": "BoxCollider", "size": [60, 60, 0]},
                 {"class": "HeroIconBtn", "MyCollider": ".", "heroIconFrame": "./Frame"}],
  "children": [{"name": "Frame"}]
})";

constexpr const char* kDirFilter = R"({
  "name": "DirSkillFilter",
  "components": [{"class": "DirSkillFilter", "FrontSpr": "./Front", "BackSpr": "./Back"}],
  "children": [{"name": "Front", "components": [{"class": "CollectionSprite"}]},
               {"name": "Back", "components": [{"class": "CircleRender"}]}]
})";

// Arrow hangs below Node, so turning Node swings the arrow with it.
constexpr const char* kMoveDirTip = R"({
  "name": "MoveDirTip",
  "components": [{"class": "MoveDirTip", "DirNode": "./Node", "DirSprTran": "./Node/Arrow"}],
  "children": [{"name": "Node", "children": [{"name": "Arrow"}]}]
})";

}  // namespace

Sources ControlSources() {
  // Controls takes Stick in as a template, so neither is of use without the other. The item and
  // skill buttons are the same text under two paths, and the common one differs in its flag alone.
  return {
      {"Battle/Stick.prefab.json", kStick},
      {"Battle/Controls.prefab.json", kControls},
      {"UI/Prefab/Joystick/CommonSkillBtn.prefab.json", Button(true)},
      {"UI/Prefab/Joystick/ItemSkillBtn.prefab.json", Button(false)},
      {"UI/Prefab/Joystick/SkillBtn.prefab.json", Button(false)},
      {"UI/Prefab/Joystick/HeroIconBtn.prefab.json", kPortrait},
      {"Scene/SkillFilter/DirSkillFilter.prefab.json", kDirFilter},
      {"Scene/SkillFilter/MoveDirTip.prefab.json", kMoveDirTip},
  };
}

Sources BattleSources() {
  const std::string unturned = "0, 0, 0, 1";
  // A quaternion in the order x, y, z, w. Its z is -sin 45° and its w is cos 45°, which is a turn
  // by -90° about z: what pointed up along y then points right along x.
  const std::string quarter_turn = "0, 0, -0.7071068, 0.7071068";
  // Each of the four clips ends in a pose of its own, so the bones tell which one has played:
  // Stand moves nothing, Run lifts the root and turns the arm, Swing turns just the arm, and Dash
  // moves just the root.
  return {
      {"Units/Hero.prefab.json", kHero},
      {"Units/Wolf.prefab.json", kWolf},
      {"Units/Arrow.prefab.json", R"({"name": "Arrow"})"},
      {"Units/HeroMachine.asset.json", kHeroMachine},
      {"Units/WolfMachine.asset.json", kWolfMachine},
      {"Clips/Stand.asset.json", Clip("Loop", "0, 0, 0", unturned)},
      {"Clips/Run.asset.json", Clip("Loop", "0, 0.5, 0", quarter_turn)},
      {"Clips/Swing.asset.json", Clip("Once", "0, 0, 0", quarter_turn)},
      {"Clips/Dash.asset.json", Clip("Once", "4, 2, 0", unturned)},
      {"Sounds/Hit.wav", Sound(0.5f)},
      {"Sounds/Voice.wav", Sound(2.3f)},
      {"Music/Theme.wav", Sound(1)},
      {"Music/Common/Win.wav", Sound(1)},
      {"Shakes/Side.asset.json", Shake("E_ST_RL")},
      {"Shakes/Zoom.asset.json", Shake("E_ST_FN")},
      {"Camera.prefab.json", kCamera},
  };
}

}  // namespace test
