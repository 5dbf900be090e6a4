#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/json/json_text.h"

// What the client sends to the publisher's SDK, each as a JSON object of its members.

namespace client::jxsdk {

/// Written as null while it is absent.
using Text = std::optional<std::string>;

enum class JXShareType { SHARE_TYPE_IMAGE = 1, SHARE_TYPE_LINK = 2 };

enum class JXSharePlatform {
  SHARE_PLATFORM_WECHAT = 100,
  SHARE_PLATFORM_WECHAT_CIRCLE = 101,
  SHARE_PLATFORM_QQ = 102,
  SHARE_PLATFORM_FACEBOOK = 200,
  SHARE_PLATFORM_INSTAGRAM = 201,
  SHARE_PLATFORM_LINE = 202,
};

struct JXLocaleInfo {
  static const JXLocaleInfo SIMPLIFIED_CHINESE, TRADITIONAL_CHINESE, ENGLISH, KOREAN, JAPANESE,
      GERMAN, FRENCH, SPANISH, PORTUGUESE;

  JXLocaleInfo(Text language, Text script, Text country)
      : language(language), country(country), script(script) {}

  Text language;
  Text country;
  Text script;

  static void Members(auto& self, auto&& visit) {
    visit("language", self.language);
    visit("country", self.country);
    visit("script", self.script);
  }
};

inline const JXLocaleInfo JXLocaleInfo::SIMPLIFIED_CHINESE{"zh", "Hans", "CN"};
inline const JXLocaleInfo JXLocaleInfo::TRADITIONAL_CHINESE{"zh", "Hant", "TW"};
inline const JXLocaleInfo JXLocaleInfo::ENGLISH{"en", "", ""};
inline const JXLocaleInfo JXLocaleInfo::KOREAN{"ko", "", ""};
inline const JXLocaleInfo JXLocaleInfo::JAPANESE{"ja", "", ""};
inline const JXLocaleInfo JXLocaleInfo::GERMAN{"de", "", ""};
inline const JXLocaleInfo JXLocaleInfo::FRENCH{"fr", "", ""};
inline const JXLocaleInfo JXLocaleInfo::SPANISH{"es", "", ""};
inline const JXLocaleInfo JXLocaleInfo::PORTUGUESE{"pt", "", ""};

struct JXInitInfo {
  Text gid;
  Text appKey;
  std::optional<JXLocaleInfo> localInfo;

  static void Members(auto& self, auto&& visit) {
    visit("gid", self.gid);
    visit("appKey", self.appKey);
    visit("localInfo", self.localInfo);
  }
};

struct JXRoleInfo {
  Text serverId;
  Text serverName;
  Text roleId;
  Text roleName;
  std::int32_t roleLevel = 0;
  std::int32_t vipLevel = 0;
  Text partyName;
  std::int64_t roleCreateTime = 0;
  std::int64_t roleUpgradeTime = 0;
  std::int64_t serverTime = 0;
  Text userBalance;
  Text productId;
  Text roleBalance;

  static void Members(auto& self, auto&& visit) {
    visit("serverId", self.serverId);
    visit("serverName", self.serverName);
    visit("roleId", self.roleId);
    visit("roleName", self.roleName);
    visit("roleLevel", self.roleLevel);
    visit("vipLevel", self.vipLevel);
    visit("partyName", self.partyName);
    visit("roleCreateTime", self.roleCreateTime);
    visit("roleUpgradeTime", self.roleUpgradeTime);
    visit("serverTime", self.serverTime);
    visit("userBalance", self.userBalance);
    visit("productId", self.productId);
    visit("roleBalance", self.roleBalance);
  }
};

struct JXShareInfo {
  JXShareType shareType = {};
  JXSharePlatform sharePlatform = {};
  Text title;
  Text describe;
  Text url;
  Text thumbLocalPath;
  Text imageLocalPath;
  Text wxAppId;
  Text wxUniversalLink;
  Text qqAppId;
  Text qqUniversalLink;
  Text serverId;
  Text roleId;

  static void Members(auto& self, auto&& visit) {
    visit("shareType", self.shareType);
    visit("sharePlatform", self.sharePlatform);
    visit("title", self.title);
    visit("describe", self.describe);
    visit("url", self.url);
    visit("thumbLocalPath", self.thumbLocalPath);
    visit("imageLocalPath", self.imageLocalPath);
    visit("wxAppId", self.wxAppId);
    visit("wxUniversalLink", self.wxUniversalLink);
    visit("qqAppId", self.qqAppId);
    visit("qqUniversalLink", self.qqUniversalLink);
    visit("serverId", self.serverId);
    visit("roleId", self.roleId);
  }
};

struct JXWebUrlInfo {
  Text url;
  bool toolBar = false;

  static void Members(auto& self, auto&& visit) {
    visit("url", self.url);
    visit("toolBar", self.toolBar);
  }
};

struct JXPerformFeatureInfo {
  static constexpr char TYPE_SHOW_TRANSPARENT_WEB_DIALOG[] = "showTransparentWebDialog";
  static constexpr char TYPE_RESTART[] = "restart";
  static constexpr char TYPE_SHARE[] = "share";
  static constexpr char TYPE_SHOW_GAME_BEHAVIOR[] = "gameBehavior";
  static constexpr char TYPE_QUERY_BIND_ACCOUNTS_INFO[] = "remote_1";

  Text type;
  Text data;

  static void Members(auto& self, auto&& visit) {
    visit("type", self.type);
    visit("data", self.data);
  }
};

/// `eventParams` is an object of any values.
struct JXCustomEventInfo {
  Text eventName;
  Text eventDescribe;
  std::shared_ptr<const Json> eventParams;

  static void Members(auto& self, auto&& visit) {
    visit("eventName", self.eventName);
    visit("eventDescribe", self.eventDescribe);
    visit("eventParams", self.eventParams);
  }
};

struct JXGameHallBoardInfo {
  std::int32_t boardId = 0;

  static void Members(auto& self, auto&& visit) { visit("boardId", self.boardId); }
};

struct JXAppReviewInfo {
  Text appleId;
  bool inApp = false;

  static void Members(auto& self, auto&& visit) {
    visit("appleId", self.appleId);
    visit("inApp", self.inApp);
  }
};

}  // namespace client::jxsdk
