-- The player's knight is put together from parts: a body, a helmet and a cape, each a model of its
-- own on the hero's skeleton. Any set of parts is assembled once, and later knights reuse it.
local Outfit = {}

local KNIGHT = { "Models/KnightBody/Parts/Skin", "Models/KnightHelmet/Parts/Skin",
                 "Models/KnightCape/Parts/Skin" }

Register.RegisterClass("SkinnedModelGenerator")
Register.RegisterClass("SkinnedMeshRenderer")  -- What it gives back.

function Outfit.Dress(avatar)
  local model = avatar:game_object()
  SkinnedModelGenerator.AssembleModelAsset(model, model:get_transform():Find("Skin"):get_gameObject(),
                                           KNIGHT)
end

return Outfit
