-- The whole battle, as every client works it out from the same commands. It uses whole numbers
-- only, and nothing of the host. Lengths are in hundredths of a world unit, times in logic frames.
local Heroes = require "Heroes"

local Rules = { MOVE = 0, ATTACK = 1, LEAVE = 2, JOIN = 3, HALF_WIDTH = 1000, HALF_HEIGHT = 380 }
Rules.__index = Rules

local SWING_TIME, BLOW_AT = 5, 3  -- A swing counts down, and lands on the way.
local REACH_X, REACH_Y = 170, 70
local DOWN_TIME = 20
local BOT_DISTANCE = 145  -- From its prey.
local BOT_PATIENCE = 14  -- Between its swings.
local STARTS = { { 450, 100 }, { -300, 200 }, { -400, -100 }, { -600, 300 } }

local function Clamp(value, limit) return math.max(-limit, math.min(limit, value)) end

local function Toward(distance, slack)
  return distance > slack and 1 or distance < -slack and -1 or 0
end

local function Revive(unit)
  unit.x, unit.y = unpack(STARTS[(unit.id - 1) % #STARTS + 1])
  unit.health, unit.swing, unit.down = unit.hero.health, 0, 0
  unit.facing = unit.x > 0 and -1 or 1
end

-- `tell(event, unit)` hears what happens: Joins, Leaves, Swings, IsHit, Falls, Rises, Runs, Stops.
function Rules.New(tell)
  return setmetatable({ tell = tell, frame = 0, digest = 0, units = {} }, Rules)
end

function Rules:Join(id, hero, name)
  local unit = { id = id, hero = Heroes[hero], name = name, dx = 0, dy = 0, score = 0 }
  Revive(unit)
  table.insert(self.units, unit)
  self.tell("Joins", unit)
end

function Rules:Obey(command)
  if command.action == Rules.JOIN then return self:Join(command.unit, command.x, command.name) end
  for place, unit in ipairs(self.units) do
    if unit.id == command.unit then
      if command.action == Rules.MOVE then unit.dx, unit.dy = command.x, command.y end
      if command.action == Rules.ATTACK then self:Swing(unit) end
      if command.action == Rules.LEAVE then self.tell("Leaves", table.remove(self.units, place)) end
      return
    end
  end
end

function Rules:Swing(unit)
  if unit.swing > 0 or unit.down > 0 then return end
  unit.swing = SWING_TIME
  self.tell("Swings", unit)
end

function Rules:Strike(attacker)
  for _, unit in ipairs(self.units) do
    local ahead = (unit.x - attacker.x) * attacker.facing
    local inReach = ahead >= 0 and ahead <= REACH_X and math.abs(unit.y - attacker.y) <= REACH_Y
    if inReach and unit ~= attacker and unit.down == 0 then
      unit.health = math.max(0, unit.health - attacker.hero.damage)
      self.tell("IsHit", unit)
      if unit.health == 0 then
        unit.down, unit.swing, attacker.score = DOWN_TIME, 0, attacker.score + 1
        self.tell("Falls", unit)
      end
    end
  end
end

-- A bot goes for the nearest player who is standing.
function Rules:Steer(bot)
  local prey, nearest
  for _, unit in ipairs(self.units) do
    local distance = math.abs(unit.x - bot.x) + math.abs(unit.y - bot.y)
    if unit.hero.isBot == 0 and unit.down == 0 and (not prey or distance < nearest) then
      prey, nearest = unit, distance
    end
  end
  bot.dx, bot.dy = 0, 0
  if not prey then return end

  local side = prey.x < bot.x and 1 or -1
  bot.dx = Toward(Clamp(prey.x + side * BOT_DISTANCE, Rules.HALF_WIDTH) - bot.x, bot.hero.speed)
  bot.dy = Toward(prey.y - bot.y, bot.hero.speed)
  if bot.dx == 0 and bot.dy == 0 then
    bot.facing = -side
    if self.frame % BOT_PATIENCE == 0 then self:Swing(bot) end
  end
end

function Rules:Move(unit)
  local moves = unit.swing == 0 and unit.down == 0 and (unit.dx ~= 0 or unit.dy ~= 0)
  if moves then
    local speed = unit.hero.speed
    if unit.dx ~= 0 and unit.dy ~= 0 then speed = math.floor(speed * 7 / 10) end
    unit.x = Clamp(unit.x + unit.dx * speed, Rules.HALF_WIDTH)
    unit.y = Clamp(unit.y + unit.dy * speed, Rules.HALF_HEIGHT)
    if unit.dx ~= 0 then unit.facing = unit.dx end
  end
  if moves ~= (unit.moves or false) then self.tell(moves and "Runs" or "Stops", unit) end
  unit.moves = moves
end

function Rules:Act(unit)
  if unit.down > 0 then
    unit.down = unit.down - 1
    if unit.down == 0 then
      Revive(unit)
      self.tell("Rises", unit)
    end
  elseif unit.swing > 0 then
    unit.swing = unit.swing - 1
    if unit.swing == BLOW_AT then self:Strike(unit) end
  elseif unit.hero.isBot == 1 then
    self:Steer(unit)
  end
  self:Move(unit)
end

-- Runs one logic frame. The digest takes in the state after each, so that two clients have the
-- same only if they agreed all along.
function Rules:Step(commands)
  self.frame = self.frame + 1
  for _, command in ipairs(commands) do self:Obey(command) end
  for _, unit in ipairs(self.units) do self:Act(unit) end

  for _, unit in ipairs(self.units) do
    for _, field in ipairs { "id", "x", "y", "facing", "health", "swing", "down", "score" } do
      self.digest = (self.digest * 8191 + unit[field]) % 2147483647
    end
  end
end

function Rules:Describe() return ("frame %d, state %08x"):format(self.frame, self.digest) end

return Rules
