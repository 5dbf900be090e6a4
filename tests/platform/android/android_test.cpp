#include "base/file.h"
#include "platform/android/copy_listener.h"
#include "platform/android/desktop/desktop_activity.h"
#include "platform/android/java_bridge.h"
#include "platform/engine/scene/application.h"
#include "support/android/java_recorder.h"
#include "support/engine/engine_test.h"
#include "support/temp_folder.h"

namespace OrvanEngine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Members are built in order, so the activity exists before the plugin's shared instance is asked
// for, and it outlives the plugin object.
class AndroidTest : public test::EngineTest {
 protected:
  AndroidTest() { Application::SetFolders(package_.path(), data_.path()); }

  test::TempFolder package_;
  test::TempFolder data_;
  DesktopActivity activity_;
  JavaObject plugin_ =
      JavaClass("com.qz.plugin.PluginTool").CallStatic<JavaObject>("SharedInstance");
};

TEST_F(AndroidTest, CarriesTypedCallsAcrossTheBridge) {
  test::JavaRecorder recorder;
  JavaRuntime::Define("a.B")
      .Field("limit", 3)
      .Method("join", [](std::string text, int count, JavaString tail) {
        // A null argument arrives as an empty JavaString, so "x", 2 and null join to "x2?".
        return text + std::to_string(count) + tail.value_or("?");
      });

  EXPECT_EQ(JavaObject::New("a.B").Call<std::string>("join", "x", 2, nullptr), "x2?");
  EXPECT_EQ(JavaClass("a.B").GetStatic<int>("limit"), 3);
  // Reading the static field is not recorded as a call.
  EXPECT_THAT(recorder.TakeCalls(), ElementsAre("new a.B", R"(join("x", 2, null))"));
}

TEST_F(AndroidTest, EveryFailureIsAJavaException) {
  JavaRuntime::Define("a.B").Method("half", [](int whole) {
    // A C++ exception thrown inside a method must reach the caller as a JavaException that keeps
    // its text.
    if (whole % 2 != 0) throw std::domain_error("odd");
    return whole / 2;
  });
  const JavaObject object = JavaObject::New("a.B");
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { JavaClass("a.C"); }, "ClassNotFoundException: a.C"},
      {[] { JavaObject().Call("half"); }, "NullPointerException"},
      {[&] { object.Call("twice"); }, "NoSuchMethodError: a.B.twice"},
      {[&] { object.Get<int>("size"); }, "NoSuchFieldError"},
      {[&] { object.Call("half"); }, "wrong number of arguments"},
      {[&] { object.Call("half", "2"); }, "ClassCastException"},
      {[&] { object.Call<bool>("half", 2); }, "ClassCastException"},
      {[&] { object.Call("half", 3); }, "odd"}};
  for (const auto& [call, message] : cases) {
    EXPECT_THAT(call, testing::ThrowsMessage<JavaException>(HasSubstr(message)));
  }
}

TEST_F(AndroidTest, CopiesPackagedFilesAndNoOthers) {
  package_.Write("assets/temp/data", "pack");
  // This file lies beside the assets folder and does exist, so "../outside" fails for leaving that
  // folder and not for want of a file.
  package_.Write("outside", "secret");
  const auto folder = plugin_.Call<std::string>("GetPersistentDataPath");
  ASSERT_EQ(folder, data_.path());

  EXPECT_TRUE(plugin_.Call<bool>("CopyAssetFromPackageToSdcard", "temp/data", folder));
  EXPECT_EQ(base::ReadTextFile(data_ / "temp/data"), "pack");
  EXPECT_FALSE(plugin_.Call<bool>("CopyAssetFromPackageToSdcard", "absent", folder));
  EXPECT_FALSE(plugin_.Call<bool>("CopyAssetFromPackageToSdcard", "../outside", folder + "temp"));
}

TEST_F(AndroidTest, AThreadedCopyReportsByMessages) {
  // Of these 5 MiB, the first report comes after 4, which gives 0.8000.
  package_.Write("assets/big", std::string(5 << 20, 'x'));
  const auto listener = NewObject("Listener")->AddComponent<client::CopyListener>();

  plugin_.Call("ThreadCopyAssetFromPackageToSdcard", "Listener", "big", data_.path());
  // The second copy starts only after the first has sent all its reports, which fixes the order of
  // the list.
  ASSERT_TRUE(RunUntil([&] { return listener->heard.size() == 3; }));
  plugin_.Call("ThreadCopyAssetFromPackageToSdcard", "Listener", "absent", data_.path());
  ASSERT_TRUE(RunUntil([&] { return listener->heard.size() == 4; }));
  EXPECT_THAT(listener->heard, ElementsAre("0.8000", "1.0000", "success", "error"));
}

TEST_F(AndroidTest, AnswersFromTheRealMachine) {
  const JavaObject resolver = JavaObject::New("com.tencent.msdk.dns.MSDKDnsResolver");
  // An address that is already numeric comes back as it is, followed by ";0".
  EXPECT_EQ(resolver.Call<std::string>("getAddrByName", "127.0.0.1"), "127.0.0.1;0");
  EXPECT_GT(plugin_.Call<int>("GetClientFreeStorage"), 0);
  // Exit only marks the application as quitting, so the test goes on.
  plugin_.Call("Exit");
  EXPECT_TRUE(Application::is_quitting());

  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DesktopActivity::DefaultDataFolder(), "/data/skirmish/");
}

}  // namespace
}  // namespace OrvanEngine
