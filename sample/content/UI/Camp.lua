-- The scene "Login2", which the host loads once the game has started, and battles return to.
Camp = {}

local Preferences = require "UI.Preferences"
local Screens = require "UI.Screens"
local Session = require "Net.Session"

local function ShowLobby() Screens.Show("Lobby") end

-- Upright, the camera looks at the knight from nearer his side of the camp, and farther.
local PORTRAIT_VIEW = { x = -5, y = 2.8, size = 6 }

local function Look(portrait)
  local camera = Camera.get_main()
  if not camera then return end
  local place = camera:get_transform()
  local at = place:get_position()
  -- The scene's own view, as it stood when the camera was first looked through.
  Camp.landscapeView = Camp.landscapeView
                       or { x = at:x(), y = at:y(), size = camera:get_orthographicSize() }
  local view = portrait and PORTRAIT_VIEW or Camp.landscapeView
  place:set_position(Vector3.new_Instance_Single_Single_Single(view.x, view.y, at:z()))
  camera:set_orthographicSize(view.size)
end

Camp.OnDestroy = Fit.Forget

function Camp:Start()
  Fit.Arrange(self, {}, Look)
  Preferences.Restore()
  MusicManager.get_Instance():PlayBackMusic("Music/Lobby", true)
  Session.onWelcome = ShowLobby
  if Session.name then ShowLobby() else Screens.Show("Login") end
  Session.ShowHeldProblem()  -- Of a replay that was left.
end
