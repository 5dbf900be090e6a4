#pragma once

#include <string>

#include "base/ref.h"
#include "platform/android/java_bridge.h"

namespace client {

/// Registration for push messages. Where the application has no push class, both operations throw.
class QVPush : public HostObject {
 public:
  static Ref<QVPush> SharedInstance();

  /// Sends the device token.
  void Init(const std::string& json);

  /// Needs Init.
  void QVAllowRemoteNotifications(bool Open) const;

 private:
  OrvanEngine::JavaObject mAndroidObj;
};

}  // namespace client
