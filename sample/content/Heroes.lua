-- The rows of Data/Heroes.csv, as tables by column name: Heroes[1].speed.
WDB_Heroes = {}

local function Read(heroes, id)
  LuaDBTable.SetLuaTableField("Heroes")
  local data, hero = CDataMgr.get_Instance():GetOrCreateDB("Heroes"), {}
  for name, column in pairs(WDB_Heroes) do hero[name] = data:GetData(id, column) end
  heroes[id] = hero
  return hero
end

return setmetatable({}, { __index = Read })
