-- The scene "Battle": it runs the frames of a source, Live or Replay, through the rules, and shows
-- what comes of them. The host calls its RenderUpdate and FakeCoreUpdate.
local Crowd = require "Battle.Crowd"
local DamageChart = require "Battle.DamageChart"
local Fog = require "Battle.Fog"
local Live = require "Battle.Live"
local Pasture = require "Battle.Pasture"
local Preferences = require "UI.Preferences"
local Replay = require "Battle.Replay"
local Rules = require "Battle.Rules"
local Screens = require "UI.Screens"
local Session = require "Net.Session"
local UnitView = require "Battle.UnitView"

local Battle = {}
Battle.__index = Battle

local FRAME_SECONDS = 0.1
local VIEW_CENTRE_Y, VIEW_WIDTH, VIEW_HEIGHT = 1.2, 26, 13.5
local REPORTED = {
  Joins = true, Leaves = true, Runs = true, Stops = true, Swings = true, Throws = true,
}

local OPENING_SECONDS = 2.5
local NEAR_ZOOM, FAR_ZOOM = 1, 0.75  -- Far shows a third more of the field each way.

local current, nextSource

local function RecordPath() return Application.get_persistentDataPath() .. "/last.wqdm" end

local function Leave(scene)
  if current then current:Close() end
  SceneLoader.get_Instance():LoadScene(scene)
end

function Battle.Join()
  Session.onWelcome = Battle.Join  -- After a failure, it is a new battle.
  nextSource = Live.New(RecordPath())
  Leave("Battle")
end

function Battle.Replay()
  nextSource = Replay.New(RecordPath())
  Leave("Battle")
end

function Battle.Quit()
  RenderSettings.set_fog(false)  -- The fog is the scene's, and would outlast the battle.
  Leave("Login2")
end

-- The battle opens out of a morning haze, the sunlit meadow glows, and its daisies come out.
local function OpenTheView()
  local eye = CameraControl.Instance():get_gameObject()
  local fog, haze = FogControl.Add(eye), Color.new_Instance_Single_Single_Single_Single(0.86, 0.9, 0.93, 1)
  fog:ChangeColor(haze, haze, OPENING_SECONDS)
  fog:ChangeFogRange(Vector2.new(0, 20), Vector2.new(70, 160), OPENING_SECONDS)
  BloomControl.Add(eye):Change(Vector2.new(1, 0), Vector2.new(0.8, 0.45), OPENING_SECONDS)
  local flowers = FlowerControl.Create("Props/Flowers", Vector3.get_zero())
  if flowers then
    flowers:SetTexture("Props/Disc")
    flowers:AlphaTween(0, 1, OPENING_SECONDS)
  end
end

-- Escape ends the battle or runs the replay to its end; on the result, it goes back to the lobby.
function Battle.OnEscape()
  if not current then return end
  if current.result then return Battle.Quit() end
  if current.own and not current.isOver then current.source:Escape() end
end

function Battle.OnEnterScene(manager)
  local self = setmetatable({ manager = manager, source = nextSource, views = {} }, Battle)
  current = self
  self.rules = Rules.New(function(event, unit) self:Show(event, unit) end)
  self.hud = Screens.Show("Hud")
  self.hud.battle = self
  self.hud:ShowHint(self.source.hint)
  SceneUIMgr.get_Instance():set_parent(self.hud.gameObject)
  self.fog, self.chart = Fog.New(), DamageChart.New()

  GameControl.SetFrameDur(FRAME_SECONDS)
  CameraControl.Instance():SetCameraViewRect(Vector2.new(0, VIEW_CENTRE_Y),
                                             Vector2.new(VIEW_WIDTH, VIEW_HEIGHT))
  local far = Preferences.IsCameraFar()
  CameraControl.Instance():SetSceneCamZoom(far and FAR_ZOOM or NEAR_ZOOM)
  print(("%s: the camera stands %s"):format(self.source.title, far and "far" or "near"))
  MusicManager.get_Instance():PlayBackMusic("Music/Battle", true)
  OpenTheView()
  Crowd.Gather()
  Pasture.Open()
  manager:SetSceneRefToHost(self)
  manager:set_IsFakeCoreUpdate(self.source.Tick ~= nil)
  self.source:Start(self)
end

function Battle:RenderUpdate()
  self.shownFrames = (self.shownFrames or 0) + 1
  if self.shownFrames == 2 then Crowd.Report() end  -- The crowd merges as the first one ends.
  Pasture.Update()
  if self.source.Update and not self.isOver then self.source:Update() end
  if self.own and not self.isOver then self:LookAround() end
end

-- The fog follows the own hero as it is drawn, and hides whoever it covers.
function Battle:LookAround()
  self.fog:Light(self.views[self.own.id]:Feet())
  for _, view in pairs(self.views) do view:SetSeen(view.isOwn or self.fog:Sees(view:Feet())) end
end

function Battle:FakeCoreUpdate() self.source:Tick() end

function Battle:Enter(body) self.ownId = body:ReadInt32() end

local function ReadCommands(body)
  local commands = {}
  while body:Remaining() > 0 do
    local command = { unit = body:ReadInt32(), action = body:ReadUInt8() }
    command.x, command.y = body:ReadInt8(), body:ReadInt8()
    if command.action == Rules.JOIN then command.name = body:ReadBytes(body:ReadUInt32()) end
    table.insert(commands, command)
  end
  return commands
end

function Battle:RunFrame(body)
  if self.isOver then return end
  self.reports = {}
  self.rules:Step(ReadCommands(body))
  for _, view in pairs(self.views) do view:Follow() end
  self.hud:ShowScores(self.rules.units)
  for _, report in ipairs(self.reports) do
    print(("%s: %s; %s"):format(self.source.title, report, self.rules:Describe()))
  end
  if self.isOver then self:Finish() end
end

function Battle:Show(event, unit)
  local isOwn = unit.id == self.ownId
  if event == "Joins" then
    self.views[unit.id] = UnitView.New(unit, isOwn, self.hud.gameObject)
    if isOwn then self.own = unit end
  else
    local view = self.views[unit.id]
    view[event](view, self.views)
  end
  if event == "IsHit" and self.own and unit.hitBy == self.own then
    self.chart:Add(self.rules.frame, unit.lost)
  end
  if event == "Leaves" then
    self.views[unit.id] = nil
    self.isOver = self.isOver or isOwn
  end
  if REPORTED[event] and unit.hero.isBot == 0 then
    table.insert(self.reports, ("%s %s at %d,%d"):format(unit.name, event:lower(), unit.x, unit.y))
  end
  -- What a player does to others: "Ada hits Bandit for 25 at x,y", "Ada knocks out Bandit at x,y".
  local deed = event == "IsHit" and "hits %s for " .. unit.lost
  if event == "Falls" then deed = "knocks out %s" end
  if deed and unit.hitBy.hero.isBot == 0 then
    local what = deed:format(unit.name)
    table.insert(self.reports, ("%s %s at %d,%d"):format(unit.hitBy.name, what, unit.x, unit.y))
  end
end

function Battle:PlaceRings()
  for _, view in pairs(self.views) do view:PlaceRing() end
end

-- In the screen's units: a plate reaches this far above its anchor (the top of its name) and this
-- far below it (the bottom of its bar), and keeps this much room from the top edge.
local PLATE_TOP, PLATE_BOTTOM, TOP_MARGIN = 38, 8, 6
local PLATE_GAP = 4  -- Between plates side by side, or one above the other.

-- The name plates of the units in sight, where their anchors put them (in the last frame) but
-- within the top edge, and apart: a plate that would run into one placed before it, lower on the
-- screen, goes up over it, or, where the edge leaves no room, down under it.
function Battle:PlacePlates()
  local plates = {}
  for _, view in pairs(self.views) do
    if view.seen then
      local at = view.bar.gameObject:get_transform():get_localPosition()
      table.insert(plates, { bar = view.bar, x = at:x(), anchor = at:y(),
                             half = view.bar:HalfWidth(), id = view.unit.id })
    end
  end
  table.sort(plates, function(a, b)
    if a.anchor ~= b.anchor then return a.anchor < b.anchor end
    return a.id < b.id
  end)
  local top = Fit.Height() / 2 - TOP_MARGIN - PLATE_TOP
  local height = PLATE_TOP + PLATE_BOTTOM + PLATE_GAP
  local placed = {}
  local function Blocker(plate, y)
    for _, other in ipairs(placed) do
      if math.abs(plate.x - other.x) < plate.half + other.half + PLATE_GAP
         and math.abs(y - other.y) < height then
        return other
      end
    end
  end
  for _, plate in ipairs(plates) do
    local y = math.min(plate.anchor, top)
    for _ = 1, #placed do
      local other = Blocker(plate, y)
      if not other then break end
      y = other.y + height
      if y > top then y = other.y - height end
    end
    plate.y = y
    table.insert(placed, plate)
    plate.bar:Lift(y - plate.anchor)
  end
end

function Battle:Finish()
  Session.onWelcome = function() end
  if self.source.Save then self.source:Save() end
  self.source:Close()
  for _, view in pairs(self.views) do
    view:Stops()
    view:SetSeen(true)
  end
  self:PlaceRings()
  self.fog:Close()

  local result = Screens.Show("Result")
  self.result = result
  result.Title:set_text(("The %s is over"):format(self.source.title))
  result.Score:set_text(("Knock-outs: %d"):format(self.own.score))
  self.chart:Draw(result.ChartLines, result.ChartValues, self.rules.frame)
  print(("%s: over; %s"):format(self.source.title, self.rules:Describe()))
  result:ShowState(self.rules:Describe())
  Session.ShowHeldProblem()  -- Over the result.
end

function Battle:Close()
  if not self.isOver then self.source:Close() end
  self.isOver, self.views, current = true, {}, nil
  self.fog:Close()
  SceneUIMgr.get_Instance():Clear()
  DamageChart.Close()
  self.manager:GameEnd()
  ObjCacheMgr.get_Instance():Clear(true)
end

return Battle
