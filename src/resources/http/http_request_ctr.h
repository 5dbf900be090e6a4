#pragma once

#include "resources/http/script_downloads.h"

namespace client {

/// Downloads one text or file at a time for the script of `luaBe`, whose functions it calls with
/// their object table as self. DownloadSlot says what they are given.
class HttpRequestCtr final : public OrvanEngine::ScriptComponent {
 public:
  Handle<LuaBehaviour> luaBe;

  void HttpDownLoadFile(const std::string& url, const std::string& path,
                        const std::string& writeSizeFilePath, const std::string& downloadbegin,
                        const std::string& downloading, const std::string& downloadEnd,
                        const std::string& downloadError, const std::string& urlNotExitError) {
    httRequest.StartFile(url, path, writeSizeFilePath, ScriptListener::ObjectOf(luaBe),
                         {downloadbegin, downloading, downloadEnd, downloadError, urlNotExitError},
                         DownloadSlot::Transport::kAny);
  }

  /// A text longer than DownloadSlot::kLargestText goes to the error function.
  void HttpDownLoadXml(const std::string& url, const std::string& downloadEnd,
                       const std::string& downloadError) {
    httRequest.StartText(url, ScriptListener::ObjectOf(luaBe), {downloadEnd, downloadError},
                         DownloadSlot::Transport::kAny, DownloadSlot::kLargestText);
  }

  /// Lets the file download write.
  void ConfirmDownload() { httRequest.Confirm(); }

 private:
  void FixedUpdate() override { httRequest.Poll(); }
  void OnDestroy() override { httRequest.Abort(); }

  DownloadSlot httRequest;
};

}  // namespace client
