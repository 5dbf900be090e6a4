-- The whole battle, as every client works it out from the same commands. It uses whole numbers
-- only, and nothing of the host. Lengths are in hundredths of a world unit, times in logic frames.
local Heroes = require "Heroes"

local Rules = {
  MOVE = 0, ATTACK = 1, LEAVE = 2, JOIN = 3, THROW = 4, HALF_WIDTH = 1000, HALF_HEIGHT = 380,
}
Rules.__index = Rules

local SWING_TIME, BLOW_AT = 5, 3  -- A swing counts down, and lands on the way.
local REACH_X, REACH_Y = 170, 70
local DOWN_TIME = 20
local BOT_DISTANCE = 145  -- From its prey.
local BOT_PATIENCE = 14  -- Between its swings.
local STARTS = { { 450, 100 }, { -300, 200 }, { -400, -100 }, { -600, 300 } }
-- A throw flies at the nearest unit within its range (along x and y) and within 30 degrees of its
-- direction (tan^2 30 = 1/3), and lands after a frame for each whole stretch of its flight.
local THROW_RANGE, THROW_STRETCH, THROW_DAMAGE, THROW_RECHARGE = 900, 100, 15, 15
Rules.THROW_RANGE = THROW_RANGE  -- For the throw's arrow, which shows it.

local function Clamp(value, limit) return math.max(-limit, math.min(limit, value)) end

local function Toward(distance, slack)
  return distance > slack and 1 or distance < -slack and -1 or 0
end

local function Revive(unit)
  unit.x, unit.y = unpack(STARTS[(unit.id - 1) % #STARTS + 1])
  unit.health, unit.swing, unit.down, unit.recharge = unit.hero.health, 0, 0, 0
  unit.facing = unit.x > 0 and -1 or 1
end

-- `tell(event, unit)` hears what happens: Joins, Leaves, Swings, Throws, IsHit, Falls, Rises,
-- Runs, Stops. A unit that is hit has `hitBy` and `lost`; a thrower has `shot`, whose `target` it
-- aims at.
function Rules.New(tell)
  return setmetatable({ tell = tell, frame = 0, digest = 0, units = {}, shots = {} }, Rules)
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
      if command.action == Rules.THROW then self:Throw(unit, command.x, command.y) end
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

function Rules:Hurt(unit, attacker, damage)
  unit.lost = math.min(unit.health, damage)
  unit.health, unit.hitBy = unit.health - unit.lost, attacker
  self.tell("IsHit", unit)
  if unit.health == 0 then
    unit.down, unit.swing, attacker.score = DOWN_TIME, 0, attacker.score + 1
    self.tell("Falls", unit)
  end
end

function Rules:Strike(attacker)
  for _, unit in ipairs(self.units) do
    local ahead = (unit.x - attacker.x) * attacker.facing
    local inReach = ahead >= 0 and ahead <= REACH_X and math.abs(unit.y - attacker.y) <= REACH_Y
    if inReach and unit ~= attacker and unit.down == 0 then
      self:Hurt(unit, attacker, attacker.hero.damage)
    end
  end
end

-- The unit that a throw from `thrower` toward (dx, dy) goes for, and its distance along the way.
function Rules:Aim(thrower, dx, dy)
  local target, nearest
  for _, unit in ipairs(self.units) do
    local x, y = unit.x - thrower.x, unit.y - thrower.y
    local along, across = x * dx + y * dy, x * dy - y * dx
    local within = along > 0 and 3 * across * across <= along * along
    local distance = math.abs(x) + math.abs(y)
    if unit ~= thrower and unit.down == 0 and within and distance <= THROW_RANGE
        and (not target or distance < nearest) then
      target, nearest = unit, distance
    end
  end
  return target, nearest
end

-- A throw needs a target: one at nothing is not made, and costs nothing.
function Rules:Throw(unit, dx, dy)
  if unit.swing > 0 or unit.down > 0 or unit.recharge > 0 or (dx == 0 and dy == 0) then return end
  local target, distance = self:Aim(unit, dx, dy)
  if not target then return end
  if dx ~= 0 then unit.facing = dx > 0 and 1 or -1 end
  unit.recharge = THROW_RECHARGE
  unit.shot = { thrower = unit, target = target, lands = 1 + math.floor(distance / THROW_STRETCH) }
  table.insert(self.shots, unit.shot)
  self.tell("Throws", unit)
end

-- A shot lands on its target if that is still standing; on no one once it has left.
function Rules:Fly()
  local flying = {}
  for _, shot in ipairs(self.shots) do
    shot.lands = shot.lands - 1
    if shot.lands > 0 then
      table.insert(flying, shot)
    elseif shot.target.down == 0 and self:Has(shot.target) then
      self:Hurt(shot.target, shot.thrower, THROW_DAMAGE)
    end
  end
  self.shots = flying
end

function Rules:Has(wanted)
  for _, unit in ipairs(self.units) do
    if unit == wanted then return true end
  end
  return false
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
  if unit.recharge > 0 then unit.recharge = unit.recharge - 1 end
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
  self:Fly()

  for _, unit in ipairs(self.units) do
    for _, field in ipairs { "id", "x", "y", "facing", "health", "swing", "down", "score" } do
      self.digest = (self.digest * 8191 + unit[field]) % 2147483647
    end
  end
end

function Rules:Describe() return ("frame %d, state %08x"):format(self.frame, self.digest) end

return Rules
