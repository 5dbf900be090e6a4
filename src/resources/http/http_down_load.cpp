#include "resources/http/http_down_load.h"

#include "resources/http/qv_http_request_2_byte.h"
#include "resources/http/qv_http_request_2_string.h"
#include "resources/http/script_downloads.h"
#include "resources/http/stream.h"
#include "script-host/reflection/register.h"

using namespace OrvanEngine;

namespace client {
namespace {

Handle<LuaBehaviour> ScriptOf(Handle<GameObject> object) {
  return object ? object->GetComponent<LuaBehaviour>() : nullptr;
}

}  // namespace

void HttpDownLoad::HttpDownLoadXml(Handle<GameObject> obj, const std::string& url,
                                   const std::string& downloadEnd, const std::string& downloadError,
                                   int overTime) {
  const Handle<LuaBehaviour> script = ScriptOf(obj);
  if (!script) return;
  const ScriptListener listener = ScriptListener::ClassOf(script);
  Start(std::make_shared<QVHttpRequest2String>(listener.Callback(downloadEnd),
                                               listener.Callback(downloadError)),
        url, true, overTime);
}

void HttpDownLoad::HttpDownLoadStr(Handle<GameObject> obj, const std::string& url,
                                   const std::string& downloadEnd, const std::string& downloadError,
                                   bool haveParam, int overTime) {
  const Handle<LuaBehaviour> script = ScriptOf(obj);
  if (!script) return;
  Start(std::make_shared<QVHttpRequest2String>(
            ScriptListener::ObjectOf(script).Callback(downloadEnd),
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
  Start(std::make_shared<QVHttpRequest2Byte>(
            deliver, ScriptListener::ClassOf(script).Callback(downloadError)),
        url, false, overTime);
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
