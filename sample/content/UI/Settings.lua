Settings = {}

local Preferences = require "UI.Preferences"

local function Report(self)
  local music = MusicManager.get_Instance():get_MusicVolume()
  print(("settings: music at %d%%, camera %s"):format(math.floor(music * 100 + 0.5),
                                                     Preferences.IsCameraFar() and "far" or "near"))
end

function Settings:Start()
  Settings.shown = self  -- What Escape closes.
  self.Volume:set_sliderValue(MusicManager.get_Instance():get_MusicVolume())
  -- The choices take no start state of their own (Auto is off): this shows the stored one,
  -- whichever of the two starts first.
  if Preferences.IsCameraFar() then self.Far:Set(true) else self.Near:Set(true) end
  Report(self)
end

local function Forget(self)
  if Settings.shown == self then Settings.shown = nil end
end

Settings.OnDestroy = Forget

-- Each choice is kept as it is made; Done only closes.
function Settings:Volume_OnChangeValue(value) Preferences.SetMusicVolume(value) end

function Settings:Near_OnClick() Preferences.SetCameraFar(false) end

function Settings:Far_OnClick() Preferences.SetCameraFar(true) end

function Settings:Close_OnClick()
  Forget(self)  -- So that a second Escape, before it is gone, does not close it again.
  Report(self)
  PlayerPrefs.Save()
  Object.Destroy(self.gameObject)
end
