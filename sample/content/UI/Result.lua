Result = {}

local Battle = require "Battle.Battle"

function Result:Replay_OnClick() Battle.Replay() end

function Result:Back_OnClick() Battle.Quit() end
