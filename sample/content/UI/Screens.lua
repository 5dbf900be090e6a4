-- Opens the templates of UI/Prefab under the interface's root. Each gives back its object table.
local Screens = {}

local current, problem

local function Close(screen)
  if screen then Object.Destroy(screen.gameObject) end
end

function Screens.Add(path)
  return LuaNTools.AddChildNotLose(GameObject.Find("Interface"), path)
end

-- In place of the screen before.
function Screens.Show(path)
  Close(current)
  current = Screens.Add(path)
  return current
end

-- Covers the screen until the player asks to try again.
function Screens.ShowProblem(text, retry)
  print("problem: " .. text)
  Close(problem)
  problem = Screens.Add("Problem")
  problem.Reason:set_text(text)
  problem.retry = function()
    Close(problem)
    problem = nil
    retry()
  end
end

-- Makes the table Client, with what the host's interface calls whether a game cares or not.
function Screens.AnswerHost()
  local function Ignore() end
  Client = { FuncUIOpen = Ignore, FuncUIDestroy = Ignore, OnlickNotice = Ignore }
end

return Screens
