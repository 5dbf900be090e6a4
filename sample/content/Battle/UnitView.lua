-- How a unit of the rules looks and sounds. Its methods named like their events hear those.
local Outfit = require "Battle.Outfit"

local UnitView = {}
UnitView.__index = UnitView

local DEFAULT_LAYER = 0
local DEPTH_PER_Y = 5  -- What stands higher on the screen is farther away.
local RING_BEHIND = 0.5  -- The ring lies on the ground, just behind the feet.
local DRAIN_SECONDS = 1.2  -- While the player is down, the battle loses its colour.
local HIT_NUMBER, KNOCK_OUT_NUMBER = 0, 1  -- Templates of SceneUIMgr: HpRise, HpCriticalRise.
local NUMBERS_OVER_BAR = 32  -- In the screen's units: numbers rise from over the unit's name.
local THROW_SPEED = 9  -- World units a second: about as fast as the rules have it land.
local SPARKS = 3
local HAND_AHEAD, HAND_UP = 0.5, 1  -- Where a stone leaves the thrower, from the feet.
local CHEST = 1  -- The bone node where blows land.

local function Play(sound) AudioManager.get_Instance():PlayAudio(sound) end

-- `screen` holds the bar over the unit, and the numbers that rise from it.
function UnitView.New(unit, isOwn, screen)
  local model = isOwn and "Units/Champion" or unit.hero.isBot == 1 and "Units/Bandit" or "Units/Rival"
  local self = setmetatable({ unit = unit, isOwn = isOwn }, UnitView)
  self.avatar = LuaAvatarFactory.GetAvatarCtr(self)
  self.avatar:InitAvatar(unit.name, model, DEFAULT_LAYER, unit.facing, 0, 1)
  if isOwn then
    Outfit.Dress(self.avatar)
    self.avatar:MakeCamFollowU()
    self.ring = CircleRender.Create("Props/Ring", self.avatar:GetTran():get_position())
  end
  self.bar = LuaNTools.AddChildNotLose(screen, "Battle/Bar")
  self.bar.Name:set_text(unit.name)
  self.bar.Anchor:SetUp(self.avatar)
  self.seen = true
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
  self.bar:ShowHealth(share)
  if self.ring then self.ring:SetPercent(share) end
end

function UnitView:IsHit()
  self:ShowHealth(self.unit.health / self.unit.hero.health)
  self.avatar:ChangeMaterial("Looks/Struck", false)
  self.avatar:BodyShake("Looks/Shake")
  self.avatar:HitEffectOnBoneID("Effects/Spark", nil, Vector2.new(0, 1), CHEST)
  Play("Sounds/Hit")
  if not self.seen then return end
  -- The bar rides the unit in the screen's own units, which are those of the numbers.
  local at = self.bar.gameObject:get_transform():get_localPosition()
  local x, y = at:x(), at:y() + (self.bar.lifted or 0) + NUMBERS_OVER_BAR
  local numbers = SceneUIMgr.get_Instance()
  if self.unit.health == 0 then
    numbers:AddCritical(x, y, KNOCK_OUT_NUMBER, self.unit.lost)
  else
    numbers:AddDamage(x, y, HIT_NUMBER, self.unit.lost)
  end
end

-- The stone flies from the drawn thrower's hand at the drawn target.
function UnitView:Throws(views)
  local target = views[self.unit.shot.target.id]
  if not target then return end
  local feet = self.avatar:GetTran():get_position()
  local handX, handY = feet:x() + HAND_AHEAD * self.unit.facing, feet:y() + HAND_UP
  target.avatar:SetUpFollow("Props/Throw", THROW_SPEED, HostVector3.Create(handX, handY, feet:z()))
end

-- Sparks fly off the fallen unit and on to the one that knocked it out.
function UnitView:SendSparks(views)
  local victor = views[self.unit.hitBy.id]
  if not victor then return end
  local feet = self.avatar:GetTran():get_position()
  for _ = 1, SPARKS do
    victor.avatar:SetUpNewFollow("Props/Spark", Vector2.new(feet:x(), feet:y()))
  end
end

-- Out of the own hero's sight a unit is hidden, bar and all.
function UnitView:SetSeen(seen)
  if seen == self.seen then return end
  self.seen = seen
  self.avatar:set_visiable(seen)
  self.bar.gameObject:SetActive(seen)
end

function UnitView:Falls(views)
  self:SendSparks(views)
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
  Object.Destroy(self.bar.gameObject)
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

function UnitView:PlaceRing()
  if not self.ring then return end
  local feet = self.avatar:GetTran():get_position()
  self.ring:get_transform():set_position(HostVector3.Create(feet:x(), feet:y(), feet:z() + RING_BEHIND))
end

-- Where the unit is drawn, on the ground.
function UnitView:Feet()
  local feet = self.avatar:GetTran():get_position()
  return feet:x(), feet:y()
end

return UnitView
