#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/game_object.h"
#include "script-host/support/singleton.h"

namespace client {

class QVHttpRequest;

/// Any number of requests, each reported to the script behaviour of a scene object. For an object
/// without one nothing is started.
///
/// `downloadError` is always a function of the script class, called without self with the error's
/// text. `overTime` is the milliseconds to wait for the answer; below 1 it is 5000.
///
/// What a server sends is held in memory, so it is bounded: a text to DownloadSlot::kLargestText
/// (1 MiB), a stream to 16 MiB. A longer answer is read no further, logged in one line, and goes to
/// `downloadError`.
class HttpDownLoad : public Singleton<HttpDownLoad> {
 public:
  /// Ends in Class.downloadEnd(text).
  void HttpDownLoadXml(Handle<OrvanEngine::GameObject> obj, const std::string& url,
                       const std::string& downloadEnd, const std::string& downloadError,
                       int overTime);

  /// Ends in self:downloadEnd(text). `haveParam` says that the URL has a query.
  void HttpDownLoadStr(Handle<OrvanEngine::GameObject> obj, const std::string& url,
                       const std::string& downloadEnd, const std::string& downloadError,
                       bool haveParam, int overTime);

  /// Ends in self:downloadEnd(stream), after which the Stream is closed. The URL must have a query.
  void HttpDownLoadStream(Handle<OrvanEngine::GameObject> obj, const std::string& url,
                          const std::string& downloadEnd, const std::string& downloadError,
                          int overTime);

  /// Reports what has finished, newest first. The application driver calls it in every frame.
  void Update();

  /// Leaves the requests running: each leaves the list by itself.
  void ClearHttp() {}

 private:
  void Start(std::shared_ptr<QVHttpRequest> request, const std::string& url, bool withID,
             int overTime);

  std::vector<std::shared_ptr<QVHttpRequest>> httRequestList;
};

}  // namespace client
