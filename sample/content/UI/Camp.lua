-- The scene "Login2", which the host loads once the game has started, and battles return to.
Camp = {}

local Preferences = require "UI.Preferences"
local Screens = require "UI.Screens"
local Session = require "Net.Session"

local function ShowLobby() Screens.Show("Lobby") end

function Camp:Start()
  Preferences.Restore()
  MusicManager.get_Instance():PlayBackMusic("Music/Lobby", true)
  Session.onWelcome = ShowLobby
  if Session.name then ShowLobby() else Screens.Show("Login") end
  Session.ShowHeldProblem()  -- Of a replay that was left.
end
