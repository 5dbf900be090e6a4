Lobby = {}

local Battle = require "Battle.Battle"
local Heroes = require "Heroes"
local Session = require "Net.Session"

local KNIGHT = 1

function Lobby:Start()
  local hero = Heroes[KNIGHT]
  local about = ("%s: health %d, damage %d"):format(hero.name, hero.health, hero.damage)
  self.Name:set_text(Session.name)
  self.About:set_text(about)
  self.News:SetText("{1small} " .. require "News")
  print(("lobby: %s the %s"):format(Session.name, about))
end

function Lobby:Update() self.Ping:set_text(Session.PingText()) end

function Lobby:Fight_OnClick() Battle.Join() end
