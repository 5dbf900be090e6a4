#include "resources/http/http_down_load.h"

#include "resources/http/qv_http_request_2_byte.h"
#include "resources/http/qv_http_request_2_string.h"
#include "resources/http/script_downloads.h"
#include "resources/http/stream.h"
#include "script-host/reflection/register.h"

using namespace OrvanEngine;

namespace client {
namespace {

// A stream, such as a picture, is held whole in memory until the script has read it.
constexpr std::size_t kLargestStream = 16 << 20;

Handle<LuaBehaviour> ScriptOf(Handle<GameObject> object) {
  return object ? object->GetComponent<LuaBehaviour>() : nullptr;
}

std::shared_ptr<QVHttpRequest2String> TextRequest(QVHttpRequest::TextCallback end,
                                                  QVHttpRequest::TextCallback error) {
  auto request = std::make_shared<QVHttpRequest2String>(std::move(end), std::move(error));
  request->set_LargestLength(DownloadSlot::kLargestText);
  return request;
}

}  // namespace

void HttpDownLoad::HttpDownLoadXml(Handle<GameObject> obj, const std::string& url,
                                   const std::string& downloadEnd, const std::string& downloadError,
                                   int overTime) {
  const Handle<LuaBehaviour> script = ScriptOf(obj);
  if (!script) return;
  const ScriptListener listener = ScriptListener::ClassOf(script);
  Start(TextRequest(listener.Callback(downloadEnd), listener.Callback(downloadError)), url, true,
        overTime);
}

void HttpDownLoad::HttpDownLoadStr(Handle<GameObject> obj, const std::string& url,
                                   const std::string& downloadEnd, const std::string& downloadError,
                                   bool haveParam, int overTime) {
  const Handle<LuaBehaviour> script = ScriptOf(obj);
  if (!script) return;
  Start(TextRequest(ScriptListener::ObjectOf(script).Callback(downloadEnd),
                    ScriptListener::ClassOf(script).Callback(downloadError)),
        url, !haveParam, overTime);
}

void HttpDownLoad::HttpDownLoadStream(Handle<GameObject> obj, const std::string& url,
                                      const std::string& downloadEnd,
                                      const std::string& downloadError, int overTime) {
  const Handle<LuaBehaviour> script = ScriptOf(obj);
  if (!script) return;
  const auto deliver = [script, downloadEnd](const Ref<Stream>& body) {
    Register::RegisterReflected(body->type());
    if (script) script->Object_ref().CallRequired(downloadEnd, script->Object_ref(), body);
    body->Close();
  };
  auto request = std::make_shared<QVHttpRequest2Byte>(
      deliver, ScriptListener::ClassOf(script).Callback(downloadError));
  request->set_LargestLength(kLargestStream);
  Start(std::move(request), url, false, overTime);
}

void HttpDownLoad::Start(std::shared_ptr<QVHttpRequest> request, const std::string& url,
                         bool withID, int overTime) {
  httRequestList.push_back(request);
  request->set_OverTime(overTime);
  request->Download(url, {}, {}, withID);
}

void HttpDownLoad::Update() {
  for (std::size_t i = httRequestList.size(); i-- > 0;) {
    if (i >= httRequestList.size()) continue;  // A callback has called Update too.
    const std::shared_ptr<QVHttpRequest> request = httRequestList[i];
    if (request->get_IsClosed()) {
      httRequestList.erase(httRequestList.begin() + i);
    } else {
      request->Update();
    }
  }
}

}  // namespace client
