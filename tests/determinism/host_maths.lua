-- The host's vector and quaternion maths as scripts call it in a battle, written so that every bit
-- shows. Every CPU must print the very same text: this runs on x86-64 and on arm64, against
-- host_maths.expected.

local lines = {}
local function Put(...) lines[#lines + 1] = table.concat({ ... }, " ") end

-- Single precision comes back exactly as a double, and 9 digits tell two floats apart.
local function Exact(x)
  if x == 0 then return 1 / x < 0 and "-0" or "0" end
  return string.format("%.9g", x)
end

local V, Q = HostVector3, Quaternion
local function V3(v) return Exact(V.x(v)) .. "," .. Exact(V.y(v)) .. "," .. Exact(V.z(v)) end
local function V2(v) return Exact(V.x2(v)) .. "," .. Exact(V.y2(v)) end
local function Q4(q)
  return Exact(q:get_x()) .. "," .. Exact(q:get_y()) .. "," .. Exact(q:get_z()) .. "," ..
         Exact(q:get_w())
end

-- Directions and angles: the axes and their opposites, no direction at all, nearly parallel
-- vectors, where the arc cosine is steepest, and the largest numbers that cross to the host.
local VECTORS = {
  { 0, 0, 0 }, { 1, 0, 0 }, { -1, 0, 0 }, { 0, 1, 0 }, { 0, 0, -1 }, { 1, 1e-4, 0 },
  { 1, 1, 1 }, { -3, 4, 12 }, { 1e-6, -1e-6, 1e-6 }, { 2e9, -2e9, 1 },
}
local ANGLES = { 0, 1e-4, 30, 90, 180, -45, 359.9, 720.5, 1e6, -2e9 }

-- The same pseudo-random cases on every CPU, from the VM's own generator.
math.randomseed(20251229)
local function Random(scale) return (math.random() * 2 - 1) * scale end
for _ = 1, 500 do
  VECTORS[#VECTORS + 1] = { Random(10), Random(10), Random(10) }
  ANGLES[#ANGLES + 1] = Random(400)
end

for i, a in ipairs(VECTORS) do
  local b = VECTORS[i % #VECTORS + 1]
  local angle, other = ANGLES[i % #ANGLES + 1], ANGLES[(i + 3) % #ANGLES + 1]
  local va, vb = V.Create(a[1], a[2], a[3]), V.Create(b[1], b[2], b[3])
  local pa, pb = V.GetVector2(a[1], a[2]), V.GetVector2(b[1], b[2])
  local qa, qb = Q.Euler(angle, other, a[3]), Q.AngleAxis(other, va)

  Put("vector", V3(va), V3(vb), Exact(Vector3.Angle(va, vb)), Exact(V.Angle(pa, pb)),
      V2(V.Rotate(pa, angle)), Exact(V.GetMagnitude(va)), V3(V.NormalizeVector3(va)))
  Put("rotation", Q4(qa), Q4(qb), V3(qa:get_eulerAngles()), V3(qb:get_eulerAngles()),
      Exact(Q.Angle(qa, qb)), Q4(Q.Slerp(qa, qb, 0.3)), Q4(Q.Lerp(qa, qb, 0.3)),
      Q4(Q.RotateTowards(qa, qb, 10)), Q4(Q.LookRotation(va, vb)), Q4(Q.FromToRotation(va, vb)),
      Q4(qa:op_Multiply(qb)), V3(qa:op_Multiply1(vb)))
  Put("heading", Q4(MathUtil.VectorToQuat(va)), Exact(MathUtil.Direct2Angle(va)),
      Q4(MathUtil.Angle2Quat(angle)))
end

return table.concat(lines, "\n") .. "\n"
