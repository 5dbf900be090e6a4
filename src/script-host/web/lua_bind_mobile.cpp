/*
 * Runs the two steps of binding a phone number as coroutines: one asks for a code, the other sends
 * it back to be checked. Each posts a signed form, waits, and hands the outcome to the script
 * through HandleReply. They share mphoneNumber, which the first step writes and the second reads,
 * so a code can be checked only for a number whose request went through.
 */
#include "script-host/web/lua_bind_mobile.h"

#include "base/crypto/digest.h"
#include "base/settings.h"
#include "platform/engine/web/web_request.h"
#include "script-host/driver/global_update.h"
#include "script-host/vm/lua_ref.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr const char* kFailure = "-201";

std::string AppId() { return std::to_string(base::Settings::Integer("bindMobile.appId")); }

Ref<WebRequest> Post(const char* path, const base::FormFields& form) {
  // Read once, so that both steps go to the same service.
  static const bool isTest = LuaRef::Global("Client").Get<bool>("isTestOfShareURL");
  const std::string service =
      base::Settings::Text(isTest ? "bindMobile.testUrl" : "bindMobile.url");
  return WebRequest::Post(service + path, form);
}

void HandleReply(const WebRequest& request, const char* function) {
  // A request error takes the place of whatever text there is, so the script still gets an answer.
  const std::string text = request.get_error() ? kFailure : request.get_text();
  if (!text.empty()) LuaRef::Global("MobileBind").CallRequired(function, text);
}

// The form is taken by value because the coroutine outlives the call that starts it: a reference
// would dangle after the first suspension.
Routine CheckCode(base::FormFields form) {
  const Ref<WebRequest> request = Post("/bind/checkPhoneCode", form);
  co_await request;
  HandleReply(*request, "HandlePinNumber");
}

}  // namespace

void LuaBindMobile::SendPhoneNumner(const std::string& phoneNumber) {
  GlobalUpdate::get_Instance()->StartCoroutine(RequestCode(phoneNumber));
}

Routine LuaBindMobile::RequestCode(std::string phone_number) {
  // The sign covers the number followed directly by the app id, so "555" and 7 hash "5557".
  const base::FormFields form = {
      {"phoneNum", phone_number},
      {"appId", AppId()},
      {"sign", base::Md5Hex(phone_number + AppId())},
  };
  const Ref<WebRequest> request = Post("/bind/sendPhoneCode", form);
  co_await request;
  // The number is stored before the script hears of the reply, so a handler that calls
  // SendPinNumner at once already finds it. Only a request error prevents this; the reply's text
  // is not looked at.
  if (!request->get_error()) mphoneNumber = phone_number;
  HandleReply(*request, "HandleMobileNumber");
}

void LuaBindMobile::SendPinNumner(const std::string& code, const std::string& account,
                                  int accountType, int gameId, int roleId, int gatewayId) {
  // The form is filled before the coroutine starts, so a later change of mphoneNumber does not
  // touch this request. Its sign joins number, code and game id, in that order, without the app
  // id.
  GlobalUpdate::get_Instance()->StartCoroutine(CheckCode({
      {"phoneNum", mphoneNumber},
      {"appId", AppId()},
      {"gameId", std::to_string(gameId)},
      {"phoneCode", code},
      {"account", account},
      {"accountType", std::to_string(accountType)},
      {"roleId", std::to_string(roleId)},
      {"gatewayId", std::to_string(gatewayId)},
      {"sign", base::Md5Hex(mphoneNumber + code + std::to_string(gameId))},
  }));
}

}  // namespace client
