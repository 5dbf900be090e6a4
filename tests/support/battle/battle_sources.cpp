#include "support/battle/battle_sources.h"

#include "support/sound/sound.h"

namespace test {
namespace {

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

constexpr const char* kWolf = R"({
  "template": "Units/Hero.prefab", "name": "Wolf", "scale": [3, 3, 3],
  "components": [{"class": "AnimationCallback", "stateMachineData": null,
                  "overrideStateMachineData": "Units/WolfMachine.asset"}]
})";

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
  return fmt::format(R"({{"class": "AnimationClip", "wrapMode": "{}", "tracks": [
      {{"path": "Root", "times": [0, 1], "values": [0, 0, 0, {}]}},
      {{"path": "Root/Arm", "property": "Rotation", "times": [0, 1], "values": [0, 0, 0, 1, {}]}}]}})",
                     wrap_mode, root, arm);
}

std::string Shake(const std::string& type) {
  return fmt::format(R"({{"class": "ScreenShakeAsset", "m_ShakeType": "{}", "m_Multiple": 2,
                          "m_Curve": {{"keys": [[0, 0, 0.5, 0.5], [0.3, 0.15, 0.5, 0.5]]}}}})",
                     type);
}

std::string Sound(float seconds) {
  const base::Bytes file = ToneFile({.seconds = seconds, .rate = 8000});
  return {file.begin(), file.end()};
}

}  // namespace

Sources BattleSources() {
  const std::string unturned = "0, 0, 0, 1";
  const std::string quarter_turn = "0, 0, -0.7071068, 0.7071068";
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
