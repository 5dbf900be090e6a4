#include "resources/device/qv_push.h"

#include "resources/log/qv_debug.h"

namespace client {

Ref<QVPush> QVPush::SharedInstance() {
  static const Ref<QVPush> instance = MakeRef<QVPush>();
  return instance;
}

void QVPush::Init(const std::string& json) {
  try {
    if (!mAndroidObj) mAndroidObj = OrvanEngine::JavaObject::New("com.qv.push.QVPushMainInstance");
  } catch (const OrvanEngine::JavaException& failure) {
    QVDebug::Log(fmt::format("QVPush Init:{}", failure.what()));
  }
  mAndroidObj.Call("QVSendDeviceToken", json);
}

void QVPush::QVAllowRemoteNotifications(bool Open) const {
  mAndroidObj.Call("QVAllowRemoteNotifications", fmt::format(R"({{"allPush":"{}"}})", Open));
}

}  // namespace client
