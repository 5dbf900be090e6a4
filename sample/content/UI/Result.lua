Result = {}

local Battle = require "Battle.Battle"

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
