Result = {}

local Battle = require "Battle.Battle"

-- The battle's last line has been typed out in full.
function Result:State_Event() print("result: " .. self.State:get_text()) end

function Result:Replay_OnClick() Battle.Replay() end

function Result:Back_OnClick() Battle.Quit() end
