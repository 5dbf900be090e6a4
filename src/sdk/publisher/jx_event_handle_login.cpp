// From the SDK's login answer to the result that the scripts get.

#include "base/settings.h"
#include "platform/engine/web/web_request.h"
#include "sdk/json/backend/record.h"
#include "sdk/publisher/jx_event_handle.h"
#include "sdk/publisher/jx_sdk.h"
#include "sdk/sdk_log.h"

namespace client::jxsdk {
namespace {

using namespace OrvanEngine;

// These tell the scripts which way a result came.
constexpr char kDirect[] = "直连";
constexpr char kChecked[] = "协调";

/// By default a failure.
struct LoginJson {
  std::int32_t code = 0;
  Text jzGid;
  Text jzPid;
  Text token;
  Text userId;
  Text channelUserId;

  static void Members(auto& self, auto&& visit) {
    visit("code", self.code);
    visit("jzGid", self.jzGid);
    visit("jzPid", self.jzPid);
    visit("token", self.token);
    visit("userId", self.userId);
    visit("channelUserId", self.channelUserId);
  }
};

struct jz_token_urlRequestJson {
  Text token;
  Text pid;
  Text gid;

  static void Members(auto& self, auto&& visit) {
    visit("token", self.token);
    visit("pid", self.pid);
    visit("gid", self.gid);
  }
};

void SendResult(const LoginJson& result) {
  JXEventHandle::sendMessage("onLoginFinish", IndentedJson(ToJson(result)));
}

/// The service sends some values as strings or as numbers, as it pleases.
Text TextAt(const Json& answer, const char* pointer) {
  const Json::json_pointer place(pointer);
  if (!answer.contains(place)) return std::nullopt;
  const Json& value = answer.at(place);
  if (value.is_string()) return value.get<std::string>();
  return value.is_number() ? Text(value.dump()) : std::nullopt;
}

/// The user's id, when the token has passed the check.
Text ReadUserId(const WebRequest& request) {
  if (const Text error = request.get_error()) {
    SdkLogError("GetUserId error:{}", *error);
    return std::nullopt;
  }
  SdkLogMessage("---responseJson:{}", WithoutSecrets(request.get_text()));
  try {
    const Json answer = ParseJson(request.get_text());
    return TextAt(answer, "/state") == "1" ? TextAt(answer, "/data/uid") : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::string JXEventHandle::get_jz_token_url() {
  return token_url_.value_or(base::Settings::Text("publisher.tokenUrl"));
}

void JXEventHandle::ReportLogin(const std::string& token) {
  if (token.empty()) return SendResult({});
  if (!get_jz_token_url().empty()) {
    if (!StartCoroutine(GetUserId(get_jz_token_url(), token))) SendResult({});
    return;
  }
  const std::optional<JXAppConfigBean> config = JXSDK::GetAppConfig();
  SendResult(config ? LoginJson{1, config->gameId, config->partnerId, token, kDirect, kDirect}
                    : LoginJson());
}

Routine JXEventHandle::GetUserId(std::string jz_token_url, std::string token) {
  const std::optional<JXAppConfigBean> config = JXSDK::GetAppConfig();
  if (!config) co_return SendResult({});

  const std::string body =
      CompactJson(ToJson(jz_token_urlRequestJson{token, config->partnerId, config->gameId}));
  SdkLogMessage("GetUserId Send:{}", WithoutSecrets(body));
  const Ref<WebRequest> request =
      WebRequest::Post(jz_token_url, body, "application/json;charset=utf-8");
  co_await request;

  const Text uid = ReadUserId(*request);
  SendResult(uid ? LoginJson{1, config->gameId, config->partnerId, token, kChecked, uid}
                 : LoginJson());
}

}  // namespace client::jxsdk
