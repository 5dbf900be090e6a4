-- Keeps every screen whole in a window of any shape. The screens are laid out for a landscape one
-- of 1280 x 720 units; in a narrower window the interface shrinks until that width fits, and
-- leaves bars above and below. An upright window in which that would leave less than 0.75 of a
-- pixel to a unit, such as a phone's, takes a layout of its own instead: 720 x 1280 units, in
-- which each screen puts its parts where Fit.Arrange says. The interface of the first scene, and
-- the update's screen before it, carry this.
Fit = { portrait = false }

local WIDTH, HEIGHT = 1280, 720
local PORTRAIT_BELOW = 0.75  -- Pixels to a unit of the landscape layout.
local ROOT_NARROWS_BELOW = 9 / 16  -- The root itself shrinks by aspect / this under that aspect.

local arranged = {}  -- The screens that have a portrait layout, and how to take it and leave it.

local function Layout(screen, entry)
  local root = screen.gameObject:get_transform()
  for path, place in pairs(entry.places) do
    local part = root:Find(path)
    if part then
      local at = part:get_localPosition()
      entry.landscape[path] = entry.landscape[path] or { at:x(), at:y() }
      local to = Fit.portrait and place or entry.landscape[path]
      part:set_localPosition(Vector3.new_Instance_Single_Single_Single(to[1], to[2], at:z()))
    end
  end
  if entry.onChange then entry.onChange(Fit.portrait) end
end

-- `places` maps paths of the screen's parts to their {x, y} in the portrait layout; `onChange`, if
-- given, hears whether the layout is the portrait one, now and at each change. The screen's table
-- is one of a script behaviour, which calls Fit.Forget when it goes.
function Fit.Arrange(screen, places, onChange)
  arranged[screen] = { places = places or {}, landscape = {}, onChange = onChange }
  Layout(screen, arranged[screen])
end

function Fit.Forget(screen) arranged[screen] = nil end

-- The root's scale is its param over its ManualWidth, which is the window's height in units.
function Fit:Update()
  local root = UIRoot.get_mSelf()
  if not root then return end
  local width, height = Screen.get_width(), Screen.get_height()
  local aspect = width / height
  local portrait = aspect < 1 and math.min(width / WIDTH, height / HEIGHT) < PORTRAIT_BELOW
  local manual = portrait and math.max(WIDTH, HEIGHT / aspect)
                 or HEIGHT * math.max(1, WIDTH / HEIGHT / aspect)
  Fit.height = manual
  if aspect < ROOT_NARROWS_BELOW then manual = manual * aspect / ROOT_NARROWS_BELOW end
  root:set_ManualWidth(math.floor(manual + 0.5))
  if portrait ~= Fit.portrait then
    Fit.portrait = portrait
    for screen, entry in pairs(arranged) do Layout(screen, entry) end
  end
end

-- The window's height in the interface's units.
function Fit.Height() return Fit.height or HEIGHT end
