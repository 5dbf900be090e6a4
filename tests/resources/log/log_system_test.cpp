/*
 * Logs errors through QVDebug and checks the report URLs that LogSystem builds from them. A report
 * is made within the next frames but sent only when SendException runs; a delivery stores the
 * report's key in the preferences, which keeps the same error quiet after a restart. The fixture
 * plays the script's Client table, the settings and the server.
 */
#include "resources/log/log_system.h"

#include "base/text.h"
#include "resources/log/qv_debug.h"
#include "resources/settings/player_prefs_ex.h"
#include "support/engine/engine_test.h"
#include "support/http/http_server.h"
#include "support/resources/test_device.h"
#include "support/scoped_settings.h"
#include "support/script/script_vm.h"

using namespace OrvanEngine;

namespace client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class LogSystemTest : public test::EngineTest {
 protected:
  // The preferences outlive the component, so the new one starts with the keys that the old one
  // stored.
  void Restart() {
    Object::DestroyImmediate(system_);
    system_ = NewObject("Log")->AddComponent<LogSystem>();
  }

  /// The URL of the latest report once the line has been heard, or the empty text.
  std::string ReportAfter(const std::string& error) {
    QVDebug::LogError(error);
    log.TakeErrors();
    RunFrames();
    return system_->latest_report() ? system_->latest_report()->url : "";
  }

  test::TestDevice device_;
  test::ScriptVm vm_;
  test::HttpServer server_;
  // Needs the server's address, so it follows server_, and precedes system_ so that the component
  // starts with the URL already set.
  test::ScopedSettings settings_{R"({"log.reportUrl": ")" + server_.Url("/log") + "\"}"};
  Handle<LogSystem> system_ = NewObject("Log")->AddComponent<LogSystem>();
};

TEST_F(LogSystemTest, AnErrorBecomesAReportWithEveryValueEscaped) {
  QVDebug::LogWarning("mild");
  // Neither a warning nor an error of 2001 characters leads to a report.
  EXPECT_EQ(ReportAfter(std::string(2001, 'x')), "");
  EXPECT_THAT(ReportAfter("x"), MatchesRegex(".*RoleId=0&.*RoleName=&.*version=unknow&.*"));

  // The id does not fit into 32 bits and must still be written out in full.
  vm_.SetGlobal("id", std::int64_t{5'000'000'000});
  // The version contains "&sid=7"; unescaped, it would add a second sid to the query.
  vm_.Run("Client = {MainPlayerId = id, MainPlayerName = '中 文', GameDefine_version = '1&sid=7'}");
  PlayerPrefsEx::SetString("AccountName", "42");
  PlayerPrefs::SetInt("lastServerID", 9);
  EXPECT_THAT(
      ReportAfter("a&b"),
      MatchesRegex(server_.Url("/log") +
                   "\\?GameID=0&PlayerID=42&RoleId=5000000000&logString=a%26b&StackTrace="
                   "&LogType=Error&RoleName=%E4%B8%AD%20%E6%96%87&platform=android&servernum=0"
                   "&gateway_id=9&machine=[^& ]+&version=1%26sid%3D7&GameName=wqdm&sid=-1"));
  EXPECT_TRUE(server_.TakeRequests().empty());
}

TEST_F(LogSystemTest, OnlyADeliveredReportIsNotMadeAgain) {
  const auto deliver = [&] {
    const auto [url, key] = system_->latest_report().value();
    const Ref<Coroutine> sending = system_->StartCoroutine(system_->SendException(url, key));
    EXPECT_TRUE(RunUntil([&] { return sending->get_isDone(); }));
    Restart();
  };
  ReportAfter("fault");
  deliver();
  // The first delivery met a 404, so no key was stored and the same error is reported again.
  EXPECT_NE(ReportAfter("fault"), "");
  server_.Serve("/log", {});
  deliver();
  EXPECT_EQ(ReportAfter("fault"), "");
  EXPECT_THAT(log.TakeMessages(),
              ElementsAre(HasSubstr("Send error end!HTTP/1.1 404"), "save the error key!"));

  LogSystem::SendBattleLog(server_.Url("/log"));
  EXPECT_TRUE(RunUntil([&] { return !log.TakeMessages().empty(); }));
  // The length is still that of one key: sending a battle log stores none.
  EXPECT_EQ(PlayerPrefs::GetString("logsystemkey").size(), 32u);
}

TEST_F(LogSystemTest, TooManyKeysAreForgottenAtTheNextStart) {
  // Equal keys are counted too. A start accepts 200 of them, and one more makes the next start
  // clear the whole list.
  for (int i = 0; i < 200; ++i) system_->SaveKeys("k");
  Restart();
  EXPECT_EQ(base::Split(PlayerPrefs::GetString("logsystemkey"), ';').size(), 200u);
  system_->SaveKeys("k");
  Restart();
  EXPECT_EQ(PlayerPrefs::GetString("logsystemkey"), "");
}

TEST_F(LogSystemTest, TheSwitchSilencesOnlyPlainMessages) {
  QVDebug::IsShowLog = false;
  QVDebug::Log("quiet");
  QVDebug::LogWarning("loud");
  // The switch is static, so it has to be turned back on for the tests that follow.
  QVDebug::IsShowLog = true;
  EXPECT_THAT(log.TakeMessages(), testing::IsEmpty());
  EXPECT_THAT(log.TakeWarnings(), ElementsAre("loud"));
}

}  // namespace
}  // namespace client
