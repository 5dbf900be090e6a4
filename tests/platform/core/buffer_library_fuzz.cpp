// Each input is a message body that the host pins for a script, and also the script's program: each
// byte picks a function of `Buffer`, the buffer that it works on and its arguments, the wrong ones
// too. The script keeps its own model of every buffer's bytes and position, and the fuzzer fails
// when a call gives, or leaves, what the model does not.

#include <stdexcept>

#include "platform/core/lua/lua_api.h"
#include "platform/core/lua/pinned_bytes.h"
#include "support/fuzz/fuzz.h"

using core::LuaAPI;

namespace {

// An error whose message starts so is a fault of the library, and no script error.
constexpr std::string_view kFault = "FAULT: ";

// Run reads its program from a private copy of the input, so no operation can disturb it. A step
// takes an operation, a buffer and then arguments; byte() gives 0 once the input is used up, so a
// step cut short still finishes, and as each step uses at least one byte, the loop ends. Calls
// that may rightly fail go through pcall, and the model changes only when they succeed. After each
// step the buffer worked on, if still there, and the last one are compared with their models, and
// at the end all are. Copies stop at 8 buffers, and the last buffer is never removed.
constexpr std::string_view kScript = R"lua(
local Buffer, pcall, error, type, tostring, floor = Buffer, pcall, error, type, tostring, math.floor
local MAX = 64 * 1024 * 1024
local stale -- The address of an earlier input, which is no longer pinned.

local function fault(what) error("FAULT: " .. what, 0) end

-- The address k bytes on, made as scripts can: through the bytes of an id.
local function offset(id, k)
  local b = Buffer.New():WriteInt64(id)
  local low, high = b:ReadUInt32(), b:ReadUInt32()
  low = low + k
  if low >= 2^32 then low, high = low - 2^32, high + 1 elseif low < 0 then low, high = low + 2^32, high - 1 end
  return Buffer.New():WriteUInt32(low):WriteUInt32(high % 2^32):ReadInt64()
end

local function unsigned(bytes, at, size)
  local value = 0
  for i = size, 1, -1 do value = value * 256 + bytes:byte(at + i) end
  return value
end

local kinds = {
  {"Int8", 1, true}, {"UInt8", 1, false}, {"Int16", 2, true}, {"UInt16", 2, false},
  {"Int32", 4, true}, {"UInt32", 4, false}, {"Int64", 8}, {"Float", 4}, {"Double", 8},
}

function Run(address, length)
  local program = Buffer.Copy(address, length)
  local input = program:ToString()
  if #input ~= length or #program ~= length then fault("a copy of the body is not the body") end

  local buffers = {Buffer.Copy(address, length), Buffer.New(), Buffer.New("text")}
  local models = {{bytes = input, at = 0}, {bytes = "", at = 0}, {bytes = "text", at = 0}}

  local function byte()
    if program:Remaining() == 0 then return 0 end
    return program:ReadUInt8()
  end
  local values = {0, 1, -1, 0.5, 7.9, 255, 65536, 2^31, -2^31 - 1, 2^53, -2^63, 2^64, 1/0, -1/0,
                  0/0, MAX, MAX + 1, "3", "", "abc", true, {}, print, address}
  local function value()
    local pick = byte()
    if pick < 200 then return values[pick % #values + 1] end
    if program:Remaining() >= 4 then return program:ReadInt32() end
    return nil
  end
  local function count()
    local pick = byte()
    if pick < 128 then return pick % 24 end
    return value()
  end

  local function check(i)
    local b, m = buffers[i], models[i]
    if b:ToString() ~= m.bytes or #b ~= #m.bytes or b:Length() ~= #m.bytes then
      fault("a buffer's bytes are not what was written")
    end
    if b:Position() ~= m.at or b:Remaining() ~= #m.bytes - m.at then
      fault("a buffer's position is not where reads left it")
    end
  end

  while program:Remaining() > 0 do
    local op = byte() % 16
    local i = byte() % #buffers + 1
    local b, m = buffers[i], models[i]
    if op <= 1 then
      local kind = kinds[byte() % #kinds + 1]
      local v = value()
      if pcall(b["Write" .. kind[1]], b, v) then
        local added = b:ToString()
        if #added ~= #m.bytes + kind[2] or added:sub(1, #m.bytes) ~= m.bytes then
          fault("a write did not append its value")
        end
        m.bytes = added
      end
    elseif op <= 4 then
      local kind = kinds[byte() % #kinds + 1]
      local ok, v = pcall(b["Read" .. kind[1]], b)
      local size = kind[2]
      if ok ~= (#m.bytes - m.at >= size) then fault("a read failed within the buffer, or passed its end") end
      if ok then
        local bytes = m.bytes:sub(m.at + 1, m.at + size)
        if kind[3] ~= nil then
          local expected = unsigned(m.bytes, m.at, size)
          if kind[3] and expected >= 2^(8 * size - 1) then expected = expected - 2^(8 * size) end
          if v ~= expected then fault("Read" .. kind[1] .. " gave another number") end
        elseif v == v and Buffer["Write" .. kind[1]](Buffer.New(), v):ToString() ~= bytes then
          fault("Read" .. kind[1] .. " gave another value")
        end
        m.at = m.at + size
      end
    elseif op == 5 then
      local v = byte() < 128 and input:sub(1, byte()) or value()
      if pcall(b.WriteBytes, b, v) then
        local added = b:ToString()
        if added:sub(1, #m.bytes) ~= m.bytes or (type(v) == "string" and added ~= m.bytes .. v) then
          fault("WriteBytes did not append its text")
        end
        m.bytes = added
      end
    elseif op == 6 then
      local n = count()
      local ok, text = pcall(b.ReadBytes, b, n)
      if ok then
        if type(n) ~= "number" and type(n) ~= "string" then fault("ReadBytes took no count") end
        if text ~= m.bytes:sub(m.at + 1, m.at + #text) or #text ~= floor(tonumber(n)) then
          fault("ReadBytes gave other bytes")
        end
        m.at = m.at + #text
      elseif type(n) == "number" and n >= 0 and n <= #m.bytes - m.at then
        fault("ReadBytes failed within the buffer")
      end
    elseif op == 7 then
      local n = count()
      if pcall(b.Seek, b, n) then
        if type(tonumber(n)) ~= "number" or tonumber(n) < 0 or tonumber(n) > #m.bytes then
          fault("Seek went outside the buffer")
        end
        m.at = floor(tonumber(n))
      end
    elseif op == 8 then
      b:Clear()
      m.bytes, m.at = "", 0
    elseif op <= 11 and #buffers < 8 then
      -- A copy of pinned bytes, of a buffer, or of what is no address.
      local pick, k, n = byte() % 5, byte(), count()
      local source, expected
      if pick == 0 then source, expected = address, input
      elseif pick == 1 then source, expected = offset(address, k), input:sub(k + 1)
      elseif pick == 2 then source, expected = offset(address, -k - 1), nil
      elseif pick == 3 then source, expected = buffers[k % #buffers + 1], models[k % #buffers + 1].bytes
      else source = stale end
      local ok, copy = pcall(Buffer.Copy, source, n)
      if ok then
        local bytes = copy:ToString()
        if pick < 4 and (expected == nil and #bytes > 0 or expected and bytes ~= expected:sub(1, #bytes)) then
          fault("Copy gave bytes that are not the source's")
        end
        buffers[#buffers + 1], models[#models + 1] = copy, {bytes = bytes, at = 0}
      elseif pick < 3 and type(n) == "number" and n >= 0 and expected and n <= #expected then
        fault("Copy failed within its source")
      end
    elseif op == 12 then
      -- A function given what is no buffer.
      local v = value()
      local name = ({"Length", "ReadUInt8", "WriteUInt8", "Seek", "ToString", "Clear"})[byte() % 6 + 1]
      if pcall(Buffer[name], v, 0) and not (type(v) == "userdata" and pcall(Buffer.Length, v)) then
        fault(name .. " took what is no buffer")
      end
    elseif op == 13 and #buffers > 1 then
      -- One buffer goes, and its finalizer runs.
      table.remove(buffers, i)
      table.remove(models, i)
      collectgarbage("collect")
    end
    if buffers[i] == b then check(i) end
    check(#buffers)
  end
  for j = 1, #buffers do check(j) end
  stale = address
  -- Each input frees what it made, which keeps the leak checker from looking after each one.
  buffers, models, program = nil, nil, nil
  collectgarbage("collect")
end
)lua";

// Gives the one Lua state that all inputs share. It is made at the first call, and the script is
// compiled and run just once, which defines the global function Run. Because the state lives on,
// the script's local "stale" still holds the address of the previous input when the next one
// comes; it is nil for the first.
lua_State* State() {
  static lua_State* const state = [] {
    lua_State* const L = LuaAPI::luaL_newstate();
    LuaAPI::luaL_openlibs(L);
    // The chunk runs only if it compiled. Either failure leaves its message on top of the stack,
    // where the throw below reads it; success leaves the stack empty.
    if (LuaAPI::luaL_loadstring(L, kScript) != core::ThreadStatus::LUA_OK ||
        LuaAPI::lua_pcall(L, 0, 0) != core::ThreadStatus::LUA_OK) {
      throw std::logic_error(std::string(LuaAPI::lua_tolstring(L, -1)));
    }
    return L;
  }();
  return state;
}

}  // namespace

// The bytes are read as the script's loop reads them, so a change to its operations, kinds or
// values changes what the seeds do. In the first seed, 0, 1, 0, 0 writes an Int8 of 0 to the
// second buffer, which is empty, and 0, 1, 1, 1 adds a UInt8 of 1. After a write to the third
// buffer, 3, 1, 3 reads those two bytes back as a UInt16, low byte first, which must give 256.
std::vector<base::Bytes> fuzz::Seeds() {
  // Writes of each kind, reads of each, then copies of the body and of a buffer.
  return {base::Bytes{0, 1, 0, 0, 0, 1, 1, 1, 0, 2,  2, 1,   3, 1, 3, 2, 4, 1, 4,   0, 5, 1, 6,
                      1, 7, 1, 8, 0, 9, 6, 1, 3, 10, 7, 200, 9, 0, 0, 0, 6, 1, 140, 7, 1, 5},
          base::Bytes{9,  0, 1,  9, 9, 0,  0, 3,  10, 0, 2,  7,  0, 5,  0, 1,  3, 4, 3, 1, 8, 12, 0,
                      23, 2, 13, 1, 0, 14, 0, 11, 2,  4, 30, 12, 0, 19, 0, 12, 2, 6, 0, 2, 7, 3}};
}

// Runs the script's program over one input. Only a fault that the script itself found fails the
// fuzzer; other Lua errors just end that input.
void fuzz::Run(base::ByteView input) {
  lua_State* const L = State();
  // The bytes must stay pinned for the whole call, since the script copies from their address
  // again and again. They are released when this function returns, which is what makes the address
  // a stale one for the next input.
  const core::PinnedBytes pinned(input);
  // The function goes on the stack first and its two arguments after it, in the order in which
  // lua_pcall expects them.
  LuaAPI::lua_getfield(L, LuaAPI::LUA_GLOBALSINDEX, "Run");
  // The script gets the address as an opaque id, which it cannot do arithmetic on directly; its
  // offset function goes through the id's eight bytes to reach places before and after the start.
  LuaAPI::lua_pushID(L, pinned.address());
  // The cast holds for inputs shorter than 2^31 bytes. The script checks that its copy of the body
  // has exactly this length.
  LuaAPI::lua_pushinteger(L, static_cast<int>(input.size()));
  // The protected call matters even though the script uses pcall: its faults are raised outside
  // those calls, and an error with no protected call around it would make Lua end the process.
  if (LuaAPI::lua_pcall(L, 2, 0) != core::ThreadStatus::LUA_OK) {
    const std::string_view error = LuaAPI::lua_tolstring(L, -1);
    // The script raises faults at level 0, so Lua puts no position in front of the message and the
    // prefix stays at its start. The text is copied into the exception because the view points
    // into memory that Lua owns.
    if (error.starts_with(kFault)) throw std::logic_error(std::string(error));
  }
  // Drops the message of an ignored error, which would otherwise stay on the shared state's stack
  // and pile up from input to input.
  LuaAPI::lua_settop(L, 0);
}
