-- The fog of war: the own hero lights the ground about it, and what stands beyond stays hidden.
-- It only shows: the rules know nothing of it.
local Fog = {}
Fog.__index = Fog

-- The grid spans the field and what the camera sees past it, in cells of half a world unit.
local LEFT, BOTTOM, RIGHT, TOP = -16, -8, 16, 10
local CELLS_ACROSS, CELLS_UP = 64, 36
local CLOUD_SPACING, CLOUD_SIZE = 1, 0.95  -- World units.
local SIGHT = 6
local LIT = 1

function Fog.New()
  local grid = RenderMapControl.Instance()
  grid:set_LeftBottom(Vector2.new(LEFT, BOTTOM))
  grid:set_RightTop(Vector2.new(RIGHT, TOP))
  grid:set_TexWidth(CELLS_ACROSS)
  grid:set_TexHeight(CELLS_UP)
  grid:Build()
  grid:set_SpaceSize(CLOUD_SPACING)
  grid:SetParticleSize(CLOUD_SIZE)
  grid:ReBuildVertices(Vector2.get_zero(), Vector2.get_zero(), true)  -- Clouds everywhere.
  return setmetatable({ grid = grid }, Fog)
end

-- In every frame, about where the hero is drawn.
function Fog:Light(x, y)
  self.x, self.y = x, y
  self.grid:ClearRender()
  self.grid:RenderSphere(Vector2.new(x, y), SIGHT, LIT)
  self.grid:UpdateMap()
  self.grid:RenderUpdate()
end

function Fog:Sees(x, y)
  if not self.x then return true end
  local dx, dy = x - self.x, y - self.y
  return dx * dx + dy * dy <= SIGHT * SIGHT
end

function Fog:Close() self.grid:Clear() end

return Fog
