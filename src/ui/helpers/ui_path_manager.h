#pragma once

#include <string>

#include "resources/device/plugin_tool.h"

namespace client {

/// Both paths are the device's persistent data folder.
class SK_STATIC UIPathManager {
 public:
  static std::string GetStreamPath() { return GetProjPath(); }
  static std::string GetProjPath() {
    return PluginTool::SharedInstance()->get_PersisitentDataPath();
  }
};

}  // namespace client
