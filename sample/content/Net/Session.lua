-- The player's stay with the server: the SDK's login, the lobby connection, and its return after
-- a failure.
local Messages = require "Net.Messages"
local Screens = require "UI.Screens"

local Session = {
  asked = nil,  -- The name that the player typed.
  name = nil,  -- The lobby's for the player: the one asked for, or with a number if it was taken.
  ticket = nil,  -- While in the lobby, like the next.
  battlePort = nil,
  ping = nil,  -- In milliseconds.
  onWelcome = nil,  -- Set by the screen: what to do once in the lobby, or in it again.
  holding = false,  -- While something plays that needs no server, a failure waits for its end.
  held = nil,  -- The failure that waits.
}

local function Connect()
  PingManager.get_Instance():ClearPing(0)  -- Its time-out also covers a lobby that never greets.
  if not LuaNetwork.PlayerConnect(Config.host, Config.lobbyPort, "") then
    Client.ListenNetwork("Player")
  end
end

function Session.SignIn(name)
  Session.asked, Session.name = name, name
  PlatformState.get_Instance():QVSDKLogin()
end

-- A real game would hand the answer's token to its lobby, which would check it with the SDK's.
function Session.OnSdkLogin(answer)
  if answer:match('"code"%s*:%s*1[^%d]') then return Connect() end
  Screens.ShowProblem("The sign-in was refused.", function() Session.SignIn(Session.asked) end)
end

function Session.Close()
  Session.ticket, Session.ping = nil, nil
  PingManager.get_Instance():PausePing(true)
  LuaNetwork.PlayerDisConnect()
  LuaNetwork.BattleDisConnect()
end

function Session.Fail(text)
  Session.Close()
  if Session.holding then
    Session.held = Session.held or text
    return print("session: held until the replay ends: " .. text)
  end
  Screens.ShowProblem(text, Connect)
end

-- A replay needs no server: one that is lost meanwhile is told of once the replay is over or left.
function Session.HoldProblems() Session.holding = true end

function Session.ShowHeldProblem()
  local text = Session.held
  Session.holding, Session.held = false, nil
  if text then Screens.ShowProblem(text, Connect) end
end

function Session.PingText() return Session.ping and ("Ping %d ms"):format(Session.ping) or "" end

Messages.handlers[Messages.HELLO] = function()
  local body = Buffer.New():WriteUInt32(#Session.asked):WriteBytes(Session.asked)
  Messages.ToLobby(Messages.LOGIN, body)
end

Messages.handlers[Messages.WELCOME] = function(body)
  Session.ticket, Session.battlePort = body:ReadUInt32(), body:ReadUInt16()
  Session.name = body:ReadBytes(body:ReadUInt32())
  PingManager.get_Instance():ClearPing(0)
  PingManager.get_Instance():SendPing()
  Session.onWelcome()
end

Messages.handlers[Messages.PONG] = function()
  local isFirst = not Session.ping
  Session.ping = PingManager.get_Instance():HandlePing()
  if isFirst then print("lobby: ping " .. Session.ping .. " ms") end
end

return Session
