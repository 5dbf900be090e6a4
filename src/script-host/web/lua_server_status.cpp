/*
 * Turns id texts into a signed JSON body and posts it from a coroutine, which passes the outcome
 * to a script function. An id that does not parse leaves the body null, and Ask then reports
 * failure without sending anything, so bad input and a failed request look the same to the script.
 */
#include "script-host/web/lua_server_status.h"

#include <nlohmann/json.hpp>

#include "base/crypto/digest.h"
#include "base/settings.h"
#include "platform/engine/web/web_request.h"
#include "script-host/driver/global_update.h"
#include "script-host/vm/lua_ref.h"

namespace client {

using namespace OrvanEngine;

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFailure = "-1";

// The fields are joined without a separator and the suffix comes last: "12" and "34" hash "1234"
// followed by the suffix. Callers must keep the order of the fields.
std::string Sign(const std::string& fields) {
  return base::Md5Hex(fields + base::Settings::Text("serverStatus.signSuffix"));
}

void HandleBlock(const std::string& text, const char* function) {
  if (!text.empty()) LuaRef::Global("PlatformHandler").CallRequired(function, text);
}

/// A body of null stands for one that could not be made.
Routine Ask(std::string url, Json body, const char* function) {
  if (body.is_null()) {
    co_await WaitForNextFrame{};  // No reply comes before the script's call has returned.
    co_return HandleBlock(kFailure, function);
  }
  // The -1 writes the body without line breaks or indentation. The replace handler puts U+FFFD for
  // invalid UTF-8, where the default one would throw on a text from a script.
  const auto request = MakeRef<WebRequest>(
      base::HttpRequest{.url = std::move(url),
                        .method = "POST",
                        .body = body.dump(-1, ' ', false, Json::error_handler_t::replace)});
  co_await request;
  HandleBlock(request->get_error() ? kFailure : request->get_text(), function);
}

}  // namespace

void LuaServerStatus::GetRoleListEx(const std::string& gameId, const std::string& uid,
                                    const std::string& url) {
  Json body;
  if (const auto game = base::ParseInt32(gameId)) {
    // A list of pairs that each begin with a string becomes a JSON object, and ordered_json keeps
    // the keys as written here. The body carries the parsed number, but the sign is made from the
    // original texts.
    body = {{"game_id", *game}, {"uid", uid}, {"sign", Sign(gameId + uid)}};
  }
  GlobalUpdate::get_Instance()->StartCoroutine(Ask(url, body, "HandleGetRoleListBlock"));
}

void LuaServerStatus::GetGameIDOnlieCount(const std::string& gameId, const std::string& gatewayId,
                                          const std::string& url) {
  const auto game = base::ParseInt32(gameId);
  const auto gateway = base::ParseInt32(gatewayId);
  Json body;
  // Both ids must parse: a single bad one leaves the body null, and the script gets "-1".
  if (game && gateway) {
    body = {{"game_id", *game}, {"gateway_id", *gateway}, {"sign", Sign(gameId + gatewayId)}};
  }
  GlobalUpdate::get_Instance()->StartCoroutine(Ask(url, body, "HandleGetGameIDOnlieCountBlock"));
}

}  // namespace client
