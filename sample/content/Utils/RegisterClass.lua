-- The first start-up script of the game's VM. The host looks for its global tables from here on,
-- but the generated bindings and the package's configuration are still to come.
require "Client"

Register.RegisterWrapper(false)
for _, class in ipairs { "CDataMgr", "WDBData", "GameRecorder", "RecordFile" } do
  Register.RegisterClass(class)
end
