-- The crowd round the field: 400 spectators, drawn through a few combined meshes. They are scenery,
-- outside the rules.
local Crowd = {}

local DEPTH_PER_Y = 5  -- As the units: what stands higher on the screen is farther away.
local COATS = { "Units/Spectator", "Units/SpectatorTeal", "Units/SpectatorAmber" }
local ROWS = {  -- Each from one end to the other, in that many places.
  { from = { -13, 4.35 }, to = { 13.2, 4.35 }, count = 56 },
  { from = { -13.2, 3.95 }, to = { 13, 3.95 }, count = 56 },
  { from = { -13, -4.55 }, to = { 13.2, -4.55 }, count = 56 },
  { from = { -13.2, -4.95 }, to = { 13, -4.95 }, count = 56 },
  { from = { -11.9, -4.2 }, to = { -11.9, 3.7 }, count = 44 },
  { from = { -11.2, -4.1 }, to = { -11.2, 3.6 }, count = 44 },
  { from = { 11.2, -4.1 }, to = { 11.2, 3.6 }, count = 44 },
  { from = { 11.9, -4.2 }, to = { 11.9, 3.7 }, count = 44 },
}

local function Place(template, x, y)
  local spectator = Object.Instantiate(template)
  spectator:get_transform():set_position(Vector3.new_Instance_Single_Single_Single(x, y, y * DEPTH_PER_Y))
end

function Crowd.Gather()
  local templates = {}
  for i, path in ipairs(COATS) do templates[i] = ResLoader.Load(path) end
  local gathered = 0
  for _, row in ipairs(ROWS) do
    for i = 0, row.count - 1 do
      local share = i / (row.count - 1)
      gathered = gathered + 1
      Place(templates[gathered % #templates + 1], row.from[1] + (row.to[1] - row.from[1]) * share,
            row.from[2] + (row.to[2] - row.from[2]) * share)
    end
  end
  print(("battle: %d spectators gather"):format(gathered))
end

-- Once they are merged, at the end of the first frame: each material's bucket has a combined object
-- below the manager's, which in turn holds the combined mesh.
function Crowd.Report()
  local manager = GameObject.Find("BattleUnitKelvrinManager")
  local buckets = manager and manager:get_transform():get_childCount() or 0
  print(("battle: the crowd draws through %d combined meshes"):format(buckets))
end

return Crowd
