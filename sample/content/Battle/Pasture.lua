-- Sheep that walk from one grazing place to the next round the rocks of the pasture below the field,
-- each on its own round. They are scenery, outside the rules, and use no random numbers of theirs.
local Pasture = {}

local PLACES = { {-7, -0.6}, {-1.2, -1.1}, {4, 0.9}, {8.2, -0.8}, {3.8, -1.4}, {-1.5, 0.6} }
local FLOCK = 4

Register.RegisterClass("VandrelAgent")

local flock = {}

function Pasture.Open()
  local pasture = Object.Instantiate(ResLoader.Load("Props/Pasture"))
  flock = {}
  for i = 1, FLOCK do
    local sheep = pasture:get_transform():Find("Sheep" .. i):get_gameObject()
    table.insert(flock, { agent = sheep:GetComponent_Instance_String("VandrelAgent"), next = i })
  end
end

-- Each frame: a sheep that has arrived heads for the next place of its round.
function Pasture.Update()
  for _, sheep in ipairs(flock) do
    if not sheep.agent:get_hasPath() then
      sheep.next = sheep.next % #PLACES + 1
      local place = PLACES[sheep.next]
      sheep.agent:SetDestination(Vector2.new(place[1], place[2]))
    end
  end
end

return Pasture
