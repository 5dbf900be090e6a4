/*
 * Plays sounds and music through the script's two managers and checks which clips sound on which
 * object, and how loud. Sound effects sit on the object that the script passes, or on the camera's
 * object when it passes none; music sits on the object named NeverDestroyObj. The tests advance
 * time by frames or seconds, because the gate against repeats, the fading and the delays depend on
 * it.
 */
#include "sound/music/music_manager.h"
#include "sound/sources/audio_manager.h"
#include "sound/sources/play_audio_on_enable.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

class SoundTest : public test::BattleTest {
 protected:
  SoundTest() {
    vm.SetGlobal("a", a);
    vm.SetGlobal("b", b);
    vm.Run("sounds, music = AudioManager.get_Instance(), MusicManager.get_Instance()");
  }

  float MusicLevel() const { return root->GetComponent<AudioSource>()->get_volume(); }

  const Handle<GameObject> root = NewObject("NeverDestroyObj");
  const Handle<GameObject> a = NewObject("A");
  const Handle<GameObject> b = NewObject("B");
  Handle<GameObject> ear = AddCamera()->get_gameObject();
};

TEST_F(SoundTest, AClipStartsOnceInFiveFramesUnlessItIsSpatial) {
  // After four frames the clip is still refused, even on another object, and after the fifth it
  // plays. The call with 1 as its last argument is spatial and passes the gate at once.
  vm.Run("sounds:PlayAudio('Sounds/Hit', a)");
  RunFrames(4);
  vm.Run("sounds:PlayAudio('Sounds/Hit', b); sounds:PlayAudio('Sounds/Hit', nil, 1)");
  EXPECT_THAT(SoundsOn(b), IsEmpty());
  EXPECT_THAT(SoundsOn(ear), ElementsAre("Hit"));
  RunFrames(1);
  vm.Run("sounds:PlayAudio('Sounds/Hit', b)");
  EXPECT_THAT(SoundsOn(b), ElementsAre("Hit"));
}

TEST_F(SoundTest, SourcesAreReusedAndStoppedByPath) {
  vm.Run(
      "for _, clip in ipairs{'Hit', 'Hit', 'Voice'} do sounds:PlayAudio('Sounds/' .. clip, a, 1) "
      "end");
  EXPECT_THAT(SoundsOn(a), ElementsAre("Hit", "Voice"));
  RunFor(0.6);
  // Stopping the clip on b must leave the one on a alone, which shows once the sounds resume and
  // Voice is back.
  vm.Run("sounds:StopAudio('Sounds/Voice', b); sounds:PauseAudio()");
  EXPECT_THAT(SoundsOn(a), IsEmpty());
  vm.Run("sounds:ResumeAudio(); sounds:set_AudioVolume(0.5); sounds:PlayAudio('Music/Theme', a)");
  // Theme stands where Hit stood before, so the source of the finished clip was taken again.
  EXPECT_THAT(SoundsOn(a), ElementsAre("Theme", "Voice"));
  for (const auto source : a->GetComponents<AudioSource>()) EXPECT_EQ(source->get_volume(), 0.5f);
  vm.Run("sounds:StopAudio('Sounds/Voice', a)");
  EXPECT_THAT(SoundsOn(a), ElementsAre("Theme"));
}

TEST_F(SoundTest, FailuresAreReportedUnderTheOperationsName) {
  // A call without a manager reports to the script's own LogError, while a clip that cannot be
  // found goes to the log.
  vm.Run(R"(
    LuaDebug = {LogError = function(text) report = text end}
    AudioManager.PlayAudio(nil, "Sounds/Hit")
    sounds:PlayAudioLoop("Units/Hero"))");
  EXPECT_EQ(vm.Eval<std::string>("report"),
            "[CustomRawFuncDic] AudioMgrPlayAudio audioMgr is null!");
  EXPECT_THAT(
      log.TakeErrors(),
      ElementsAre("PlayAudioLoop音效加载错误，无此音效，或名字配置错误，请检查：Units/Hero"));
}

TEST_F(SoundTest, TheChannelsIgnoreTheGateAndOutliveTheirCamera) {
  // The second round repeats the checks with a new camera, since the channels have to work again
  // after the old camera took their sources with it.
  for (int scene = 0; scene < 2; ++scene) {
    // The gate is shut, so this Hit stays silent; the single Hit expected below comes from the
    // dialogue.
    vm.Run("sounds:enabled(false); sounds:PlayAudio('Sounds/Hit')");
    EXPECT_TRUE(vm.Eval<bool>("sounds:PlayAudioOnlyOne('Sounds/Voice')"));
    // The channel is still busy with Voice, so a second clip is turned away.
    EXPECT_FALSE(vm.Eval<bool>("sounds:PlayAudioOnlyOne('Sounds/Hit')"));
    vm.Run(R"(
      sounds:PlaySceneAudio("Music/Theme")
      sounds:PlayDialogueAudioOverLap("Sounds/Voice", 1)
      sounds:PlayDialogueAudioOverLap("Sounds/Hit", 1))");
    EXPECT_THAT(SoundsOn(ear), ElementsAre("Voice", "Theme", "Hit"));
    vm.Run("sounds:StopAllDialogueAudio()");
    RunFor(1.5);
    EXPECT_THAT(SoundsOn(ear), ElementsAre("Theme"));

    Object::DestroyImmediate(ear);
    // Without a camera there is nothing to play on, and the call must answer false.
    EXPECT_FALSE(vm.Eval<bool>("sounds:PlayAudioOnlyOne('Sounds/Hit')"));
    ear = AddCamera()->get_gameObject();
  }
}

TEST_F(SoundTest, DialogueDucksTheMusicForWholeSeconds) {
  vm.Run(R"(
    music:set_MusicVolume(0.8); music:PlayBackMusic("Music/Theme", true)
    sounds:PlayDialogueAudio("Sounds/Voice", 0.5, true, 0))");
  // Dialogue lowers the music to 0.8 * 0.5 = 0.4, which still holds at 2.9 seconds and has ended
  // by 3.1.
  RunFor(2.9);
  EXPECT_FLOAT_EQ(MusicLevel(), 0.4f);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(MusicLevel(), 0.8f);
}

TEST_F(SoundTest, MusicWhoseVolumeChangedMeanwhileComesBackInTenSteps) {
  vm.Run("sounds:PlayDialogueAudio('Sounds/Hit', 0.5, false, 1); music:set_MusicVolume(0.25)");
  std::vector<float> levels = {MusicLevel()};
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames();
    // Frames without a change are skipped, so the list holds only the steps.
    if (MusicLevel() != levels.back()) levels.push_back(MusicLevel());
  }
  // The way back leads from 0.5 to the old volume 1 in ten steps of 0.05, so 0.55 comes first;
  // only then does the volume set meanwhile, 0.25, take effect.
  const std::vector expected = {0.25f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f,
                                0.8f,  0.85f, 0.9f, 0.95f, 1.f,  0.25f};
  EXPECT_THAT(levels, Pointwise(FloatNear(1e-4f), expected));
}

TEST_F(SoundTest, ChangeMusicLoadsButDoesNotPlay) {
  vm.Run("music:ChangeMusic('Music/Theme', true)");
  EXPECT_THAT(SoundsOn(root), IsEmpty());
  // The change must not cut off the winning music that is already playing.
  vm.Run("music:PlayerWinMusic(); music:ChangeMusic('Music/Theme', true)");
  EXPECT_THAT(SoundsOn(root), ElementsAre("Win"));

  // A path that cannot be loaded still ends the music before it.
  vm.Run("music:PlayBackMusic('Units/Hero', true)");
  EXPECT_THAT(SoundsOn(root), IsEmpty());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("can't load audio at path: Units/Hero"));

  // Without the root both calls must pass quietly, and a new object of the same name is then
  // picked up.
  Object::DestroyImmediate(root);
  vm.Run("music:PlayBackMusic('Music/Theme', true); music:StopBackMusic()");
  const Handle<GameObject> new_root = NewObject("NeverDestroyObj");
  vm.Run("music:PlayBackMusic('Music/Theme', true)");
  EXPECT_THAT(SoundsOn(new_root), ElementsAre("Theme"));
}

TEST_F(SoundTest, AComponentPlaysItsSoundSomeTimeAfterItIsEnabled) {
  // The object stays inactive until both fields are set, because enabling it is what starts the
  // delay. The delay of 0.5 seconds falls between the checks at 0.45 and 0.55.
  a->SetActive(false);
  const auto player = a->AddComponent<PlayAudioOnEnable>();
  player->audioPath = "Sounds/Voice";
  player->deltaTime = 0.5f;
  a->SetActive(true);
  RunFor(0.45);
  EXPECT_THAT(SoundsOn(ear), IsEmpty());
  RunFor(0.1);
  EXPECT_THAT(SoundsOn(ear), ElementsAre("Voice"));
}

}  // namespace
}  // namespace client
