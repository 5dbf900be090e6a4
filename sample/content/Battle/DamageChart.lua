-- The damage that the player's hero deals, second by second, and its chart on the result screen.
local DamageChart = {}
DamageChart.__index = DamageChart

local FRAMES_A_SECOND = 10
local MOST_POINTS = 12  -- A longer battle is shown in windows of several seconds.
-- Of the chart, in the screen's units. The highest value stands above it, below the caption.
local WIDTH, HEIGHT = 300, 140
local LEFT, BOTTOM = -170, -86  -- Of its origin, in the chart's box.
local LABEL_LIFT = 10  -- A value stands this far above its point, clear of the line.
local LINE = 1
local LINE_COLOUR = { 0.25, 0.5, 0.91, 1 }

function DamageChart.New() return setmetatable({ dealt = {}, seconds = 1 }, DamageChart) end

local function SecondOf(frame) return math.floor((frame - 1) / FRAMES_A_SECOND) + 1 end

function DamageChart:Add(frame, amount)
  local second = SecondOf(frame)
  self.dealt[second] = (self.dealt[second] or 0) + amount
  self.seconds = math.max(self.seconds, second)
end

-- Damage per second over each window, from the first, up to the battle's last frame. The last
-- window may be short, and is divided by its own seconds.
function DamageChart:Points(lastFrame)
  local seconds = math.max(self.seconds, SecondOf(lastFrame or 1))
  local window = math.ceil(seconds / MOST_POINTS)
  local points = {}
  for second = 1, seconds do
    local at = math.floor((second - 1) / window) + 1
    local length = math.min(window, seconds - (at - 1) * window)
    points[at] = (points[at] or 0) + (self.dealt[second] or 0) / length
  end
  return points
end

-- Draws the line under `lines` and the values under `values`, from the chart's lower left, over the
-- whole battle: up to its last frame.
function DamageChart:Draw(lines, values, lastFrame)
  local points, highest = self:Points(lastFrame), 1
  for _, value in ipairs(points) do highest = math.max(highest, value) end
  local chart = DpsMgr.get_Instance()
  for index, value in ipairs(points) do chart:SetPositionY(index, value) end
  local step = WIDTH / math.max(#points, 2)
  chart:set_positionX(step)
  -- A segment stands at its left point's x, turned about its middle: half a step puts it between
  -- its two points.
  LuaTransform.SetObjLocalPosXY(lines, LEFT + step / 2, BOTTOM)
  LuaTransform.SetObjLocalPosXY(values, LEFT, BOTTOM + LABEL_LIFT)
  local yRatio = highest / HEIGHT
  local colour = Color.new_Instance_Single_Single_Single_Single(unpack(LINE_COLOUR))
  chart:AddCurveLine(LINE, "UI/Prefab/Battle/DpsLine", #points, lines, 1, yRatio, colour)
  chart:AddCurveLable(LINE, "UI/Prefab/Battle/DpsValue", #points + 1, values, 1, yRatio)
end

function DamageChart.Close() DpsMgr.get_Instance():Clear() end

return DamageChart
