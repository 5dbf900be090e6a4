Result = {}

local Battle = require "Battle.Battle"

-- Upright, the damage chart stands over the card in place of beside it.
function Result:Start() Fit.Arrange(self, { Chart = { 0, 370 } }) end

Result.OnDestroy = Fit.Forget

-- The battle's last line has been typed out in full.
function Result:State_Event() print("result: " .. self.State:get_text()) end

function Result:Replay_OnClick() Battle.Replay() end

function Result:Back_OnClick() Battle.Quit() end
