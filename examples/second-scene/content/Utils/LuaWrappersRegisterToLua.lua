-- The second script of both VMs: every generated binding.
Register.RegisterClass("RegisterLuaWrapper")
RegisterLuaWrapper.RegisterAllWrapperClassFromHost()
