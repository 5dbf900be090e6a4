UpdateScreen = {}

function UpdateScreen:Show(text, fraction)
  local width, height = 560, 24
  self.Status:set_text(text)
  self.Bar:set_Dimensions(Vector2.new(height + (width - height) * fraction, height))
end
