#pragma once

#include "sdk/publisher/jx_requests.h"

// What the publisher's SDK answers, each as a JSON object of its members.

namespace client::jxsdk {

enum class JXSDKType { SDK_TYPE_UNKNOWN, SDK_TYPE_CHINA, SDK_TYPE_OVERSEAS };

struct JXAppConfigBean {
  Text gameId = "";
  Text partnerId = "";
  Text refer = "";

  static void Members(auto& self, auto&& visit) {
    visit("gameId", self.gameId);
    visit("partnerId", self.partnerId);
    visit("refer", self.refer);
  }
};

struct JXUserInfo {
  Text userId;
  Text loginType;

  static void Members(auto& self, auto&& visit) {
    visit("userId", self.userId);
    visit("loginType", self.loginType);
  }
};

struct JXFailBean {
  Text code;
  Text msg;

  static void Members(auto& self, auto&& visit) {
    visit("code", self.code);
    visit("msg", self.msg);
  }
};

struct JXLoginBean {
  Text token;

  static void Members(auto& self, auto&& visit) { visit("token", self.token); }
};

struct JXAgeAppropriateIconBean {
  Text iconUrl = "";

  static void Members(auto& self, auto&& visit) { visit("iconUrl", self.iconUrl); }
};

struct JXPerformFeatureSuccessBean {
  Text type;
  Text data;

  static void Members(auto& self, auto&& visit) {
    visit("type", self.type);
    visit("data", self.data);
  }
};

struct JXPerformFeatureFailBean : JXFailBean {
  Text type;

  static void Members(auto& self, auto&& visit) {
    JXFailBean::Members(self, visit);
    visit("type", self.type);
  }
};

struct JXLiveRadioBean {
  Text voiceEnable;

  static void Members(auto& self, auto&& visit) { visit("voiceEnable", self.voiceEnable); }
};

struct JXLiveVideoBean {
  Text voiceEnable;

  static void Members(auto& self, auto&& visit) { visit("voiceEnable", self.voiceEnable); }
};

}  // namespace client::jxsdk
