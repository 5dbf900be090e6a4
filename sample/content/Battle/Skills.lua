-- The skills of the touch controls, and the table "TbSkill" through which the host's aiming reads
-- how a skill is aimed. Its rows answer as the host asks: a type letter, whether the value is a
-- list, and the value.
local Rules = require "Battle.Rules"

local Skills = { ATTACK = 1001, THROW = 1002 }

local HUNDREDTHS = 100  -- The rules' lengths are in hundredths of a world unit.

-- The throw's arrow: 1 wide and as long as the rules let a stone fly (in world units), from the
-- hero's feet, with the ring of its reach shown. Its cone is the whole circle, so that a throw goes
-- behind the hero as readily as ahead: the arrow points wherever the finger is dragged.
local WHOLE_CIRCLE = 360
local ROWS = {
  [Skills.THROW] = { RangeParamArray = { 1, Rules.THROW_RANGE / HUNDREDTHS, WHOLE_CIRCLE, 0, 0, 1 },
                     SkillFilterPreb = "arrow" },
}

local FLOATS, TEXT = string.byte("f"), string.byte("s")

LuaNDBDataManager = LuaNDBDataManager or {}

function LuaNDBDataManager.GetDataByIDWithName(table, id, column)
  local row = table == "TbSkill" and ROWS[id]
  if not row or row[column] == nil then return nil end
  local value = row[column]
  if type(value) == "table" then return FLOATS, true, value end
  return TEXT, false, value
end

return Skills
