Lobby = {}

local Battle = require "Battle.Battle"
local Heroes = require "Heroes"
local Session = require "Net.Session"

local KNIGHT = 1
local PORTRAIT_PIXELS = 256
local PORTRAIT_HALF_HEIGHT = 1.9  -- World units: the hero as he stands in the camp, and a little more.
local SCENE_LAYER_ONLY = 1

function Lobby:Start()
  local hero = Heroes[KNIGHT]
  local about = ("%s: health %d, damage %d"):format(hero.name, hero.health, hero.damage)
  self.Name:set_text(Session.name)
  self.About:set_text(about)
  self.News:SetText("{1small} " .. require "News")
  self:ShowHeroLive()
  print(("lobby: %s the %s"):format(Session.name, about))
end

function Lobby:Update() self.Ping:set_text(Session.PingText()) end

-- The camp's hero, drawn live into the portrait by a camera of its own.
function Lobby:ShowHeroLive()
  local place = Vector3.new_Instance_Single_Single_Single(-5, 4.1, -20)
  local camera = RtMgr.get_Instance():SetRtTex(self.Portrait, place, Vector3.get_zero(),
                                               PORTRAIT_HALF_HEIGHT, PORTRAIT_PIXELS, PORTRAIT_PIXELS)
  camera:set_cullingMask(SCENE_LAYER_ONLY)
end

function Lobby:Fight_OnClick()
  RtMgr.get_Instance():Clear()
  Battle.Join()
end
