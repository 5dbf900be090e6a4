-- Keeps every screen whole in a window of any shape. The screens are laid out for a landscape one
-- of 1280 x 720 units; in a narrower window, such as a phone held upright, the interface shrinks
-- until that width fits, and leaves bars above and below. The interface of the first scene, and the
-- update's screen before it, carry this.
Fit = {}

local WIDTH, HEIGHT = 1280, 720
local ROOT_NARROWS_BELOW = 9 / 16  -- The root itself shrinks by aspect / this under that aspect.

-- The root's scale is its param over its ManualWidth, which is 720 for the full height.
function Fit:Update()
  local root = UIRoot.get_mSelf()
  if not root then return end
  local aspect = Screen.get_width() / Screen.get_height()
  local manual = HEIGHT * math.max(1, WIDTH / HEIGHT / aspect)
  Fit.height = manual
  if aspect < ROOT_NARROWS_BELOW then manual = manual * aspect / ROOT_NARROWS_BELOW end
  root:set_ManualWidth(math.floor(manual + 0.5))
end

-- The window's height in the interface's units.
function Fit.Height() return Fit.height or HEIGHT end
