-- A unit's name and health, over its head.
Plate = {}

local TRACK_WIDTH = 80

-- How far the plate reaches to each side of its anchor, in the screen's units.
function Plate:HalfWidth()
  local name = self.Name:get_relativeSize():x() * self.Name:get_FontSize()
  return math.max(TRACK_WIDTH, name) / 2
end

-- The plate's parts stand this far above (below, when negative) where the anchor puts them.
function Plate:Lift(by)
  if by == self.lifted then return end
  self.lifted = by
  self.Parts:get_transform():set_localPosition(Vector3.new_Instance_Single_Single_Single(0, by, 0))
end

function Plate:ShowHealth(fraction)
  local width, height = 76, 10
  self.Health:set_Dimensions(Vector2.new(height + (width - height) * fraction, height))
  self.Health:set_enabled(fraction > 0)
end
