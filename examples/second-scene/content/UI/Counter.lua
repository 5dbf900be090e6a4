-- Shows how often the button was clicked, on this device, ever.
Counter = {}

local KEY = "clicks"

function Counter:Start() self:Show(PlayerPrefs.GetInt(KEY, 0)) end

-- The UIButtonMessage of the object Button calls this, through the LuaMessageReceiver.
function Counter:Button_OnClick()
  local clicks = PlayerPrefs.GetInt(KEY, 0) + 1
  PlayerPrefs.SetInt(KEY, clicks)
  self:Show(clicks)
end

-- And that of the object Back this: the title's scene, Login2, opens as Play did.
function Counter:Back_OnClick() SceneLoader.get_Instance():LoadScene("Login2") end

function Counter:Show(clicks)
  self.Count:set_text(("Clicked %d times"):format(clicks))
  print("clicks: " .. clicks)
end
