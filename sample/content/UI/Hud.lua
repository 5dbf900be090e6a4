Hud = {}

local Session = require "Net.Session"

function Hud:Update()
  self.Ping:set_text(Session.PingText())
  self.battle:PlaceRings()
end

function Hud:ShowScores(units)
  local lines = {}
  for i, unit in ipairs(units) do lines[i] = ("%d   %s"):format(unit.score, unit.name) end
  self.Scores:set_text(table.concat(lines, "\n"))
  -- A long name goes on in the next line, within the board, which grows to hold it.
  local _, breaks = self.Scores:get_processedText():gsub("\n", "")
  self.Board:set_Dimensions(Vector2.new(260, 16 + 32 * (breaks + 1)))
end
