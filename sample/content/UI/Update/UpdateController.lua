-- Installs the package's pack on a first start, brings it up to the server's version, and then
-- starts the game. The host calls the functions of a download without self.
UpdateController = {}

local Screens = require "UI.Screens"

local PACK_FILES = { "data", "index", "fragment" }

local host, screen, folder, offered

local function Url(name) return ("http://%s:%d/%s"):format(Config.host, Config.updatePort, name) end

local function Exists(path)
  local file = io.open(path)
  return file and file:close()
end

local function StoredVersion()
  local file = assert(io.open(folder .. "ClientVersion.txt"))
  local text = file:read("*a")
  file:close()
  return LuaSec.DecryDESString(text, Config.versionKey)
end

local function StoreVersion(version)
  local file = assert(io.open(folder .. "ClientVersion.txt", "w"))
  assert(file:write(LuaSec.EncryDESString(version, Config.versionKey)))
  assert(file:close())
end

local function Rank(version)
  local major, minor, patch = version:match("^(%d+)%.(%d+)%.(%d+)$")
  return major and (major * 1000 + minor) * 1000 + patch
end

local function Restart() SceneManager.LoadScene("Update") end

local function Fail(text) Screens.ShowProblem(text, Restart) end

-- A store may hold a newer package than the one installed: its SDK asks the player itself.
local function EnterGame()
  PlatformState.get_Instance():QVSDKTaptapUpdateGame("")
  SceneManager.LoadScene("Root")
end

local function ForgetDownload()
  host:DeleteFile(folder .. "update.size")
  host:DeleteFile(folder .. "update.zip")
end

-- The host has left the package's pack in temp/, and runs us from there, read-only.
local function Install()
  print("update: installing " .. GameDefine_version)
  for _, name in ipairs(PACK_FILES) do
    host:CopyFile(folder .. "temp/" .. name, folder .. name)
  end
  StoreVersion(GameDefine_version)
  for _, name in ipairs(PACK_FILES) do host:DeleteFile(folder .. "temp/" .. name) end
  Restart()
end

function UpdateController:Start()
  host, folder = self.UpdateCtr, Application.get_persistentDataPath() .. "/"
  if Exists(folder .. "temp/data") then return Install() end

  screen = Screens.Show("Update/UpdateScreen")
  screen:Show("Looking for an update", 0)
  host:HttpDownLoadXml(Url("version.txt"), "OnVersion", "OnUnreachable", 0)
end

function UpdateController.OnVersion(text)
  local stored = StoredVersion()
  offered = text:match("%S*")
  if not Rank(offered) then return Fail("The update server names no version.") end
  if Rank(offered) <= Rank(stored) then
    print("update: " .. stored .. " is the newest")
    return EnterGame()
  end
  host:HttpDownLoadFile(Url("update.zip"), folder .. "update.zip", folder .. "update.size",
                        "OnBegin", "OnProgress", "OnDownloaded", "OnBroken", "OnUnreachable")
end

function UpdateController.OnBegin()
  print("update: downloading " .. offered)
  host:ConfirmDownload()
end

function UpdateController.OnProgress(fraction)
  screen:Show(("Downloading version %s: %d%%"):format(offered, fraction * 100), fraction)
end

function UpdateController.OnDownloaded()
  host:Unzip(folder .. "update.zip", "OnUnpacked", "OnUnpacking", "OnDamaged")
end

function UpdateController:OnUnpacking(fraction) screen:Show("Unpacking", fraction) end

function UpdateController:OnUnpacked()
  StoreVersion(offered)
  ForgetDownload()
  print("update: unpacked " .. offered)
  EnterGame()
end

function UpdateController:OnDamaged()
  ForgetDownload()
  Fail("The update is damaged.")
end

function UpdateController.OnUnreachable() Fail("The update server does not answer.") end

function UpdateController.OnBroken() Fail("The download broke off.") end
