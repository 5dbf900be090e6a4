Result = {}

local Battle = require "Battle.Battle"

-- Upright, the damage chart stands over the card in place of beside it.
function Result:Start() Fit.Arrange(self, { Chart = { 0, 370 } }) end

Result.OnDestroy = Fit.Forget

local KEY_RETURN = 13

-- The battle's last line, whole at once: a player who leaves reads all of it.
function Result:ShowState(text)
  self.State:set_text(text)
  print("result: " .. text)
end

-- Return watches the replay, as Escape goes back to the lobby (Battle.OnEscape).
function Result:Update()
  if Input.GetKeyDown(KEY_RETURN) then self:Replay_OnClick() end
end

function Result:Replay_OnClick() Battle.Replay() end

function Result:Back_OnClick() Battle.Quit() end
