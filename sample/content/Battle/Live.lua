-- Where a battle's frames come from while it is being fought: the relay, over KCP. The player's
-- commands go there too, and take effect only when they come back in a frame.
local Messages = require "Net.Messages"
local Rules = require "Battle.Rules"
local Session = require "Net.Session"

local Live = { title = "battle", hint = "Stick, WASD  move    Attack, Space    Throw: hold, aim" }
Live.__index = Live

local UDP = 1
local KEY_SPACE = 32

local function Send(action, x, y)
  Messages.ToBattle(Messages.COMMAND, Buffer.New():WriteUInt8(action):WriteInt8(x):WriteInt8(y))
end

function Live.New(recordPath) return setmetatable({ recordPath = recordPath }, Live) end

function Live:Start(battle)
  local recorder = GameRecorder.get_Instance()
  recorder:Enable(true)
  recorder:StartRecord(Config.gameId)

  Messages.handlers[Messages.LINK_UP] = function()
    Messages.ToBattle(Messages.JOIN, Buffer.New():WriteUInt32(Session.ticket))
  end
  Messages.handlers[Messages.ENTER] = function(body) battle:Enter(body) end
  Messages.handlers[Messages.FRAME] = function(body) battle:RunFrame(body) end
  self.keyboard, self.x, self.y = LuaAvatarFactory.GetKeyboardInput(self), 0, 0
  self.battle = battle
  -- Without a ticket the lobby has just been lost, and the screen says so already.
  if Session.ticket then LuaNetwork.BattleConnect(Config.host, Session.battlePort, UDP) end
end

function Live:Update()
  if not self.battle.own then return end
  if not self.touch then
    self.touch = LuaNTools.AddChildNotLose(self.battle.hud.gameObject, "Battle/Controls")
    self.touch:Steer(self)
  end
  self.touch:Update()
  self.keyboard:Update()
  if Input.GetKeyDown(KEY_SPACE) then self:Attack() end
end

-- From the keyboard: a move in every frame, or a stop, which has no direction.
function Live:AddCommandFromJoystick(_, x, y) self:Move(x, y) end

-- What the touch controls steer. A move is sent only when it changes.
function Live:Move(x, y)
  if x == self.x and y == self.y then return end
  self.x, self.y = x, y
  Send(Rules.MOVE, x, y)
end

function Live:Attack() Send(Rules.ATTACK, 0, 0) end

function Live:Throw(x, y) Send(Rules.THROW, x, y) end

function Live:Avatar() return self.battle.views[self.battle.own.id].avatar end

function Live:Facing() return self.battle.own.facing end

-- Whether the hero stands: one that is down does nothing until it rises.
function Live:CanAct() return self.battle.own.down == 0 end

function Live:CanThrow()
  local own = self.battle.own
  return own.recharge == 0 and own.swing == 0 and own.down == 0
end

function Live:Escape() Send(Rules.LEAVE, 0, 0) end

function Live:Save() GameRecorder.get_Instance():SaveToFile(self.recordPath) end

function Live:Close()
  GameRecorder.get_Instance():StopRecord()
  LuaNetwork.BattleDisConnect()
  self.keyboard:Destroy()
  if self.touch then self.touch:Release() end
end

return Live
