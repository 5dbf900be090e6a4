#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"

// Scripts and scenes are shared with other platforms, where these classes have work to do. On
// Android they have none.

namespace client {

class IosCall : public HostObject {};

class KeyboardHeight : public OrvanEngine::ScriptComponent {};

namespace QVNotification {

class SK_STATIC QVLocalNotification {
 public:
  enum class EIntervalType { NotRepeat, OneMinute, OneHour, OneDay, OneWeek, OneMonth };

  static int SendNormalNotification(int id, const std::string& /*title*/,
                                    const std::string& /*message*/, int /*hour*/, int /*minute*/,
                                    EIntervalType /*interval*/) {
    return id;
  }
  static void ClearNotifications() {}
  static void CancelAllLocalNotifications() {}
};

}  // namespace QVNotification
}  // namespace client
