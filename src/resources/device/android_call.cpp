/*
 * Fetches the application's sent and received byte counts through static Java calls, each preceded
 * by Init so that the Java class has the activity.
 */
#include "resources/device/android_call.h"

#include "base/settings.h"

namespace client {

void AndroidCall::Init() {
  if (isInit) return;
  const OrvanEngine::JavaObject currentActivity = OrvanEngine::CurrentActivity();
  androidCall = OrvanEngine::JavaClass("com.example.callandroid.CallMethod");
  androidCall.CallStatic("init", currentActivity);
  // Set last, so that Init is tried again if a call above throws.
  isInit = true;
}

std::int64_t AndroidCall::GetAppSendBytes() {
  Init();
  return androidCall.CallStatic<std::int64_t>("getAppTxBytes", AppName());
}

std::int64_t AndroidCall::GetAppReciveBytes() {
  Init();
  return androidCall.CallStatic<std::int64_t>("getAppRxBytes", AppName());
}

std::string AndroidCall::AppName() {
  return base::Settings::Text("application.id", "com.example.skirmish");
}

}  // namespace client
