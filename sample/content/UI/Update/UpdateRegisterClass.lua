-- The first start-up script of the updater's VM.
require("UI.Screens").AnswerHost()

Register.RegisterWrapper(true)
Register.RegisterClass("LuaSec")
