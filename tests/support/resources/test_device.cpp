#include "support/resources/test_device.h"

#include "base/worker.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/player_prefs.h"
#include "resources/device/plugin_tool.h"

namespace test {

TestDevice::TestDevice() {
  OrvanEngine::Application::SetFolders(package.path(), data.path());
  client::PluginTool::SharedInstance()->Init();
}

TestDevice::~TestDevice() {
  base::StopWorkers();
  // Or the engine's shutdown would make the folder again, to save the preferences in it.
  OrvanEngine::PlayerPrefs::Save();
}

}  // namespace test
