-- The second start-up script of every VM.
Register.RegisterClass("RegisterLuaWrapper")
RegisterLuaWrapper.RegisterAllWrapperClassFromHost()
