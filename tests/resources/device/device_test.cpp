/*
 * Drives the wrappers around the phone's Java classes while the Java side is played by definitions
 * in JavaRuntime. A test sets what a Java class answers or refuses, calls the wrapper, and
 * compares the value returned, the Java calls recorded in java_ and the lines in the log. Taking
 * the calls or the errors also empties their list, so each check covers only what happened since
 * the one before. The last tests cover text cleaning, escaped preferences and the stored screen
 * type.
 */
#include "base/file.h"
#include "resources/device/android_call.h"
#include "resources/device/plugin_tool.h"
#include "resources/device/qv_push.h"
#include "resources/settings/game_settings.h"
#include "resources/settings/player_prefs_ex.h"
#include "support/android/java_recorder.h"
#include "support/engine/engine_test.h"
#include "support/resources/test_device.h"
#include "support/scoped_settings.h"

using namespace OrvanEngine;

namespace client {
namespace {

using testing::ElementsAre;

constexpr char kPlugin[] = "com.qz.plugin.PluginTool";
constexpr char kSdk[] = "com.zmsdk.helper.OrvanPluginInterface";

class DeviceTest : public test::EngineTest {
 protected:
  test::TestDevice device_;
  test::JavaRecorder java_;
  // Declared last, so the device's folders and the recorder are in place before the shared tool is
  // fetched.
  Ref<PluginTool> tool_ = PluginTool::SharedInstance();
};

TEST_F(DeviceTest, WithoutTheJavaSideItIsAnUnremarkableDevice) {
  JavaRuntime::UndefineAll();
  // A tool of its own, because the shared one was fetched while the Java classes were still
  // defined.
  const Ref<PluginTool> tool = MakeRef<PluginTool>();
  EXPECT_FALSE(tool->Init());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(std::string(kSdk) + " is null"));

  EXPECT_TRUE(tool->IsHaveStoragePermissions() && !tool->GetHasNotch());
  // The fallbacks differ from method to method: the caller's default, a fixed level, no text at
  // all, an empty text, and for the path of the package an exception.
  EXPECT_EQ(tool->GetPlatformConfig("gameid", "x"), "x");
  EXPECT_EQ(tool->GetBatteryLevel(), 1);
  EXPECT_EQ(tool->GetVersionName(), std::nullopt);
  EXPECT_EQ(tool->GetHttpDnsIp("localhost"), "");
  EXPECT_THROW(tool->GetCurrentApkPath(), JavaException);
}

TEST_F(DeviceTest, KeepsItsDataFolderWhenALaterInitFindsNone) {
  // A null answer makes Init fail, yet the folder found earlier must stay in use.
  JavaRuntime::Define(kPlugin).Answer("GetPersistentDataPath", nullptr);
  EXPECT_FALSE(tool_->Init());
  EXPECT_EQ(tool_->get_PersisitentDataPath(), device_.data.path());
}

TEST_F(DeviceTest, TheDesktopAnswersEveryCallInItsType) {
  for (const auto question :
       {&PluginTool::GetGameDefineContent, &PluginTool::GetClientVersion,
        &PluginTool::GetClientVersionCode, &PluginTool::GetVersionName, &PluginTool::GetOperators,
        &PluginTool::GetDevicesType, &PluginTool::GetPhoneModel, &PluginTool::GetCurrentApkPath,
        &PluginTool::GetLastIntentParam}) {
    // For the texts this asks only that there is a value, whatever it says.
    EXPECT_TRUE((*tool_.*question)());
  }
  for (const auto question :
       {&PluginTool::IsCameraCanUse, &PluginTool::IsHaveAudioPermission,
        &PluginTool::IsHaveStoragePermissions, &PluginTool::IsHavePhonePermission,
        &PluginTool::SDCardExists, &PluginTool::GetBatteryState}) {
    EXPECT_TRUE((*tool_.*question)());
  }
  // Drops the calls made by the questions above, so that the list below holds only the commands.
  java_.TakeCalls();

  // The number picks the Java method: 2 ends in OpenAlbum2, but 3 in OpenAlbum1.
  tool_->OpenAlbum(2);
  tool_->OpenAlbum(3);
  tool_->RequestPhonePermission();
  tool_->RequestStoragePermissions(3);
  tool_->writeChannelQUA("a", "b", 1, 2);
  tool_->QVCustomer("{}");
  QVPush::SharedInstance()->Init("{}");
  QVPush::SharedInstance()->QVAllowRemoteNotifications(false);
  // The push object is constructed once for both of its calls, and the flag travels as the text
  // "false" inside JSON.
  EXPECT_THAT(java_.TakeCalls(),
              ElementsAre("OpenAlbum2()", "OpenAlbum1()", "RequestPhoneStatePermission(8)",
                          "RequestStoragePermissions(3)", R"(writeChannelQUA("a", "b", 1, 2))",
                          "new com.qv.service.CustomerService", R"(OrvanCallService("{}"))",
                          "new com.qv.push.QVPushMainInstance", R"(QVSendDeviceToken("{}"))",
                          R"(QVAllowRemoteNotifications("{"allPush":"false"}"))"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("RequestPhoneStatePermission"));
}

TEST_F(DeviceTest, CountsTrafficUnderTheApplicationsId) {
  const test::ScopedSettings settings(R"({"application": {"id": "a.b"}})");
  EXPECT_GE(AndroidCall::GetAppSendBytes(), 0);
  EXPECT_GE(AndroidCall::GetAppReciveBytes(), 0);
  // One init precedes both counters; the second question does not repeat it.
  EXPECT_THAT(java_.TakeCalls(), ElementsAre(testing::StartsWith("init("),
                                             R"(getAppTxBytes("a.b"))", R"(getAppRxBytes("a.b"))"));
}

TEST_F(DeviceTest, TheResolversAnswerCountsUpToItsSemicolon) {
  tool_->InitHttpDnsIp("key", false, 1000);
  // Without a semicolon the whole answer counts, and a null answer stays null instead of turning
  // into an empty text.
  const std::pair<JavaString, JavaString> cases[] = {
      {"1.2.3.4;0", "1.2.3.4"}, {"0;0", "0"}, {"whole", "whole"}, {std::nullopt, std::nullopt}};
  for (const auto& [answer, address] : cases) {
    JavaRuntime::Define("com.tencent.msdk.dns.MSDKDnsResolver").Answer("getAddrByName", answer);
    EXPECT_EQ(tool_->GetHttpDnsIp("host"), address);
  }
}

TEST_F(DeviceTest, TheLaunchUriComesFromTheSdkInUse) {
  // The Java exception must not reach the caller: it becomes an empty text and one line in the
  // log.
  JavaRuntime::Define(kSdk).Refuse("getUriData", "broken");
  EXPECT_EQ(tool_->GetLastIntentParam(), "");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("GetLastIntentParam is broken"));

  PluginTool::uses_publisher_sdk = [] { return true; };
  PluginTool::publisher_intent_param = [] { return "extra"; };
  EXPECT_EQ(tool_->GetLastIntentParam(), "extra");
  // The hook is static and outlives this test; left set, it would send later tests to the
  // publisher's parameter.
  PluginTool::uses_publisher_sdk = nullptr;
}

TEST_F(DeviceTest, CleansTextsAndLeavesUrlsAlone) {
  // Spaces, the hyphen, the full-width comma and the emoji go; letters, digits, plain brackets and
  // the Chinese character stay.
  EXPECT_EQ(tool_->HandleReportDes("a b-c(1)，中😀"), "abc(1)中");
  for (const char* url : {"http://10.0.0.1:80/a", "http://example.org/", "plain"}) {
    EXPECT_EQ(tool_->FinalUrl(url), url);
  }
  // Only the URL with a numeric host leaves a line in the log.
  EXPECT_THAT(log.TakeMessages(), ElementsAre("10.0.0.1,parse host name success!10.0.0.1"));
}

TEST_F(DeviceTest, PreferencesKeepTextsEscaped) {
  PlayerPrefsEx::SetString("name", "a b/中%");
  // The slash stays as it is, while the percent sign itself is escaped, so that decoding restores
  // exactly the text that was set.
  EXPECT_EQ(PlayerPrefs::GetString("name"), "a%20b/%E4%B8%AD%25");
  EXPECT_EQ(PlayerPrefsEx::GetString("name"), "a b/中%");
}

TEST_F(DeviceTest, OnlyAStoredNotchLayoutIsCorrectedAndOnlyForListedPhones) {
  JavaRuntime::Define(kPlugin).Answer("GetPhoneModel", "P2");
  const Ref<GameSettings> settings = MakeRef<GameSettings>();
  // A stored 3 is read back as 0.
  PlayerPrefs::SetInt("ScreenType", 3);
  settings->Init();
  EXPECT_EQ(settings->GetScreenType(), 0);
  settings->SetScreenType(1, false);
  // The phone is listed, but the 1 was set without storing it, so it is left alone.
  EXPECT_EQ(settings->CorrectDefaultScreenType("P2"), 1);

  settings->SetScreenType(1, true);
  settings->Init();
  // Names are compared without trimming: the space after the comma makes the second entry " P2",
  // which does not match.
  EXPECT_EQ(settings->CorrectDefaultScreenType("P1, P2"), 1);
  EXPECT_EQ(settings->CorrectDefaultScreenType("P1,P2"), 0);
  // The correction changes the answer only; the stored 1 remains.
  EXPECT_EQ(settings->GetPlayerPrefScreenType(), 1);
}

}  // namespace
}  // namespace client
