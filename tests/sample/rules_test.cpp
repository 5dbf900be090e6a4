// The sample's battle rules, run as every client runs them: a throw goes for the nearest unit
// within its cone and reach, and lands a frame for each whole world unit of its way.

#include <gmock/gmock.h>

#include "base/file.h"
#include "support/script/script_vm.h"

namespace test {
namespace {

class Rules : public testing::Test {
 protected:
  Rules() {
    const auto source = base::ReadFile(SKIRMISH_SAMPLE_CONTENT "Battle/Rules.lua");
    vm.SetGlobal("source", std::string(source.value().begin(), source.value().end()));
    // Players only: a bot would walk off on its own.
    vm.Run(R"(
      package.loaded.Heroes = {{health = 100, damage = 25, speed = 40, isBot = 0}}
      Rules = assert(loadstring(source))()

      -- Units 1, 2, ... stand at the given places; unit 1 throws.
      function Field(...)
        told, rules = {}, Rules.New(function(event, unit)
          table.insert(told, ("%s %d %d"):format(event, unit.id, rules.frame))
        end)
        local places, joins = {...}, {}
        for id = 1, #places do joins[id] = {unit = id, action = Rules.JOIN, x = 1, name = "P" .. id} end
        rules:Step(joins)
        for id, place in ipairs(places) do rules.units[id].x, rules.units[id].y = place[1], place[2] end
        told = {}
      end

      function Throw(x, y) rules:Step({{unit = 1, action = Rules.THROW, x = x, y = y}}) end

      -- What was told, once the frames have run.
      function After(frames)
        for _ = 1, frames do rules:Step({}) end
        return table.concat(told, ", ")
      end)");
  }

  ScriptVm vm;
};

TEST_F(Rules, AThrowGoesForAUnitWithinItsConeAndReach) {
  struct Case {
    const char* target;
    const char* toward;
    const char* told;
  };
  const Case cases[] = {
      {"500, 0", "100, 0", "Throws 1 2, IsHit 2 7"},    // Frame 2; 5 world units: frame 7.
      {"500, 280", "100, 0", "Throws 1 2, IsHit 2 9"},  // 29 degrees off; 7.8 units.
      {"500, 300", "100, 0", ""},                       // 31 degrees off.
      {"-500, 0", "100, 0", ""},                        // Behind.
      {"900, 0", "100, 0", "Throws 1 2, IsHit 2 11"},   // At the end of its reach.
      {"901, 0", "100, 0", ""},
      {"40, 0", "100, 0", "Throws 1 2, IsHit 2 2"},  // Less than a unit: in the same frame.
      {"0, 500", "-1, 100", "Throws 1 2, IsHit 2 7"},
      {"500, 0", "0, 0", ""},  // No direction.
  };
  for (const Case& c : cases) {
    vm.Run(fmt::format("Field({{0, 0}}, {{{}}}) Throw({})", c.target, c.toward));
    EXPECT_EQ(vm.Eval<std::string>("After(12)"), c.told) << c.target << " toward " << c.toward;
  }
}

TEST_F(Rules, TheThrowsArrowIsAsLongAsItsReach) {
  const auto skills = base::ReadFile(SKIRMISH_SAMPLE_CONTENT "Battle/Skills.lua");
  vm.SetGlobal("skills", std::string(skills.value().begin(), skills.value().end()));
  vm.Run(R"(
    package.loaded["Battle.Rules"] = Rules
    local ids = assert(loadstring(skills))()
    local _, _, range = LuaNDBDataManager.GetDataByIDWithName("TbSkill", ids.THROW, "RangeParamArray")
    reach = range[2] * 100)");
  for (const auto& [beyond, hits] : {std::pair{0, true}, std::pair{1, false}}) {
    vm.Run(fmt::format("Field({{0, 0}}, {{reach + {}, 0}}) Throw(100, 0)", beyond));
    EXPECT_EQ(vm.Eval<std::string>("After(12)").find("IsHit 2") != std::string::npos, hits)
        << "at the arrow's tip and " << beyond << " beyond";
  }
}

TEST_F(Rules, AThrowTakesTheNearestHurtsOnceAndWaitsForItsRecharge) {
  vm.Run("Field({0, 0}, {600, 0}, {300, 100}) Throw(100, 0)");  // In frame 2.
  EXPECT_EQ(vm.Eval<std::string>("After(6)"), "Throws 1 2, IsHit 3 6");
  EXPECT_EQ(vm.Eval<int>("rules.units[3].health"), 85);
  EXPECT_EQ(vm.Eval<int>("rules.units[3].hitBy.id"), 1);

  // It recharges for 15 frames, to the end of frame 16.
  vm.Run("told = {} while rules.frame < 15 do rules:Step({}) end Throw(100, 0)");
  EXPECT_EQ(vm.Eval<std::string>("After(0)"), "") << "still recharging";
  vm.Run("Throw(100, 0)");
  EXPECT_EQ(vm.Eval<std::string>("After(0)"), "Throws 1 17");
}

TEST_F(Rules, AThrowAtAUnitThatLeavesOrFallsLandsOnNoOne) {
  vm.Run(R"(
    Field({0, 0}, {800, 0}) Throw(100, 0)
    rules:Step({{unit = 2, action = Rules.LEAVE, x = 0, y = 0}}))");
  EXPECT_EQ(vm.Eval<std::string>("After(10)"), "Throws 1 2, Leaves 2 3");

  vm.Run("Field({0, 0}, {800, 0}) Throw(100, 0) rules.units[2].down = 30");
  EXPECT_EQ(vm.Eval<std::string>("After(10)"), "Throws 1 2");
  EXPECT_EQ(vm.Eval<int>("rules.units[2].health"), 100);
}

}  // namespace
}  // namespace test
