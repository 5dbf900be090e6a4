#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Turns the main thread's error lines into reports for the maker's log service, and sends the
/// reports that scripts build. No report leaves the device unless someone asks for that.
///
/// A report that has been delivered is remembered in the preferences, by a digest, and not made
/// again.
class LogSystem final : public OrvanEngine::ScriptComponent {
 public:
  static inline std::string LOGSYSTEMKEY = "logsystemkey";  ///< The digests, joined by ";".
  static inline std::string VERSIONKEY = "versionkey";      ///< For the scripts' own use.
  static inline int MaxLogCount = 200;  ///< More digests than this are forgotten at the next start.

  /// Reads the stored digests.
  void InitLogList();

  /// Forgets them.
  static void ResetLogSystem();

  /// Each sends a GET of the URL. The static one does nothing while the scene has no LogSystem.
  static void SendBattleLog(const std::string& url);
  void SendLog(const std::string& url);

  SK_HOST_SECTION;

  enum class SK_HOST_ONLY LogType { Error, Assert, Warning, Log, Exception };

  struct Report {
    std::string url;
    std::string md5key;
  };

  static Handle<LogSystem> GetInstance();

  /// Makes the report of an error or an exception, unless it is too long or has been delivered.
  void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);
  const std::optional<Report>& latest_report() const { return latest_report_; }

  /// Delivers a report, and remembers it when that succeeds and it has a key.
  OrvanEngine::Routine SendException(std::string url, std::string md5key);
  void SaveKeys(const std::string& key);

 private:
  void Awake() override;
  void OnDestroy() override { listener_.reset(); }

  static inline Handle<LogSystem> mInstance;

  std::vector<std::string> m_logList;
  std::string mAllLogStr;
  std::optional<Report> latest_report_;
  std::optional<base::LogListener> listener_;
};

}  // namespace client
