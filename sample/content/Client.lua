-- The global tables through which the host reaches the game.
local Battle = require "Battle.Battle"
local Messages = require "Net.Messages"
local Session = require "Net.Session"

require("UI.Screens").AnswerHost()

function Client.FuncApplicationPause() end

function Client.GlobalUpdateDestroy() Session.Close() end

function Client.ListenNetwork(name)
  Session.Fail(name == "Player" and "There is no connection to the lobby."
               or "There is no connection to the battle.")
end

function Client.SendPing() Messages.ToLobby(Messages.PING) end

function Client.PingTimeOut() Session.Fail("The server does not answer.") end

Client.OnEnterBattleScene = Battle.OnEnterScene
-- Escape closes Settings while they are open, and else goes to the battle.
function Client.EscapeBtnOnClick()
  if Settings and Settings.shown then return Settings.shown:Close_OnClick() end
  Battle.OnEscape()
end

ClientHandleMsg = { Handle = Messages.Dispatch }

PlatformHandler = {
  onQVSdkInit = function() PlatformState.get_Instance():QVSDKInit(Config.gameId) end,
  onQVLoginFinish = Session.OnSdkLogin,
}

-- The host's two script timers. The sample has nothing to time.
LuaUITimerManager = { UpdateUI = function() end }
LuaKZUITimerManager = LuaUITimerManager
