-- The sample's battle, replayed from a record through the sample's own rules, as the client's
-- replay runs it. It returns what happened, with the frame and the digest of the state after each
-- event: the same text on every CPU, and the same end as the battle that was recorded.
local recordPath, content = ...
package.path = content .. "?.lua;" .. package.path

-- The game reads its heroes from a data table of the pack: here they come from its text.
local heroes, columns = {}, nil
for line in io.lines(content .. "Data/Heroes.csv") do
  local fields = {}
  for field in line:gmatch("[^,]+") do fields[#fields + 1] = tonumber(field) or field end
  if not columns then
    columns = fields
  elseif type(fields[1]) == "number" then
    local hero = {}
    for place, name in ipairs(columns) do hero[name] = fields[place] end
    heroes[hero.id] = hero
  end
end
package.loaded.Heroes = heroes

local Rules = require "Battle.Rules"
local FRAME = 101003

local lines, rules = {}, nil
rules = Rules.New(function(event, unit)
  lines[#lines + 1] = ("%s %s at %d,%d facing %d, health %d; frame %d"):format(
    unit.name, event, unit.x, unit.y, unit.facing, unit.health, rules.frame)
end)

-- As the sample's Battle reads a frame's body.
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

local function Body(address, length)
  return length > 0 and Buffer.Copy(address, length) or Buffer.New()
end

local file = LuaRecordFile.GetRecordFile(recordPath)
lines[#lines + 1] = "own unit " .. Body(LuaRecordFile.GetEnterData(file)):ReadInt32()
while true do
  local id, address, length = LuaRecordFile.GetNextFrameInfo(file)
  if id ~= FRAME then break end
  rules:Step(ReadCommands(Body(address, length)))
  lines[#lines + 1] = rules:Describe()
end
LuaRecordFile.Close(file)
lines[#lines + 1] = "over; " .. rules:Describe()
return table.concat(lines, "\n") .. "\n"
