-- The first script of the updater's VM.
local function Ignore() end
Client = { FuncUIOpen = Ignore, FuncUIDestroy = Ignore, OnlickNotice = Ignore }

Register.RegisterWrapper(true)
Register.RegisterClass("LuaSec")
