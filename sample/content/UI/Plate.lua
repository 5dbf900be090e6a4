-- A unit's name and health, over its head.
Plate = {}

function Plate:ShowHealth(fraction)
  local width, height = 76, 10
  self.Health:set_Dimensions(Vector2.new(height + (width - height) * fraction, height))
  self.Health:set_enabled(fraction > 0)
end
