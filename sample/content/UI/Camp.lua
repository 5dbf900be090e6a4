-- The scene "Login2", which the host loads once the game has started, and battles return to.
Camp = {}

local Screens = require "UI.Screens"
local Session = require "Net.Session"

local function ShowLobby() Screens.Show("Lobby") end

function Camp:Start()
  MusicManager.get_Instance():PlayBackMusic("Music/Lobby", true)
  Session.onWelcome = ShowLobby
  if Session.name then ShowLobby() else Screens.Show("Login") end
end
