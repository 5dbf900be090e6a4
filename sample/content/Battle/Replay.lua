-- Where a battle's frames come from when it is watched again: its record.
local Messages = require "Net.Messages"
local Session = require "Net.Session"

local Replay = { title = "replay", hint = "Replay        Skip, Esc  to the end" }
Replay.__index = Replay

function Replay.New(recordPath) return setmetatable({ recordPath = recordPath }, Replay) end

function Replay:Start(battle)
  self.battle, self.file = battle, LuaRecordFile.GetRecordFile(self.recordPath)
  Session.HoldProblems()  -- It plays to its end without the server.
  battle.hud:ShowReplayControls()
  battle:Enter(Messages.Body(LuaRecordFile.GetEnterData(self.file)))
  while not battle.own and self:Tick() do end  -- What happened before the player came.
end

-- Runs the next frame; false when there was none.
function Replay:Tick()
  if self.battle.isOver then return false end
  local id, address, length = LuaRecordFile.GetNextFrameInfo(self.file)
  if id ~= Messages.FRAME then return false end
  self.battle:RunFrame(Messages.Body(address, length))
  return true
end

function Replay:Escape()
  while self:Tick() do end
end

function Replay:Close() LuaRecordFile.Close(self.file) end

return Replay
