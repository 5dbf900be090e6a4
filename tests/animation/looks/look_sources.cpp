/*
 * Supplies the toon unit, its state machine and the looks as JSON text keyed by asset path. The
 * parts refer to each other by path: the prefab names its machine, and the machine's Hit state
 * names the look it pushes. Renaming an entry therefore means changing these references and the
 * tests' script calls too.
 */
#include "look_sources.h"

namespace test {

// Values left out fall back to the defaults of the class, and tests count on that: Red and Scarlet
// carry no _Color and still tint red, and Hurt names no duration but lasts 1 s. The event at 0.1 s
// and Struck's 0.5 s put the end of the look near 0.6 s, before Hit goes back to Stand at exit
// time 1.
Sources LookSources() {
  return {
      {"Units/Toon.prefab.json", R"({
        "template": "Units/Hero.prefab", "name": "Toon",
        "components": [{"class": "AnimationCallback", "stateMachineData": "Units/ToonMachine.asset"}],
        "children": [{"name": "Skin", "components": [{"class": "SkinnedMeshRenderer", "bones": [],
          "mesh": {"vertices": [[-1, 0, 0], [-1, 2, 0], [1, 2, 0], [1, 0, 0]],
                   "normals": [[0, 0, -1], [0, 0, -1], [0, 0, -1], [0, 0, -1]],
                   "uv": [[0, 0], [0, 1], [1, 1], [1, 0]],
                   "triangles": [0, 1, 2, 0, 2, 3]},
          "materials": [{"shader": "Shader/Cartoon Silhoutte.shader",
                         "colors": {"_Color": [1, 0.5, 0.25, 1]}}]}]}]})"},
      {"Units/ToonMachine.asset.json", R"({
        "class": "SimpleStateMachineData",
        "arrTriggerKey": ["hit"], "arrBoolKey": ["hit"],
        "anyStateData": {"transisData": [
          {"destName": "Hit", "duration": 0, "conditions": [{"mode": "If", "parameter": "hit"}]}]},
        "statesData": [
          {"name": "Stand", "clipPathFilenameArray": ["Clips/Stand"]},
          {"name": "Hit", "clipPathFilenameArray": ["Clips/Swing"],
           "eventDataList": [{"times": [0.1], "funcNames": ["ChangeMaterial"],
                              "objectAssetPathNames": ["Looks/Struck"]}],
           "transisData": [{"destName": "Stand", "duration": 0, "conditions": [{"exitTime": 1}]}]}]})"},
      {"Looks/Struck.asset.json", R"({"class": "MaterialParameterAssetStruck", "duration": 0.5})"},
      {"Looks/Hurt.asset.json", R"({"class": "MaterialParameterAssetHurt"})"},
      {"Looks/Grey.asset.json", R"({"class": "MaterialParameterAssetGrey"})"},
      {"Looks/Soul.asset.json",
       R"({"class": "MaterialParameterAssetAbstractSoul", "duration": 0.5})"},
      {"Looks/Red.asset.json", R"({"class": "MaterialParameterAssetChangeColor"})"},
      {"Looks/Scarlet.asset.json", R"({"class": "MaterialParameterAssetChangeColor"})"},
      {"Looks/Blue.asset.json",
       R"({"class": "MaterialParameterAssetChangeColor", "_Color": [0, 0, 1, 1]})"},
      {"Looks/Plain.asset.json", R"({"class": "MaterialParameterAsset"})"},
  };
}

}  // namespace test
