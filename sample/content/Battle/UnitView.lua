-- How a unit of the rules looks and sounds. Its methods named like their events hear those.
local Outfit = require "Battle.Outfit"

local UnitView = {}
UnitView.__index = UnitView

local DEFAULT_LAYER = 0
local DEPTH_PER_Y = 5  -- What stands higher on the screen is farther away.
local PLATE_HEIGHT = 2.4
local RING_BEHIND = 0.5  -- The ring lies on the ground, just behind the feet.
local DRAIN_SECONDS = 1.2  -- While the player is down, the battle loses its colour.
local CHEST = 1  -- The bone node where blows land.

local function Play(sound) AudioManager.get_Instance():PlayAudio(sound) end

function UnitView.New(unit, isOwn)
  local model = isOwn and "Units/Champion" or unit.hero.isBot == 1 and "Units/Bandit" or "Units/Rival"
  local self = setmetatable({ unit = unit, isOwn = isOwn }, UnitView)
  self.avatar = LuaAvatarFactory.GetAvatarCtr(self)
  self.avatar:InitAvatar(unit.name, model, DEFAULT_LAYER, unit.facing, 0, 1)
  if isOwn then
    Outfit.Dress(self.avatar)
    self.avatar:MakeCamFollowU()
    self.ring = CircleRender.Create("Props/Ring", self.avatar:GetTran():get_position())
  end
  self.plate = LuaNTools.AddChildNotLose(nil, "Plate")
  self.plate.Name:set_text(unit.name)
  self:Stops()
  self:Rises()
  return self
end

function UnitView:Runs() self.avatar:SetBool("run", true, true) end

function UnitView:Stops() self.avatar:SetBool("run", false, true) end

-- The swing sends a sword wave the way the unit faces: it flies along +x, and turned half round the
-- line of sight along -x.
function UnitView:Swings()
  self.avatar:SetTrigger("attack")
  local wave = self.avatar:PlayEffectWithReturn("Effects/Wave", false)
  if wave then
    local turn = self.unit.facing < 0 and 180 or 0
    wave:get_transform():set_rotation(Quaternion.AngleAxis(turn, Vector3.get_forward()))
  end
end

function UnitView:ShowHealth(share)
  self.plate:ShowHealth(share)
  if self.ring then self.ring:SetPercent(share) end
end

function UnitView:IsHit()
  self:ShowHealth(self.unit.health / self.unit.hero.health)
  self.avatar:ChangeMaterial("Looks/Struck", false)
  self.avatar:HitEffectOnBoneID("Effects/Spark", nil, Vector2.new(0, 1), CHEST)
  Play("Sounds/Hit")
end

function UnitView:Falls()
  self.avatar:SetBool("down", true, true)
  self.avatar:ChangeMaterial("Looks/Grey", true)
  if not self.isOwn then return end
  local drain = ColorAdjustEffect.Add(CameraControl.Instance():get_gameObject())
  drain:set_enabled(true)
  drain:Change(Vector3.get_one(), Vector3.new_Instance_Single_Single_Single(0.85, 1, 0), DRAIN_SECONDS)
end

function UnitView:Rises()
  self.avatar:SetBool("down", false, true)
  self.avatar:ChangeMaterialBack("Looks/Grey")
  if self.isOwn then CameraControl.Instance():SetAdjustEffect(false, 1, 1, 1) end
  self.avatar:SetPositionImmi(self.unit.x / 100, self.unit.y / 100)
  self:ShowHealth(1)
end

function UnitView:Leaves()
  self.avatar:Destroy(false)
  Object.Destroy(self.plate.gameObject)
  if self.ring then Object.Destroy(self.ring:get_gameObject()) end
end

-- After a logic frame. The avatar glides to the place during the next.
function UnitView:Follow()
  local x, y = self.unit.x / 100, self.unit.y / 100
  self.avatar:SetPositionZ(y * DEPTH_PER_Y)
  self.avatar:SetPosition(x, y)
  self.avatar:CheckView()
  self.avatar:OnDirChange(self.unit.facing)
end

function UnitView:PlacePlate()
  local feet = self.avatar:GetTran():get_position()
  LuaTransform.SetObjLocalPosXY(self.plate.gameObject, feet:x(), feet:y() + PLATE_HEIGHT)
  if self.ring then
    self.ring:get_transform():set_position(HostVector3.Create(feet:x(), feet:y(), feet:z() + RING_BEHIND))
  end
end

return UnitView
