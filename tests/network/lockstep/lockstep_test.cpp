/*
 * Checks the fixed limits of the lockstep structures that scripts fill: five commands to a
 * player's step, twelve hand-overs to a slot. Going over a limit is refused with false, whereas a
 * count or index that makes no sense throws.
 */
#include <gmock/gmock.h>

#include "network/lockstep/players.h"
#include "support/log_capture.h"

namespace client::LockStepSever {
namespace {

static_assert(CollisionDefine::FightObjectMask == 25600 && CollisionDefine::BulletMask == 27904 &&
              CollisionDefine::ThroughBulletMask == 11520 &&
              CollisionDefine::SkillFilterMask == 2304 && CollisionDefine::FloatStateMask == 9216);

TEST(StructPlayerCommand, HoldsFiveCommandsAndClearingKeepsTheirArguments) {
  StructPlayerCommand commands(0);
  for (int round = 0; round < 2; ++round) {
    // The sixth command is refused. The second round shows that Clear frees all five slots.
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(commands.AddCommand({.command_id = 9, .n_arg0 = i}), i < 5);
    commands.Clear();
  }
  // Clear sets the id to -1 but leaves the arguments of the earlier command in the slot.
  EXPECT_EQ(commands.GetCommand(4).command_id, -1);
  EXPECT_EQ(commands.GetCommand(4).n_arg0, 4);

  test::LogCapture log;
  for (const int index : {-1, 5}) {
    EXPECT_EQ(commands.GetCommand(index).command_id, 0);
    EXPECT_THAT(log.TakeMessages(), testing::ElementsAre("index is out bounds"));
  }
}

TEST(StructPlayerCommand, ACopySharesTheSlotsButNotTheCount) {
  StructPlayerCommand original(0);
  const StructPlayerCommand copy = original;
  // Added after the copy was made, the command shows in the copy's slot, while the copy's count
  // stays 0.
  original.AddCommand({.command_id = ActionDefine::ActionSkill});
  EXPECT_EQ(copy.GetCommand(0).command_id, 9);
  EXPECT_EQ(copy.command_number, 0);
}

TEST(StructStepServer, EachPlayersSlotTakesTwelveHandOvers) {
  StructStepServer step(40);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(step.Fill(3, 77, StructPlayerCommand(0)), i < 12);
  EXPECT_EQ(step.player_id[3], 77);
  // Slots that nobody filled must still be readable, with a count of 0 and no arguments.
  EXPECT_EQ(step.commands[4].number, 0);
  EXPECT_EQ(step.commands[4].commands[0].args.size(), 0u);
}

TEST(LockStep, CountsAndIndexesFromScriptsAreChecked) {
  StructPlayerCommand tampered(0);
  tampered.command_number = -1;
  EXPECT_THROW(tampered.AddCommand({}), base::Error);
  EXPECT_THROW(StructPlayerCommand().AddCommand({}), base::Error);
  EXPECT_THROW(StructStepServer(0).Fill(12, 1, {}), base::Error);
  EXPECT_THROW(StructMainPlayer(1).GetPlayerName(-1), base::Error);
  EXPECT_THROW(StructMainPlayer().GetCampID(0), base::Error);
}

}  // namespace
}  // namespace client::LockStepSever
