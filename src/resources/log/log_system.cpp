/*
 * Turns error lines into report URLs and sends URLs by web request. Awake installs a log listener
 * and reads the stored digests; the listener passes main thread errors to HandleLog, which keeps
 * the newest acceptable report in latest_report_. SendException stores a digest through SaveKeys
 * only after a request has ended without an error, and HandleLog skips texts whose digest is in
 * that list. The list, the joined text and the preferences have to change together.
 */
#include "resources/log/log_system.h"

#include <algorithm>
#include <thread>

#include "base/settings.h"
#include "base/text.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/scene/system_info.h"
#include "platform/engine/web/web_request.h"
#include "resources/device/plugin_tool.h"
#include "resources/log/qv_debug.h"
#include "resources/settings/player_prefs_ex.h"
#include "script-host/encoding/hash_security.h"
#include "script-host/vm/lua_ref.h"

using namespace OrvanEngine;

namespace client {
namespace {

constexpr std::size_t kLongestReport = 2000;  // UTF-16 units.

std::string ReportUrl(const std::string& text, const std::string& trace, std::string_view type) {
  using base::EscapeUrlData;
  const LuaRef client = LuaRef::Global("Client");
  const JavaString game =
      PluginTool::SharedInstance()->GetPlatformConfig(PluginTool::GAMEID_KEY, "0");
  const std::string version = client ? client.Get<std::string>("GameDefine_version") : "unknow";
  // Free texts are escaped so that a "&" within a message does not begin a new parameter. An
  // account name that is not a number is sent as PlayerID 0.
  return fmt::format(
      "{}?GameID={}&PlayerID={}&RoleId={}&logString={}&StackTrace={}&LogType={}&RoleName={}"
      "&platform=android&servernum={}&gateway_id={}&machine={}&version={}&GameName=wqdm&sid=-1",
      base::Settings::Text("log.reportUrl"), EscapeUrlData(game.value_or("")),
      base::ParseInt64(PlayerPrefsEx::GetString("AccountName")).value_or(0),
      client.Get<std::int64_t>("MainPlayerId"), EscapeUrlData(text), EscapeUrlData(trace), type,
      EscapeUrlData(client.Get<std::string>("MainPlayerName")),
      PlayerPrefs::GetInt("lastServerNum"), PlayerPrefs::GetInt("lastServerID"),
      EscapeUrlData(SystemInfo::get_deviceModel()), EscapeUrlData(version));
}

}  // namespace

Handle<LogSystem> LogSystem::GetInstance() {
  // An empty handle leads to a new search, so a failed search is repeated at the next call.
  if (mInstance) return mInstance;
  const std::vector<Handle<LogSystem>> found = GameObject::FindObjectsOfType<LogSystem>();
  return mInstance = found.empty() ? nullptr : found.front();
}

void LogSystem::Awake() {
  // The listener compares the writing thread with the one that ran Awake. The line is only a view
  // and is copied for the next frame, by which time the component may be gone, hence the test of
  // self.
  const auto listen = [self = Handle(this), main_thread = std::this_thread::get_id()](
                          base::LogLevel level, std::string_view line) {
    if (level != base::LogLevel::kError || std::this_thread::get_id() != main_thread) return;
    // A line can come from within the VM, which a report reads: that waits for the next frame.
    FrameLoop::Post([self, text = std::string(line)] {
      if (self) self->HandleLog(text, "", LogType::Error);
    });
  };
  listener_.emplace(listen);

  InitLogList();
  // Needs the list that was just read. With the default limit, 200 digests are kept and 201 are
  // all dropped; SaveKeys does not check the limit, so the list can pass it during a run.
  if (std::ssize(m_logList) > MaxLogCount) ResetLogSystem();
}

void LogSystem::InitLogList() {
  mAllLogStr = PlayerPrefs::GetString(LOGSYSTEMKEY);
  // The pieces are views into mAllLogStr, and assign copies them into strings of their own before
  // that text changes.
  const std::vector<std::string_view> keys = base::Split(mAllLogStr, ';');
  m_logList.assign(keys.begin(), keys.end());
}

void LogSystem::ResetLogSystem() {
  PlayerPrefs::SetString(LOGSYSTEMKEY, "");
  PlayerPrefs::Save();
  // Reading the emptied preference back brings the list and the joined text in memory into line
  // with it.
  if (const Handle<LogSystem> instance = GetInstance()) instance->InitLogList();
}

void LogSystem::SaveKeys(const std::string& key) {
  m_logList.push_back(key);
  // The first key stands alone and later ones bring their separator: "a", then "a;b".
  mAllLogStr += mAllLogStr.empty() ? key : ';' + key;
  PlayerPrefs::SetString(LOGSYSTEMKEY, mAllLogStr);
}

void LogSystem::HandleLog(const std::string& logString, const std::string& stackTrace,
                          LogType type) {
  if (type != LogType::Error && type != LogType::Exception) return;
  const std::string key = HashSecurity::Encrypt(logString + stackTrace);
  // A text of exactly 2000 units still passes. The length is that of the message alone, before
  // escaping and without the trace.
  if (std::ranges::count(m_logList, key) > 0 || base::ToUtf16(logString).size() > kLongestReport)
    return;
  latest_report_ = {
      ReportUrl(logString, stackTrace, type == LogType::Error ? "Error" : "Exception"), key};
}

void LogSystem::SendBattleLog(const std::string& url) {
  if (const Handle<LogSystem> instance = GetInstance()) instance->SendLog(url);
}

// The empty key means that a URL sent this way is never remembered.
void LogSystem::SendLog(const std::string& url) { StartCoroutine(SendException(url, "")); }

// The parameters are taken by value because the coroutine runs on after the caller's strings may
// be gone.
Routine LogSystem::SendException(std::string url, std::string md5key) {
  const Ref<WebRequest> request = WebRequest::Get(url);
  co_await request;
  if (const std::optional<std::string> error = request->get_error()) {
    // Written as a plain message, since an error line would come back through the listener and
    // become a report itself.
    QVDebug::Log("Send error end!" + *error);
    co_return;
  }
  if (!md5key.empty()) SaveKeys(md5key);
  QVDebug::Log("save the error key!");
}

}  // namespace client
