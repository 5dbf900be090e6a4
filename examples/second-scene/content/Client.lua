-- The global tables that the host calls. This game needs none of their calls.
local function Ignore() end

Client = {
  FuncUIOpen = Ignore, FuncUIDestroy = Ignore, OnlickNotice = Ignore,
  EscapeBtnOnClick = Ignore, FuncApplicationPause = Ignore, GlobalUpdateDestroy = Ignore,
}
ClientHandleMsg = { Handle = Ignore }
PlatformHandler = {}
LuaUITimerManager = { UpdateUI = Ignore }
LuaKZUITimerManager = { UpdateUI = Ignore }
