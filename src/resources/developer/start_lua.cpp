/*
 * Copies an archive from the package into the data folder and then unpacks it there, in that order
 * because the unpacking reads the copy.
 */
#include "resources/developer/start_lua.h"

#include "resources/device/plugin_tool.h"
#include "resources/update/qv_un_zip.h"

namespace client {

void StartLua::Awake() {
  constexpr const char* kArchive = "Data.zip";

  PluginTool& device = *PluginTool::SharedInstance();
  if (!device.Init()) base::Fail("There is no data folder to unpack {} into", kArchive);
  const std::string& folder = device.get_PersisitentDataPath();
  device.CopyAssetFromPackageToSdcard(kArchive, folder);
  // The two are joined as they stand, so the folder must end in a slash.
  QVUnZip::SynchroUnzip(folder + kArchive, folder);
}

}  // namespace client
