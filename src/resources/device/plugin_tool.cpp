#include "resources/device/plugin_tool.h"

#include "base/crypto/digest.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/engine/input/input.h"

using namespace OrvanEngine;

namespace client {
namespace {

constexpr std::string_view kSdkInterfaceClass = "com.zmsdk.helper.OrvanPluginInterface";

/// A null reference in place of a failure: an application need not have every class.
template <class Find>
auto OrNull(Find find) -> decltype(find()) {
  try {
    return find();
  } catch (const JavaException&) {
    return {};
  }
}

bool BelongsInReport(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '(' ||
         c == ')' || (c >= 0x4E00 && c <= 0x9FA5);
}

}  // namespace

Ref<PluginTool> PluginTool::SharedInstance() {
  static const Ref<PluginTool> toolManager = MakeRef<PluginTool>();
  return toolManager;
}

bool PluginTool::Init() {
  const JavaClass plugin = OrNull([] { return JavaClass("com.qz.plugin.PluginTool"); });
  channelToolClass = OrNull([] { return JavaClass("com.qz.plugin.ChannelTool"); });
  mAndroidObj = OrNull([] { return JavaObject::New(kSdkInterfaceClass); });
  if (!mAndroidObj) base::LogError("{} is null", kSdkInterfaceClass);

  androidBrigde = plugin ? plugin.CallStatic<JavaObject>("SharedInstance") : JavaObject();
  if (!androidBrigde) return false;

  const JavaString folder = androidBrigde.Call<JavaString>("GetPersistentDataPath");
  if (!folder) {
    base::LogMessage("persistentDataPath is null");
    return false;
  }
  persistentDataPath = *folder;
  return true;
}

JavaString PluginTool::GetLastIntentParam() const {
  if (uses_publisher_sdk && uses_publisher_sdk()) return publisher_intent_param();
  try {
    return mAndroidObj ? mAndroidObj.Call<JavaString>("getUriData") : "";
  } catch (const JavaException& failure) {
    base::LogError("GetLastIntentParam is {}", failure.what());
    return "";
  }
}

void PluginTool::QVCustomer(const std::string& json) const {
  JavaObject::New("com.qv.service.CustomerService").Call("OrvanCallService", json);
}

bool PluginTool::Support3DTouch() const { return Input::get_touchPressureSupported(); }

void PluginTool::RequestPhonePermission() const {
  base::LogError("RequestPhoneStatePermission");
  Tell("RequestPhoneStatePermission",
       static_cast<int>(RequestPermissionsCode::REQUEST_EXTERNAL_PHONE_PERMISSION));
}

JavaString PluginTool::GetCurrentApkPath() const {
  return channelToolClass.CallStatic<JavaString>("GetCurrentApkPath");
}

JavaString PluginTool::extractZipComment(const std::string& filePath, int foreIndex,
                                         int dis_comment) const {
  return channelToolClass.CallStatic<JavaString>("extractZipComment", filePath, foreIndex,
                                                 dis_comment);
}

void PluginTool::writeChannel(const std::string& filePath, const std::string& comment) const {
  channelToolClass.CallStatic("writeChannel", filePath, comment);
}

void PluginTool::writeChannelQUA(const std::string& filePath, const std::string& comment,
                                 int foreIndex, int dis_comment) const {
  channelToolClass.CallStatic("writeChannelQUA", filePath, comment, foreIndex, dis_comment);
}

int PluginTool::isContainChannelSymbol(const std::string& filePath, int foreIndex,
                                       int dis_comment) const {
  return channelToolClass.CallStatic<int>("isContainChannelSymbol", filePath, foreIndex,
                                          dis_comment);
}

bool PluginTool::isV2SignedApk(const std::string& filePath, int foreIndex) const {
  return channelToolClass.CallStatic<bool>("isV2SignedApk", filePath, foreIndex);
}

std::string PluginTool::HandleReportDes(const std::string& str) const {
  std::u32string characters = base::ToUtf32(str);
  std::erase_if(characters, [](char32_t c) { return !BelongsInReport(c); });
  return base::ToUtf8(characters);
}

std::string PluginTool::GetMd5Hash(const std::string& input) const { return base::Md5Hex(input); }

}  // namespace client
