/*
 * Checks that events written into animation clips play and stop effects on the unit whose state
 * machine runs the clips. The tests move time on, or set the attack trigger from a script, and
 * then read the unit's list of live effects; no effect is played by a direct call. The second test
 * follows the render queue that such an effect takes from the unit, first as a plain number and
 * then from an interface panel.
 */
#include "avatars/effects/avatar_effect_manager.h"
#include "avatars/effects/effect_controller.h"
#include "avatars/effects/effect_manager.h"
#include "support/battle/battle_test.h"
#include "ui/panels/ui_panel.h"

namespace client {
namespace {

// A unit whose standing clip plays an aura once per stay, though two events ask for it, and whose
// swing plays a glow at 0.2 and stops it at 0.5. Both effects never end by time.
test::Sources StrikerSources() {
  // In eventDataList the arrays run side by side: the entries at one index of times, funcNames,
  // intVals2 and objectAssetPathNames make up one event. The attack trigger leads from any state
  // to Attack, which goes back to Stand at exitTime 1 with a duration of 0.1.
  return {
      {"Units/Striker.prefab.json", R"({
        "template": "Units/Hero.prefab", "name": "Striker",
        "components": [{"class": "AnimationCallback",
                        "stateMachineData": "Units/StrikerMachine.asset"}]
      })"},
      {"Units/StrikerMachine.asset.json", R"json({
        "class": "SimpleStateMachineData",
        "arrTriggerKey": ["attack"], "arrBoolKey": ["attack"], "arrIntKey": [],
        "anyStateData": {"transisData": [
          {"destName": "Attack", "duration": 0, "conditions": [{"mode": "If", "parameter": "attack"}]}]},
        "statesData": [
          {"name": "Stand", "clipPathFilenameArray": ["Clips/Stand"],
           "eventDataList": [{"times": [0.1, 0.6], "funcNames": ["PlayEffect", "PlayEffect"],
                              "intVals2": [-1, -1],
                              "objectAssetPathNames": ["Effects/Aura", "Effects/Aura"]}]},
          {"name": "Attack", "clipPathFilenameArray": ["Clips/Swing"],
           "eventDataList": [{"times": [0.2, 0.5], "funcNames": ["PlayEffect", "StopEffect"],
                              "intVals2": [0, 0],
                              "objectAssetPathNames": ["Effects/Glow", "Effects/Glow"]}],
           "transisData": [{"destName": "Stand", "duration": 0.1, "conditions": [{"exitTime": 1}]}]}
        ]
      })json"},
      {"Effects/Aura.prefab.json", R"({
        "name": "Aura",
        "components": [{"class": "EffectController", "lifeTime": -1, "allRenderNodes": ["./Quad"]}],
        "children": [{"name": "Quad", "components": [
          {"class": "MeshRenderer", "materials": [{"builtInShader": "Unlit/Texture"}]}]}]
      })"},
      {"Effects/Glow.prefab.json",
       R"({"name": "Glow", "components": [{"class": "EffectController", "lifeTime": -1}]})"},
  };
}

class ClipEffectEventsTest : public test::BattleTest {
 protected:
  ClipEffectEventsTest() : BattleTest(StrikerSources()) {}
  ~ClipEffectEventsTest() override { EffectManager::ForgetInstance(); }

  std::vector<std::string> Live() const {
    std::vector<std::string> paths;
    for (const Handle<EffectController>& effect : striker->effects()->live()) {
      paths.push_back(effect->effectPathFilename);
    }
    return paths;
  }

  const Ref<AvatarControl> striker = SpawnHero("Units/Striker");
};

TEST_F(ClipEffectEventsTest, ClipEventsPlayAndStopEffectsOnTheUnit) {
  RunFor(2.5);
  EXPECT_THAT(Live(), testing::ElementsAre("Effects/Aura")) << "once per stay in the state";

  // The Aura prefab sets no stopOnAnimStateEnd, so its end on leaving the state comes from having
  // been played by a clip event.
  vm.Run("hero:SetTrigger('attack')");
  RunFrames(2);
  EXPECT_THAT(Live(), testing::IsEmpty()) << "leaving the state stopped the aura";
  // This run ends between the glow's play at 0.2 and its stop at 0.5; the next 0.3 s carries the
  // swing past 0.5.
  RunFor(0.25);
  EXPECT_THAT(Live(), testing::ElementsAre("Effects/Glow"));
  RunFor(0.3);
  EXPECT_THAT(Live(), testing::IsEmpty());

  RunFor(1);
  EXPECT_THAT(Live(), testing::ElementsAre("Effects/Aura")) << "standing again plays it again";
}

TEST_F(ClipEffectEventsTest, EffectsFromClipEventsTakeTheUnitsRenderQueue) {
  const auto queue = [&] {
    const Handle<EffectController> aura = striker->effects()->live().at(0);
    return aura->allRenderNodes[0]->get_material()->get_renderQueue();
  };
  // Set before the aura exists: its first event comes at 0.1, so the effect has to pick up a queue
  // that the unit already holds.
  striker->animation_->SetRenderNodesQueueChange(3150);
  RunFor(0.2);
  EXPECT_EQ(queue(), 3150);

  // Among interface panels, a little above the panel's queue, also for effects already playing.
  const Handle<UIPanel> panel = NewObject("Panel")->AddComponent<UIPanel>();
  // The aura already plays here, so its queue must move with the panel's: a panel at 3000 would
  // put it at 3020.
  striker->animation_->SetPanel(panel);
  panel->OnUpdateRenderQueue();
  EXPECT_EQ(queue(), panel->GetRenderQueue() + 20);
}

}  // namespace
}  // namespace client
