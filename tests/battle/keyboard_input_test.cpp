/*
 * Feeds held keys and skill messages to a keyboard source and compares the commands that reach a
 * scripted player. Poll empties the player's list, runs one Update and returns what arrived,
 * joined by commas. Input is therefore set up before a Poll, and a second Poll shows what the
 * first left over.
 */
#include "battle/input/keyboard_input.h"

#include "platform/engine/input/input.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::EndsWith;

class KeyboardInputTest : public test::BattleTest {
 protected:
  KeyboardInputTest() {
    vm.Run(R"(
      player = {got = {}}
      function player:AddCommandFromJoystick(...)
        table.insert(self.got, table.concat({...}, " "))
        if OnCommand then OnCommand() end
      end
      keys = LuaAvatarFactory.GetKeyboardInput(player))");
    keys = vm.Eval<Ref<KeyboardInput>>("keys");
  }
  // Input is reached through static calls, so keys left down here could still be held in the next
  // test.
  ~KeyboardInputTest() override { Hold({}); }

  static void Hold(const std::vector<KeyCode>& held) {
    for (const KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D}) {
      Input::Post(KeyEvent{key, std::ranges::count(held, key) > 0});
    }
    RunFrames();
  }

  /// The commands of one update.
  std::string Poll() {
    vm.Run("player.got = {}; keys:Update()");
    return vm.Eval<std::string>("table.concat(player.got, ', ')");
  }

  // The second pair comes out first: skill 5 is expected as "9 1 2 3 4 5 7".
  void Cast(int skill) { keys->DoMsg(SkillData({3, 4}, {1, 2}, skill, 7)); }

  static constexpr const char* kStop = "2 0 0 0 0 0 0";
  Ref<KeyboardInput> keys;
};

TEST_F(KeyboardInputTest, HeldKeysMoveAndTheirReleaseStopsOnce) {
  EXPECT_EQ(Poll(), "");
  Hold({KeyCode::W, KeyCode::D});
  EXPECT_EQ(Poll(), "0 1 1 0 0 0 0");
  Hold({KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D});
  EXPECT_EQ(Poll(), "0 -1 -1 0 0 0 0");

  vm.Run("keys:SetEnable(false)");
  // Both happen while disabled: the stop is still owed after enabling, but the cast is dropped.
  Hold({});
  Cast(1);
  EXPECT_EQ(Poll(), "");
  vm.Run("keys:SetEnable(true)");
  EXPECT_EQ(Poll(), kStop);
  EXPECT_EQ(Poll(), "");
}

TEST_F(KeyboardInputTest, EachSkillIsCastOnceInAHandOver) {
  for (const int skill : {1001, 1001, 1002}) Cast(skill);
  Hold({KeyCode::A});
  EXPECT_EQ(Poll(), "9 1 2 3 4 1001 7, 9 1 2 3 4 1002 7, 0 -1 0 0 0 0 0");
}

TEST_F(KeyboardInputTest, AStopThatDidNotFitComesWithTheNextHandOver) {
  Hold({KeyCode::D});
  Poll();
  Hold({});
  // Skill 5 is the last to fit. The sixth is not kept, since the next poll yields the stop alone.
  for (int skill = 1; skill <= 6; ++skill) Cast(skill);
  EXPECT_THAT(Poll(), EndsWith("4 7, 9 1 2 3 4 5 7"));
  EXPECT_EQ(Poll(), kStop);
  EXPECT_EQ(Poll(), "");
}

TEST_F(KeyboardInputTest, TheScriptMayFailOrDestroyTheSourceInAHandOver) {
  // The first command is recorded before its error, the second destroys the source, and so the
  // third never arrives.
  vm.Run("function OnCommand() if #player.got == 1 then error('no') end keys:Destroy() end");
  for (int skill = 1; skill <= 3; ++skill) Cast(skill);
  EXPECT_EQ(Poll(), "9 1 2 3 4 1 7, 9 1 2 3 4 2 7");
  EXPECT_EQ(keys->get_ObjRef(), -1);
  log.TakeErrors();

  StopData unknown;
  unknown.msg_id_ = 10;
  keys->DoMsg(unknown);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("10:this msg id can NOT handle in Host"));
}

}  // namespace
}  // namespace client
