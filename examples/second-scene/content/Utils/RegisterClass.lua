-- The first script of the game's VM.
require "Client"

Register.RegisterWrapper(false)
