Hud = {}

local Session = require "Net.Session"

function Hud:Update()
  self.Ping:set_text(Session.PingText())
  self.battle:PlaceRings()
  self.battle:PlacePlates()
end

-- The hint's pill is as wide as its text, with a margin at each end.
local HINT_MARGIN = 24

-- Upright, the window is too narrow for the hint beside the controls: it stands over them.
function Hud:Start() Fit.Arrange(self, { ["Hint/Help"] = { 0, 256 } }) end

Hud.OnDestroy = Fit.Forget

function Hud:ShowHint(text)
  self.Hint:set_text(text)
  local width = self.Hint:get_relativeSize():x() * self.Hint:get_FontSize() + 2 * HINT_MARGIN
  self.Help:set_Dimensions(Vector2.new(width, self.Help:get_Dimensions():y()))
end

-- A replay has no ping, and is skipped or left by its own buttons.
function Hud:ShowReplayControls()
  self.Line:SetActive(false)
  self.ReplayButtons:SetActive(true)
end

function Hud:Skip_OnClick() self.battle.OnEscape() end

function Hud:Leave_OnClick() self.battle.Quit() end

function Hud:ShowScores(units)
  local lines = {}
  for i, unit in ipairs(units) do lines[i] = ("%d   %s"):format(unit.score, unit.name) end
  self.Scores:set_text(table.concat(lines, "\n"))
  -- A long name goes on in the next line, within the board, which grows to hold it.
  local _, breaks = self.Scores:get_processedText():gsub("\n", "")
  self.Board:set_Dimensions(Vector2.new(260, 16 + 32 * (breaks + 1)))
end
