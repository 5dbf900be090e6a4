-- The update script. This game has no update server: it only installs the pack that came with
-- the package, and then starts the game.
Installer = {}

function Installer:Start()
  local host = self.UpdateCtr
  local folder = Application.get_persistentDataPath() .. "/"
  -- On a first start, and when the package's version is newer, the host has copied the package's
  -- pack to temp/ and opened it from there. The game's VM opens the one in the data folder.
  local shipped = io.open(folder .. "temp/data")
  if shipped then
    shipped:close()
    for _, name in ipairs { "data", "index", "fragment" } do
      host:CopyFile(folder .. "temp/" .. name, folder .. name)
      host:DeleteFile(folder .. "temp/" .. name)
    end
    local version = assert(io.open(folder .. "ClientVersion.txt", "w"))
    version:write(LuaSec.EncryDESString(GameDefine_version, VersionKey))
    version:close()
    print("installed " .. GameDefine_version)
  end
  SceneManager.LoadScene("Game")
end
