Lobby = {}
LobbyHero = {}  -- A row of the hero list; its table holds the row's name label.

local Battle = require "Battle.Battle"
local Heroes = require "Heroes"
local Screens = require "UI.Screens"
local Session = require "Net.Session"

local KNIGHT = 1
local HERO_COUNT = 32  -- The rows of Data/Heroes.csv.
local ROWS_A_STEP = 3

local function Describe(hero)
  return ("%s: health %d, damage %d"):format(hero.name, hero.health, hero.damage)
end
local PORTRAIT_PIXELS = 256
local PORTRAIT_HALF_HEIGHT = 1.9  -- World units: the hero as he stands in the camp, and a little more.
local SCENE_LAYER_ONLY = 1

-- Upright, the hero list and the portrait stand over the knight, and the card under him.
local PORTRAIT = {
  Heroes = { -200, 300 }, Frame = { 160, 430 }, Portrait = { 160, 430 },
  Logo = { 0, -112 }, News = { -206, -164 }, Card = { 0, -290 }, Name = { 0, -270 },
  About = { 0, -336 }, Fight = { 0, -434 }, Ping = { 0, -500 }, Settings = { 0, -590 },
}

Lobby.OnDestroy = Fit.Forget

function Lobby:Start()
  Fit.Arrange(self, PORTRAIT)
  local about = Describe(Heroes[KNIGHT])
  self.Name:set_text(Session.name)
  self.About:set_text(about)
  self.News:SetText("{1small} " .. require "News" .. " {2Settings,settings}")
  self.shown, self.first = {}, 1
  self.HeroList:SetDataSources(HERO_COUNT, false)
  self:ShowHeroLive()
  print(("lobby: %s the %s"):format(Session.name, about))
  if Session.name ~= Session.asked then
    self.Renamed:set_text(("%s is taken: here you are %s"):format(Session.asked, Session.name))
    print(("lobby: %s is taken, so %s is given"):format(Session.asked, Session.name))
  end
end

function Lobby:Update() self.Ping:set_text(Session.PingText()) end

-- The camp's hero, drawn live into the portrait by a camera of its own.
function Lobby:ShowHeroLive()
  local place = Vector3.new_Instance_Single_Single_Single(-5, 4.1, -20)
  local camera = RtMgr.get_Instance():SetRtTex(self.Portrait, place, Vector3.get_zero(),
                                               PORTRAIT_HALF_HEIGHT, PORTRAIT_PIXELS, PORTRAIT_PIXELS)
  camera:set_cullingMask(SCENE_LAYER_ONLY)
end

function Lobby:Settings_OnClick() Screens.Add("Settings") end

-- The news line's link.
function Lobby:OnHyperStringClick(key)
  if key == "settings" then Screens.Add("Settings") end
end

function Lobby:Fight_OnClick()
  RtMgr.get_Instance():Clear()
  Battle.Join()
end

-- The hero list: each cell shows a row, and a click on it tells about that hero.
function Lobby:SetCellDataHero(row)
  local slot = row % self.CellsCountHero
  self.CellsHero[slot + 1].name:set_text(Heroes[row + 1].name)
  self.shown[slot] = row + 1
end

for slot = 0, 9 do
  Lobby["HeroCell" .. slot .. "_OnClick"] = function(self)
    self.About:set_text(Describe(Heroes[self.shown[slot]]))
  end
end

-- The list springs to its end for any first row from the one that its cells reach beyond the last
-- row: past that one, Up would have to undo the steps that moved nothing before it moves the list.
function Lobby:Scroll(rows)
  local last = math.max(1, HERO_COUNT - self.CellsCountHero + 2)
  self.first = math.max(1, math.min(last, self.first + rows))
  self.HeroList:SpringDragObjToTagetCount(self.first)
end

function Lobby:Up_OnClick() self:Scroll(-ROWS_A_STEP) end

function Lobby:Down_OnClick() self:Scroll(ROWS_A_STEP) end
