#pragma once

#include "platform/android/desktop/desktop_activity.h"
#include "support/temp_folder.h"

namespace test {

/// An empty package and an empty data folder, which the engine, the desktop activity and PluginTool
/// all know. At its end it stops the workers.
class TestDevice {
 public:
  TestDevice();
  ~TestDevice();

  const TempFolder package;
  const TempFolder data;

 private:
  OrvanEngine::DesktopActivity activity_;
};

}  // namespace test
