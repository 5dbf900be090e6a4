-- What the player chose in Settings, as the preferences store keeps it across starts.
local Preferences = {}

local CAMERA_KEY = "SettingsCameraFar"
local MUSIC_KEY = "SettingsMusicVolume"
local FULL_VOLUME = 1

function Preferences.IsCameraFar() return PlayerPrefs.GetInt(CAMERA_KEY, 0) == 1 end

function Preferences.SetCameraFar(far) PlayerPrefs.SetInt(CAMERA_KEY, far and 1 or 0) end

function Preferences.SetMusicVolume(volume)
  MusicManager.get_Instance():set_MusicVolume(volume)
  PlayerPrefs.SetFloat(MUSIC_KEY, volume)
end

-- At the start: the music plays at the volume that was last chosen.
function Preferences.Restore()
  MusicManager.get_Instance():set_MusicVolume(PlayerPrefs.GetFloat(MUSIC_KEY, FULL_VOLUME))
end

return Preferences
