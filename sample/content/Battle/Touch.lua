-- The battle's touch controls (UI/Prefab/Battle/Controls): the move stick, the attack, which
-- strikes as it is pressed, and the throw, which is aimed while held and flies when let go. A touch
-- source turns them into commands, which go on to the player's hero as the keyboard's do.
local Skills = require "Battle.Skills"

Touch = {}

-- What the touch source hands over, and how the buttons are set up.
local MOVE, STOP, CAST = 0, 2, 9
local PRESS_CAST, UNPRESS_CAST = 0, 1
local NO_AIM, DIRECTION_AIM = 0, 5
local ATTACK_BUTTON, THROW_BUTTON = 0, 1
local THROW_BUTTON_AT = Vector2.new(-216, 70)  -- Left of the attack, from the lower right corner.
local MOVE_TIP_ABOVE_FEET, MOVE_TIP_RADIUS = 0.1, 1.3

-- A stick's component beyond sin 22.5 degrees is a step that way, so that the stick has eight
-- directions, as the keys do.
local STEP_FROM = 0.3827
local HUNDREDTHS = 100

local function Step(axis) return axis > STEP_FROM and 1 or axis < -STEP_FROM and -1 or 0 end

-- `hero` hears Move(x, y), Attack(), Throw(x, y) (in hundredths) and Escape(), and answers
-- Avatar(), Facing() (1 right, -1 left), CanAct() and CanThrow().
function Touch:Steer(hero)
  self.hero = hero
  local hub = self.Hub
  hub:SetSkillBtn(ATTACK_BUTTON, Skills.ATTACK, PRESS_CAST, NO_AIM, true, true, Vector2.get_zero())
  hub:SetSkillBtn(THROW_BUTTON, Skills.THROW, UNPRESS_CAST, DIRECTION_AIM, false, true,
                  Vector2.get_zero())
  hub:SetSkillBtnLocalPos(THROW_BUTTON, THROW_BUTTON_AT)
  hub:set_PlayerAvatar(hero:Avatar())
  hub:SetUpMoveDirTip(0, MOVE_TIP_ABOVE_FEET, MOVE_TIP_RADIUS)
  self.source = LuaAvatarFactory.GetJoystickInput(self)
  self.source:SetJoystickCtr(hub)
end

-- In every frame: what the fingers did since the last.
function Touch:Update()
  if self.source then self.source:Update() end
end

function Touch:Release()
  if self.source then self.source:Destroy() end
  self.source = nil
end

function Touch:AddCommandFromJoystick(command, x, y, _, _, skill)
  if command == MOVE then
    self.hero:Move(Step(x), Step(y))
  elseif command == STOP then
    self.hero:Move(0, 0)
  elseif command == CAST and skill == Skills.ATTACK then
    self.hero:Attack()
  elseif command == CAST and skill == Skills.THROW then
    self.hero:Throw(math.floor(x * HUNDREDTHS + 0.5), math.floor(y * HUNDREDTHS + 0.5))
  end
end

-- What the aiming and the move tip stand on: the hero as it is drawn.
function Touch:HostCenterPos_Visual()
  local feet = self.hero:Avatar():GetTran():get_position()
  return Vector2.new(feet:x(), feet:y())
end

function Touch:GetFaceDirEnum_Visual() return self.hero:Facing() end

-- Both are off while the hero is down. The throw is off too while the hero could not throw: it is
-- busy, or has thrown just now.
function Touch:IsSkillEnable(button)
  if button == THROW_BUTTON then return self.hero:CanThrow() end
  return self.hero:CanAct()
end

function Touch:Leave_OnClick() self.hero:Escape() end
