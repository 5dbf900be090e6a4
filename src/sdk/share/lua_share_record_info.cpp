#include "sdk/share/lua_share_record_info.h"

#include <functional>
#include <random>

#include <nlohmann/json.hpp>

#include "base/crypto/digest.h"
#include "base/settings.h"
#include "base/text.h"
#include "platform/engine/web/web_request.h"
#include "script-host/driver/global_update.h"
#include "script-host/vm/lua_ref.h"
#include "sdk/json/json_text.h"
#include "sdk/sdk_log.h"

namespace client {
namespace {

using namespace OrvanEngine;

using Reaction = std::function<void(const std::string& text)>;
using Answered = std::function<void(const WebRequest&)>;

Reaction Deliver(const char* table, const char* function) {
  return [=](const std::string& text) {
    if (!text.empty()) LuaRef::Global(table).CallStatic(function, text);
  };
}

Reaction LogAfter(const char* caption) {
  return [=](const std::string& text) { SdkLogMessage("{}{}", caption, text); };
}

Answered Either(Reaction on_body, Reaction on_error = nullptr) {
  return [=](const WebRequest& request) {
    const std::optional<std::string> error = request.get_error();
    if (!error) on_body(request.get_text());
    if (error && on_error) on_error(*error);
  };
}

std::string UrlOf(std::string_view service, std::string_view path) {
  const char* const key = LuaShareRecordInfo::get_isTest() ? "testUrl" : "url";
  return base::Settings::Text(fmt::format("{}.{}", service, key)).append(path);
}

Routine Await(Ref<WebRequest> request, Answered answered) {
  co_await request;
  answered(*request);
}

void PostForm(const std::string& url, base::FormFields form, const std::string& signed_text,
              Answered answered) {
  form.emplace_back("sign", base::Md5Hex(signed_text));
  GlobalUpdate::get_Instance()->StartCoroutine(
      Await(WebRequest::Post(url, form), std::move(answered)));
}

}  // namespace

bool LuaShareRecordInfo::get_isTest() {
  if (!isTest) isTest = LuaRef::Global("Client").Get<bool>("isTestOfShareURL");
  return *isTest;
}

void LuaShareRecordInfo::RandomUUID() {
  std::random_device random;
  const auto word = [&] { return random() & 0xFFFF; };
  // Version 4, in the variant of RFC 4122.
  Deliver("PlatformHandler", "GetRandomUUID")(
      fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), word(), word() >> 4,
                  0x8000 | word() >> 2, word(), random()));
}

void LuaShareRecordInfo::RecordUserLoginTimeForInvite(Text account, Text appId, Text gameId,
                                                      Text accountType, int roleId, Text phoneNum,
                                                      Text gatewayId) {
  base::FormFields form = {{"account", account},
                           {"appId", appId},
                           {"gameId", gameId},
                           {"accountType", accountType},
                           {"roleId", std::to_string(roleId)}};
  if (!phoneNum.empty()) form.emplace_back("phoneNum", phoneNum);
  form.emplace_back("gatewayId", gatewayId);
  PostForm(UrlOf("invite", get_isTest() ? "/invite/login" : "/invite/loginReward"), form,
           account + gameId, Either([](Text body) {
             SdkLogMessage("记录用户登录时间成功: {}", body);
             Deliver("PlatformHandler", "HandleRecordUserLoginTimeBlock")(body);
           }));
}

void LuaShareRecordInfo::CheckAddressBindedPhoneList(Text appId, Text gameId, Text account,
                                                     Text data) {
  Json body = {{"appId", appId}, {"gameId", gameId}, {"account", account}};
  try {
    body["data"] = ParseJsonLeniently(data);
  } catch (const base::Error& error) {
    return SdkLogError("CheckAddressBindedPhoneList: {}", error.what());
  }
  body["sign"] = base::Md5Hex(account + gameId);
  GlobalUpdate::get_Instance()->StartCoroutine(
      Await(WebRequest::Post(UrlOf("invite", "/invite/checkAddrList"), CompactJson(body),
                             "application/json"),
            Either(Deliver("Address_panel", "HandlAddressBindedBlock"),
                   LogAfter("查询绑定手机号出错: "))));
}

void LuaShareRecordInfo::RecordInviteRequst(Text account, Text appId, Text gameId, Text gatewayId,
                                            int roleId, Text invitedNum) {
  base::FormFields form = {{"account", account},
                           {"appId", appId},
                           {"gameId", gameId},
                           {"gatewayId", gatewayId},
                           {"roleId", std::to_string(roleId)}};
  if (!invitedNum.empty()) form.emplace_back("invitedNum", base::ReplaceAll(invitedNum, " ", ""));
  PostForm(UrlOf("invite", "/invite/relation"), form, account + gameId + std::to_string(roleId),
           Either(Deliver("AddressListCellCtrl", "HandleInviteAddressBlock"),
                  LogAfter("记录 邀请好友的请求报错: ")));
}

void LuaShareRecordInfo::CheckHadInvitedUserList(Text account, Text appId, Text gameId,
                                                 int roleId) {
  PostForm(UrlOf("invite", "/invite/invitePhones"),
           {{"account", account},
            {"appId", appId},
            {"gameId", gameId},
            {"roleId", std::to_string(roleId)}},
           account + gameId,
           Either(Deliver("Address_panel", "HandleCheckHadInvitedUserListBlock"),
                  LogAfter("查询当前邀请用户列表出错: ")));
}

void LuaShareRecordInfo::BeforeShareRecordInfoAction(Text uniqulyId, Text activityId, Text gameId,
                                                     Text gatewayId, Text passportName) {
  static constexpr std::string_view kLabel = "[LuaShareRecordInfo] RecordInfoRequst";
  const std::string signed_text = uniqulyId + passportName + gameId + gatewayId;
  SdkLogMessage("{} uniqulyId : {}, activityId : {}, gameId : {}, gatewayId : {}, passportName{}",
                kLabel, uniqulyId, activityId, gameId, gatewayId, passportName);
  SdkLogMessage("{} sign : {}", kLabel, base::Md5Hex(signed_text));
  PostForm(UrlOf("share", "/recordUserShareInfo"),
           {{"uniqulyId", uniqulyId},
            {"activityId", activityId},
            {"gameId", gameId},
            {"gatewayId", gatewayId},
            {"passportName", passportName}},
           signed_text, [](const WebRequest& request) {
             SdkLogMessage("{} data.error : {}, data.text : {}", kLabel,
                           request.get_error().value_or(""), request.get_text());
             Either(Deliver("PlatformHandler", "HandleRecordInfoBlock"))(request);
           });
}

void LuaShareRecordInfo::GetShortShareURLByLongURL(Text originalUrl) {
  PostForm(UrlOf("share", "/getShortUrl"), {{"originalUrl", originalUrl}}, originalUrl,
           Either(Deliver("Address_panel", "HandleShareURLSuccessBlock"),
                  Deliver("Address_panel", "HandleShareURLFailedBlock")));
}

void LuaShareRecordInfo::GetUserRewardTimes(Text actId, Text passportName, Text gameId,
                                            Text gatewayId, int roleId) {
  PostForm(UrlOf("share", "/countRewardTimes"),
           {{"actId", actId},
            {"passportName", passportName},
            {"gameId", gameId},
            {"gatewayId", gatewayId},
            {"roleId", std::to_string(roleId)}},
           passportName + gameId + gatewayId,
           Either(Deliver("ShareViewCtrl", "HandleRewardTimesBlock")));
}

std::string LuaShareRecordInfo::GetMd5Hash(const Any& /*md5*/, Text input) {
  return base::Md5Hex(input);
}

}  // namespace client
