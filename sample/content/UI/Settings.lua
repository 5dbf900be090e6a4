Settings = {}

local CAMERA_KEY = "SettingsCameraFar"

local function Report(self)
  local music = MusicManager.get_Instance():get_MusicVolume()
  local far = PlayerPrefs.GetInt(CAMERA_KEY, 0) == 1
  print(("settings: music at %d%%, camera %s"):format(math.floor(music * 100 + 0.5),
                                                     far and "far" or "near"))
end

function Settings:Start()
  self.Volume:set_sliderValue(MusicManager.get_Instance():get_MusicVolume())
  if PlayerPrefs.GetInt(CAMERA_KEY, 0) == 1 then self.Far:Set(true) end
  Report(self)
end

function Settings:Volume_OnChangeValue(value) MusicManager.get_Instance():set_MusicVolume(value) end

function Settings:Near_OnClick() PlayerPrefs.SetInt(CAMERA_KEY, 0) end

function Settings:Far_OnClick() PlayerPrefs.SetInt(CAMERA_KEY, 1) end

function Settings:Close_OnClick()
  Report(self)
  Object.Destroy(self.gameObject)
end
