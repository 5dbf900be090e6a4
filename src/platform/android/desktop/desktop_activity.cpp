/*
 * Stands in for the Android side on a desktop: it registers Java classes with JavaRuntime whose
 * fields and methods give fixed or simple answers. The constructor registers everything, and the
 * destructor removes it again.
 */
#include "platform/android/desktop/desktop_activity.h"

#include <cstdlib>

#include "platform/android/desktop/device_classes.h"
#include "platform/android/desktop/network_classes.h"
#include "platform/android/desktop/sdk_classes.h"
#include "platform/android/java_bridge.h"
#include "platform/android/java_runtime.h"
#include "platform/engine/render/screen.h"

namespace OrvanEngine {
namespace {

void DefineActivity() {
  JavaRuntime::Define(kPlayerClass)
      .Field("currentActivity", JavaObject::Of(DesktopActivity::kClass));
  JavaRuntime::Define(DesktopActivity::kClass)
      .Answer("getApplicationContext", JavaObject::Of("android.content.Context"));
}

/// The way from the activity to the part of the window that a keyboard leaves free: all of it.
void DefineWindow() {
  constexpr std::string_view kViewClass = "android.view.View";
  JavaRuntime::Define(DesktopActivity::kClass).Field("mOrvanPlayer", JavaObject::Of(kPlayerClass));
  JavaRuntime::Define(kPlayerClass).Answer("getView", JavaObject::Of(kViewClass));
  // The call is accepted but fills in nothing; the height comes from the Rect definition below
  // instead.
  JavaRuntime::Define(kViewClass).Accept({"getWindowVisibleDisplayFrame"});
  JavaRuntime::Define("android.graphics.Rect").Method("height", Screen::get_height);
}

}  // namespace

// The first two steps define members on the same two classes, so they rely on Define extending a
// class that exists already.
DesktopActivity::DesktopActivity() {
  DefineActivity();
  DefineWindow();
  DefineDeviceClasses();
  DefineNetworkClasses();
  DefineSdkClasses();
}

// Clears every definition, not just those made here, so no other user of the runtime may still
// depend on its own.
DesktopActivity::~DesktopActivity() { JavaRuntime::UndefineAll(); }

std::string DesktopActivity::DefaultDataFolder() {
  const char* const data_home = std::getenv("XDG_DATA_HOME");
  // Only an absolute path counts, as the XDG rules demand: "/data" gives "/data/skirmish/", while
  // "data" or an empty value falls through to HOME, and without HOME to the working directory.
  if (data_home && data_home[0] == '/') return fmt::format("{}/skirmish/", data_home);
  const char* const home = std::getenv("HOME");
  return fmt::format("{}/.local/share/skirmish/", home ? home : ".");
}

}  // namespace OrvanEngine
