-- Lua's own example programs that compute with numbers, run as they stand, with what they print
-- caught as text. Debian's packaged interpreter printed the fixture:
--   lua5.1 -e 'io.stdout:write(assert(loadfile("stock.lua"))(LUA_SOURCE .. "/test/"))'
local folder = ...
local printed = {}

local function Write(...)
  for i = 1, select("#", ...) do printed[#printed + 1] = tostring((select(i, ...))) end
end

local function Print(...)
  local count = select("#", ...)
  for i = 1, count do Write((select(i, ...)), i < count and "\t" or "\n") end
  if count == 0 then Write("\n") end
end

local print_, write_ = print, io.write
print, io.write = Print, Write
for _, name in ipairs { "bisect", "cf", "factorial", "fibfor", "sieve" } do
  Write("== ", name, "\n")
  assert(loadfile(folder .. name .. ".lua"))()
end
print, io.write = print_, write_
return table.concat(printed)
