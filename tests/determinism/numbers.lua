-- Results that lock-step peers work out, written so that every bit shows. Every CPU must print
-- the very same text: this runs on x86-64 and on arm64, against numbers.expected.
--
-- `Host` is the test's own: what a number becomes when it crosses to the host and back.

local lines = {}
local function Put(...) lines[#lines + 1] = table.concat({ ... }, " ") end

-- Every bit of a number: 17 digits always tell two doubles apart, and a zero shows its sign.
local function Exact(x)
  if type(x) ~= "number" then return tostring(x) end
  if x == 0 then return 1 / x < 0 and "-0" or "0" end
  return string.format("%.17g", x)
end

-- A literal that a chunk can fold: infinities and NaN are quotients, which are never folded.
local function Literal(x)
  if x ~= x then return "(0/0)" end
  if x == 1 / 0 then return "(1/0)" end
  if x == -1 / 0 then return "(-1/0)" end
  return "(" .. Exact(x) .. ")"
end

local function Hex(text)
  return (text:gsub(".", function(c) return string.format("%02x", c:byte()) end))
end

local VALUES = {
  0, -0, 1, -1, 0.1, -0.1, 0.3, 0.5, 1 / 3, -2 / 3, 0.7, 2.5, -3.5, 7, -7, 10, 44.4, 97.3,
  123456.789, 2147483647, -2147483648, 4294967296, 4503599627370495.5, 2 ^ 53, -2 ^ 53, 1e15,
  1e-15, 1e300, -1e300, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, math.pi,
  -math.pi, 1 / 0, -1 / 0, 0 / 0,
}

-- Arithmetic, both as the VM runs it and as the compiler folds it. A folded result that differs
-- from the run one follows it after "|".
local OPERATORS = {
  { "+", function(a, b) return a + b end },
  { "-", function(a, b) return a - b end },
  { "*", function(a, b) return a * b end },
  { "/", function(a, b) return a / b end },
  { "%", function(a, b) return a % b end },
  { "^", function(a, b) return a ^ b end },
}
for _, operator in ipairs(OPERATORS) do
  local symbol, run = operator[1], operator[2]
  for _, a in ipairs(VALUES) do
    local results = {}
    for _, b in ipairs(VALUES) do
      local result = Exact(run(a, b))
      local folded = Exact(loadstring("return " .. Literal(a) .. symbol .. Literal(b))())
      results[#results + 1] = folded == result and result or result .. "|" .. folded
    end
    Put(Exact(a), symbol, table.concat(results, " "))
  end
end
for _, a in ipairs(VALUES) do
  local folded = loadstring("return -" .. Literal(a))()
  Put("unary -", Exact(a), Exact(-a), Exact(folded))
end

-- Long runs, where one rounding apart grows.
local sum, product, power = 0, 1, 0
for step = 1, 20000 do
  sum = (sum + step * 0.1) % 97.3
  product = (product * 1.0001 + 0.5) % 1000
  power = (power + (step % 17) ^ 0.5) % 1e6
end
Put("runs", Exact(sum), Exact(product), Exact(power))

-- The math library, in its domain and outside it.
local UNARY = {
  "abs", "acos", "asin", "atan", "ceil", "cos", "cosh", "deg", "exp", "floor", "log", "log10",
  "rad", "sin", "sinh", "sqrt", "tan", "tanh", "frexp", "modf",
}
for _, name in ipairs(UNARY) do
  local results = {}
  for _, x in ipairs(VALUES) do
    local first, second = math[name](x)
    results[#results + 1] = Exact(first) .. (second and "," .. Exact(second) or "")
  end
  Put("math." .. name, table.concat(results, " "))
end
for _, name in ipairs { "atan2", "fmod", "pow", "max", "min" } do
  for _, x in ipairs(VALUES) do
    local results = {}
    for _, y in ipairs(VALUES) do results[#results + 1] = Exact(math[name](x, y)) end
    Put("math." .. name, Exact(x), table.concat(results, " "))
  end
end
for _, exponent in ipairs { -1075, -1074, -1, 0, 1, 52, 1023, 1024 } do
  local results = {}
  for _, x in ipairs(VALUES) do results[#results + 1] = Exact(math.ldexp(x, exponent)) end
  Put("math.ldexp", exponent, table.concat(results, " "))
end
Put("math.pi math.huge", Exact(math.pi), Exact(math.huge), Exact(-math.huge))

-- Numbers as text, and text as numbers.
local FORMATS = { "%d", "%i", "%x", "%X", "%o", "%u", "%5.2f", "%.0f", "%e", "%.3E", "%g", "%G",
                  "%+.14g", "%-8.3g|" }
for _, x in ipairs(VALUES) do
  local texts = { tostring(x), x .. "", Hex(string.format("%c", x)) }
  for _, format in ipairs(FORMATS) do texts[#texts + 1] = string.format(format, x) end
  Put("text", Exact(x), table.concat(texts, " "))
end
for _, text in ipairs { "0x10", "1e400", "-1e400", " 12 ", "0.1e1", ".5", "5.", "1e-400", "nan",
                        "inf", "0x7fffffffffffffff", "4503599627370497" } do
  Put("tonumber", text, Exact(tonumber(text)))
end

-- Integer arguments, which the VM converts, and where a number out of range used to give another
-- integer on each CPU.
for _, x in ipairs(VALUES) do
  local ok, sub = pcall(string.sub, "abcdefgh", x, -x)
  local _, byte = pcall(string.byte, "abcdefgh", x)
  Put("integers", Exact(x), tostring(ok), tostring(sub), tostring(byte))
end

-- Integer arguments taken as an int, which once kept only their low 32 bits.
local function Try(f, ...)
  local ok, result = pcall(f, ...)
  return ok and tostring(result) or "error"
end
for _, x in ipairs(VALUES) do
  Put("int arguments", Exact(x), Exact(math.ldexp(1, x)),
      Try(function() return Hex(string.char(x)) end), Try(select, x, "a", "b", "c"),
      Try(tonumber, "10", x))
end

-- Times as dates, and their differences: the time went through a plain C conversion, which gave
-- each CPU another date for NaN and for what lies beyond a time_t. A time_t that the calendar cannot
-- hold is still no date.
local function Outcome(f, ...)
  local ok, result = pcall(f, ...)
  if not ok then return "error: " .. result end
  return type(result) == "number" and Exact(result) or tostring(result)
end
local TIMES = { 2 ^ 63, -2 ^ 63, 2 ^ 63 - 1024, -2 ^ 63 - 2048, 2 ^ 62, -2 ^ 62, 253402300799,
                -62135596800, 1.5e9 + 0.75 }
for _, list in ipairs { VALUES, TIMES } do
  for _, x in ipairs(list) do
    Put("time", Exact(x), Outcome(os.date, "!%Y-%m-%d %H:%M:%S %j %w", x),
        Outcome(os.difftime, x), Outcome(os.difftime, 0, x), Outcome(os.difftime, x, -x))
  end
end

-- What io.write and file:write make of a number: the text of tostring.
local file = io.tmpfile()
for _, x in ipairs(VALUES) do file:write(x, " ", -x, " ") end
file:seek("set")
Put("write", file:read("*a"))
file:close()

-- The VM's own random numbers.
for _, seed in ipairs { 0, 1, 20250520, -1, 2 ^ 40, 0 / 0, 1e300 } do
  math.randomseed(seed)
  local results = {}
  for _ = 1, 40 do
    results[#results + 1] = Exact(math.random())
    results[#results + 1] = Exact(math.random(6))
    results[#results + 1] = Exact(math.random(-3, 3))
  end
  Put("random", Exact(seed), table.concat(results, " "))
end

-- Crossing to the host and back, and the bytes of a message body.
for _, x in ipairs(VALUES) do
  local buffer = Buffer.New()
  for _, kind in ipairs { "Int8", "UInt8", "Int16", "UInt16", "Int32", "UInt32", "Int64", "Float",
                          "Double" } do
    buffer["Write" .. kind](buffer, x)
  end
  local read = buffer:ReadInt8() .. "," .. buffer:ReadUInt8() .. "," .. buffer:ReadInt16() .. "," ..
               buffer:ReadUInt16() .. "," .. buffer:ReadInt32() .. "," .. buffer:ReadUInt32() ..
               "," .. tostring(buffer:ReadInt64()) .. "," .. Exact(buffer:ReadFloat()) .. "," ..
               Exact(buffer:ReadDouble())
  Put("host", Exact(x), Exact(Host.Int(x)), Exact(Host.Float(x)), Exact(Host.Double(x)),
      Host.Text(x), Hex(buffer:ToString()), read)
end

return table.concat(lines, "\n") .. "\n"
