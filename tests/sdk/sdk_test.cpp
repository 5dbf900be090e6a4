/*
 * Checks the SDK layer between the game's scripts, the Java side and the web services. Requests go
 * through PlatformState, and the recorder notes the Java calls that they cause; answers come back
 * as messages to the controller's object, which passes them on to script tables that note each
 * call in "heard". Each Take call empties its list, so an expectation sees only what happened
 * since the last one, and a step that must start clean takes the lists first. Web requests go to a
 * local server, whose address the tests put into the settings or the event handler.
 */
#include <functional>

#include <nlohmann/json.hpp>

#include "base/crypto/digest.h"
#include "platform/android/desktop/desktop_activity.h"
#include "platform/android/java_runtime.h"
#include "platform/engine/scene/application.h"
#include "resources/device/plugin_tool.h"
#include "sdk/json/json_text.h"
#include "sdk/platform_sdk_controller.h"
#include "sdk/platform_state.h"
#include "sdk/publisher/jx_event_handle.h"
#include "sdk/share/lua_share_record_info.h"
#include "sdk/tracking/qv_track.h"
#include "support/android/java_recorder.h"
#include "support/driver/driver.h"
#include "support/engine/engine_test.h"
#include "support/http/http_server.h"
#include "support/scoped_settings.h"
#include "support/temp_folder.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// Every function of these tables notes its call.
constexpr char kListeners[] = R"(
  heard = {}
  for _, name in ipairs{"PlatformHandler", "Address_panel", "AddressListCellCtrl", "ShareViewCtrl"} do
    _G[name] = setmetatable({}, {__index = function(_, f)
      return function(a, b) last = a; heard[#heard + 1] = f .. ":" .. tostring(a) .. (b or "") end
    end})
  end)";

// The creation time is 2^53 + 1, which a double cannot hold, so it survives only if the text is
// read as an integer.
constexpr char kRole[] = R"({"serverId": 3, "roleId": "r", "roleName": "勇者", "extra": [],
                             "roleCreateTime": "9007199254740993", "serverTime": "2"})";

class Sdk : public test::EngineTest {
 protected:
  // The listeners must exist before the controller starts, and what the start itself causes is
  // dropped, so that each test begins with empty lists.
  Sdk() {
    test::StartDriver(vm);
    vm.Run(kListeners);
    PluginTool::SharedInstance()->Init();
    PlatformSDKController::StartOn(GlobalUpdate::FindOrMakeSdkObject());
    RunFrames();
    TakeHeard();
    java.TakeCalls();
  }
  // The body of a destructor runs before the members go, so the frame loop shuts down while the
  // script VM and the Java recorder still exist.
  ~Sdk() override { FrameLoop::Shutdown(); }

  std::string TakeHeard() {
    const auto heard = vm.Eval<std::string>("table.concat(heard, ' ')");
    vm.Run("heard = {}");
    return heard;
  }
  // Calls that arrive in the same frame come back together, joined by spaces in the order of their
  // arrival.
  std::string WaitForAnswer() {
    EXPECT_TRUE(RunUntil([&] { return vm.Eval<bool>("#heard > 0"); }));
    return TakeHeard();
  }
  // The listeners keep their latest first argument in "last", which TakeHeard leaves alone, so the
  // JSON can be parsed without cutting it out of the noted line.
  Json WaitForLogin() {
    EXPECT_THAT(WaitForAnswer(), testing::StartsWith("onQVLoginFinish:"));
    return Json::parse(vm.Eval<std::string>("last"));
  }

  const DesktopActivity activity;
  test::ScriptVm vm;
  test::JavaRecorder java;
  PlatformState& sdk = *PlatformState::Instance;
};

TEST_F(Sdk, TheMakersPathRunsFromInitToLogoutAndKeepsTheTokenOutOfTheLog) {
  vm.Publish<PlatformState>();
  vm.Run("sdk = PlatformState.Instance() sdk:QVSDKLogin() sdk:QVSDKInit('7654321')");
  // The list is exact, so the login asked for before the init adds no login call.
  EXPECT_THAT(java.TakeCalls(), ElementsAre(HasSubstr("new com.zmsdk"),
                                            R"(ZMSDKInit("PlatformSDKObj", "gameId":"7654321""))"));
  RunFrames(2);
  EXPECT_EQ(TakeHeard(), R"(OnSdkInitFinishTOLogin:{"code":1} OnHasGetDevicedFinish:desktop )"
                         "OnHasGetDevicedModelFinish:Desktop");

  sdk.QVSDKLogin();
  const std::string token = WaitForLogin()["token"];
  // Once a login has delivered the token, a line from elsewhere that happens to contain it is
  // masked too.
  base::LogMessage("a script logs {}", token);
  EXPECT_THAT(log.TakeMessages(),
              AllOf(Contains("a script logs ***"), Each(Not(HasSubstr(token)))));

  java.TakeCalls();
  // On this path creating a role causes no Java call, and the text for entering the game is passed
  // on without being parsed, as "unread" is no JSON.
  sdk.QVSDKCreateRole("");
  sdk.QVSDKEnterGame("unread");
  sdk.QVSDKLogOutGame();
  EXPECT_THAT(java.TakeCalls(),
              ElementsAre(R"(ZMSDKEnterGame("unread"))", HasSubstr("ZMSDKLogout")));
  EXPECT_EQ(WaitForAnswer(), R"(onQVLogoutFinish:{"code":1})");
}

TEST_F(Sdk, AnswersThatAreReadAreDroppedWhenTheyAreMalformed) {
  // Each case holds a message, its text and the call that the script should hear; an empty third
  // entry means that the message is dropped. The reason has to be a string, and only "true" in
  // lower case counts as true. The hundred thousand open brackets check that very deep nesting
  // also ends as a refusal.
  const std::tuple<const char*, std::string, const char*> kCases[] = {
      {"onCheckPhoneFinish", R"({"reason":"true"})", "onCheckPhoneFinish:true"},
      {"onCheckPhoneFinish", R"({"reason":"True"})", "onCheckPhoneFinish:false"},
      {"OnHasNotchInScreenFINISH", R"({"reason":"true"})",
       R"(OnHasNotchInScreenFINISH:{"reason":"true"})"},
      {"onHideBar", "x", "onBindPhoneFinish:x"},
      {"onCheckPhoneFinish", R"({"reason":true})", ""},
      {"OnHasNotchInScreenFINISH", "[]", ""},
      {"onExitFinish", R"({"code":"1"})", ""},
      {"onExitFinish", std::string(100'000, '['), ""},
      {"OnRequestPermissionsResult", "3", ""},
  };
  for (const auto& [message, text, heard] : kCases) {
    PlatformSDKController::mSelf->SendMessage(message, text);
    EXPECT_EQ(TakeHeard(), heard) << message;
    // The first character of the expected text is zero only when that text is empty, so a dropped
    // message must log exactly one error and a delivered one none.
    EXPECT_EQ(log.TakeErrors().size(), *heard ? 0u : 1u) << message;
  }
  // The exit code "1" above was a string and did not quit; only the number 1 does.
  EXPECT_FALSE(Application::is_quitting());
  PlatformSDKController::mSelf->SendMessage("onExitFinish", R"({"code":1})");
  EXPECT_TRUE(Application::is_quitting());
}

TEST_F(Sdk, EveryLineOfTheSdkMasksTheValuesOfSecretsHoweverShort) {
  // The key decides what is masked, in JSON as well as in key=value text, so values of two
  // characters disappear while "msg" stays readable.
  PlatformSDKController::mSelf->SendMessage("onLoginFailed",
                                            R"({"session":"s1","pwd":"p2","msg":"m"})");
  PlatformSDKController::mSelf->SendMessage("onShareFailed", "ticket=t3&sign=g4");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(R"(iOS ZMSDK onLoginFailed:{"session":"***","pwd":"***","msg":"m"})",
                          "onShareFailed:ticket=***&sign=***"));
}

TEST_F(Sdk, MissingScriptTablesAndASecondControllerAreHarmless) {
  // With both tables gone, the calls below find no handler to run, and the test flag reads as
  // false.
  vm.Run("PlatformHandler, Client = nil, nil");
  QVPlatformState::QVHandleOpenQQBlock(true);
  LuaShareRecordInfo::RandomUUID();
  EXPECT_FALSE(LuaShareRecordInfo::get_isTest());

  const auto first = PlatformSDKController::mSelf;
  const auto second = NewObject("other")->AddComponent<PlatformSDKController>();
  RunFrames();
  // The second controller gives way: its handle is empty after a frame, and mSelf still names the
  // first.
  EXPECT_TRUE(!second && first && PlatformSDKController::mSelf == first);
}

// The update screen destroys the callback object as it ends, and in that same frame the game's
// start, or a script asking for the store update, wants one: a new one takes over.
TEST_F(Sdk, TheCallbackObjectOfAnEndingScreenMakesWayForANewOne) {
  const std::function<void()> kWaysIn[] = {
      [] { PlatformSDKController::StartOn(GlobalUpdate::FindOrMakeSdkObject()); },
      [this] { sdk.QVSDKTaptapUpdateGame(""); },
  };
  for (const std::function<void()>& way_in : kWaysIn) {
    const Handle<GameObject> ending = GameObject::Find("PlatformSDKObj");
    Object::Destroy(ending);
    // No frame runs between the destruction and this call, so the request meets the object while
    // it is ending. After the frame the old handle must be empty and mSelf must name a living
    // controller.
    way_in();
    RunFrames();
    EXPECT_FALSE(ending);
    ASSERT_TRUE(PlatformSDKController::mSelf);
    TakeHeard();
    java.TakeCalls();

    // Java is given the object's name, not a handle, so the new object has to carry the same name
    // for the answer to reach it.
    sdk.QVSDKInit("7654321");
    EXPECT_THAT(java.TakeCalls(), Contains(HasSubstr("ZMSDKInit(\"PlatformSDKObj\"")));
    RunFrames(2);
    EXPECT_THAT(TakeHeard(), testing::StartsWith("OnSdkInitFinishTOLogin:"));
  }
}

class Publisher : public Sdk {
 protected:
  // The Sdk constructor has run and the settings member is in force by the time this body starts,
  // so the init finds the publisher's id and key.
  Publisher() {
    sdk.QVSDKInit("x7654321");
    RunFrames(2);
    TakeHeard();
  }
  ~Publisher() override { log.TakeErrors(); }  // The adaptor's traces.

  // Plays an answer of the publisher's SDK by posting it to the handler object by name, which lets
  // a test choose the message and its JSON.
  static void Answer(const char* message, const std::string& json) {
    GameObject::PostMessage("JXSDKEventHandler", message, json);
  }

  test::ScopedSettings settings{R"({"publisher": {"gameId": "7654321", "appKey": "the-app-key"}})"};
};

TEST_F(Publisher, InitsOnceLogsInDirectlyAndReportsRoles) {
  EXPECT_THAT(java.TakeCalls(),
              Contains("init(\"{\n  \"gid\": \"7654321\",\n  \"appKey\": \"the-app-key\",\n"
                       "  \"localInfo\": null\n}\")"));
  // A second init must reuse the handler object; two of them would both listen for the same
  // answers.
  sdk.QVSDKInit("7654321");
  EXPECT_EQ(GameObject::FindObjectsOfType<jxsdk::JXEventHandle>().size(), 1u);
  EXPECT_EQ(WaitForAnswer(), "onAgeAppropriateIconSuccess:");

  sdk.QVSDKLogin();
  const Json login = WaitForLogin();
  // The token differs from the other fields in having no fixed expected value, so it is compared
  // with itself and then looked for in the log, where it must not appear.
  EXPECT_EQ(login, (Json{{"code", 1},
                         {"jzGid", "desktop"},
                         {"jzPid", "1"},
                         {"token", login["token"]},
                         {"userId", "直连"},
                         {"channelUserId", "直连"}}));
  EXPECT_THAT(log.TakeMessages(), Each(Not(HasSubstr(login["token"].get<std::string>()))));

  // The role is rewritten field by field: the number 3 becomes "3", the times in quotes become
  // numbers, and the unknown "extra" is left out. Fields that the role lacks get defaults, such as
  // null for serverName, 0 for roleLevel and -1 for roleUpgradeTime.
  sdk.QVSDKCreateRole(kRole);
  EXPECT_THAT(
      log.TakeErrors(),
      Contains(R"(JXSDKAdaptor.ZMSDKCreateRole:{"serverId":"3","serverName":null,"roleId":"r",)"
               R"("roleName":"勇者","roleLevel":0,"vipLevel":0,"partyName":"",)"
               R"("roleCreateTime":9007199254740993,"roleUpgradeTime":-1,"serverTime":2,)"
               R"("userBalance":"0","productId":null,"roleBalance":null})"));
  EXPECT_THAT(java.TakeCalls(),
              Contains(testing::StartsWith("createRole(\"{\n  \"serverId\": \"3\"")));
}

TEST_F(Publisher, BadRequestsAndJavaFailuresAreLoggedAndSendNothing) {
  // The constructor's init has left calls and traces behind, which would break the exact lists
  // below.
  java.TakeCalls();
  log.TakeErrors();
  // Each of these roles must end in a single logged error. 4294967296 is 2^32, one more than 32
  // bits can hold, and "soon" is no number.
  for (const char* role :
       {"{", "null", R"({"roleId": 1})", R"({"roleId": "r", "serverId": 4294967296})",
        R"({"roleId": "r", "roleCreateTime": "soon", "serverTime": "2"})"}) {
    sdk.QVSDKEnterGame(role);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("ZMSDKEnterGame-Exception is "))) << role;
  }
  sdk.QVSDKShowJXWebDialog(R"({"toolBar": 1})");
  // One check covers the five roles and the dialog request: none of them may reach Java.
  EXPECT_THAT(java.TakeCalls(), IsEmpty());

  // Makes a Java method that the init uses fail; the failure has to end as a log line and must not
  // escape from QVSDKInit.
  JavaRuntime::Define(DesktopActivity::kClass).Refuse("setGameObjectName", "no");
  sdk.QVSDKInit("7654321");
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("ZMSDKInit-Exception is ")));
}

TEST_F(Publisher, EveryLoginAnswerYieldsAResult) {
  // The script waits for a result after each login, so an answer without a usable token still has
  // to produce one, with code 0.
  for (const char* answer : {"null", "{}", R"({"token": ""})"}) {
    Answer("CallLoginSuccess", answer);
    EXPECT_EQ(WaitForLogin()["code"], 0) << answer;
  }
  // Here the token is present and the app configuration fails instead. WaitForLogin wants the
  // login result first, so the icon message before it must not reach the script.
  JavaRuntime::Define(DesktopActivity::kClass).Refuse("getAppConfig", "no");
  Answer("CallAgeAppropriateIconSuccess", "null");
  Answer("CallLoginSuccess", R"({"token": "secret-token"})");
  EXPECT_EQ(WaitForLogin()["code"], 0);
}

TEST_F(Publisher, TheTokenServiceDecidesTheResult) {
  test::HttpServer server;
  jxsdk::JXEventHandle::set_jz_token_url(server.Url("/check"));
  // Each case holds the HTTP status, the body and the user id that should come out, where nullptr
  // stands for a failed login. The state counts as a number or as a string, and a numeric uid
  // keeps all its digits as text. A good body does not help when the status is 500.
  const std::tuple<int, const char*, Json> kCases[] = {
      {200, R"({"state": "1", "data": {"uid": "u"}})", "u"},
      {200, R"({"state": 1, "data": {"uid": 9007199254740993}})", "9007199254740993"},
      {200, R"({"state": 1, "data": 5})", nullptr},
      {200, R"({"state": "0", "data": {"uid": "u"}})", nullptr},
      {200, "", nullptr},
      {500, R"({"state": 1, "data": {"uid": "u"}})", nullptr},
  };
  for (const auto& [status, body, uid] : kCases) {
    server.Serve("/check", {.status = status, .body = body});
    Answer("CallLoginSuccess", R"({"token": "secret-token"})");
    const Json login = WaitForLogin();
    EXPECT_EQ(login["code"], uid.is_null() ? 0 : 1) << body;
    // A failed login still carries this key with null; login is const, so the lookup needs the key
    // to exist.
    EXPECT_EQ(login["channelUserId"], uid) << body;
  }
  const test::HttpServer::Request request = server.TakeRequests().front();
  EXPECT_EQ(request.Header("Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(request.body, R"({"token":"secret-token","pid":"1","gid":"desktop"})");
  EXPECT_THAT(log.TakeMessages(), Each(Not(HasSubstr("secret-token"))));
}

TEST_F(Publisher, OnlyAnHttpServiceAtTheAddressItselfCanPassTheToken) {
  const test::TempFolder folder;
  const char kPassed[] = R"({"state": "1", "data": {"uid": "u"}})";
  // The file holds an answer that would pass, so a login that read it would get code 1 and show
  // the mistake.
  const std::string answer = folder.Write("assets/answer", kPassed);
  test::HttpServer server, elsewhere;
  elsewhere.Serve("/check", {.body = kPassed});
  // A 307 redirect keeps the method and the body, so following it would hand the token to the
  // other server.
  server.Serve("/away", {.status = 307, .headers = {{"Location", elsewhere.Url("/check")}}});

  // Drops the adaptor's traces from the init, so that each address can be held to exactly one
  // error line.
  log.TakeErrors();
  for (const std::string& url :
       {"file://" + answer, "jar:file://" + folder.path() + "!/assets/answer",
        server.Url("/away")}) {
    jxsdk::JXEventHandle::set_jz_token_url(url);
    Answer("CallLoginSuccess", R"({"token": "secret-token"})");
    EXPECT_EQ(WaitForLogin()["code"], 0) << url;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("GetUserId error:"))) << url;
  }
  EXPECT_THAT(elsewhere.TakeRequests(), IsEmpty());
}

TEST_F(Sdk, ShareAndInviteRequestsAreSignedAndTheirAnswersDelivered) {
  test::HttpServer server;
  const test::ScopedSettings settings(fmt::format(
      R"({{"invite": {{"url": "{0}", "testUrl": "{0}/t"}}, "share": {{"url": "{0}"}}}})",
      server.Url()));
  vm.Publish<LuaShareRecordInfo>();
  // Each case holds a script call, the path and body that should arrive, the text under the
  // signature and the function that gets the answer. The body is a format string whose {} takes
  // the MD5 of the signed text, hence the doubled braces around literal JSON. For example, account
  // "a", game "g" and role -2 are signed as "ag-2". An empty phone number leads to loginReward,
  // and "5" to login with a phoneNum field.
  const struct {
    const char *call, *path, *body, *signed_text, *function;
  } kCases[] = {
      {"RecordUserLoginTimeForInvite('a', 'p', 'g', 't', 1, '', 'w')", "/invite/loginReward",
       "account=a&appId=p&gameId=g&accountType=t&roleId=1&gatewayId=w&sign={}", "ag",
       "HandleRecordUserLoginTimeBlock"},
      {R"(CheckAddressBindedPhoneList('p', 'g', 'a', '[{"n": 1, "e": ""}]'))",
       "/invite/checkAddrList",
       R"({{"appId":"p","gameId":"g","account":"a","data":[{{"n":"1"}}],"sign":"{}"}})", "ag",
       "HandlAddressBindedBlock"},
      {"RecordInviteRequst('a', 'p', 'g', 'w', -2, '1 2 3')", "/invite/relation",
       "account=a&appId=p&gameId=g&gatewayId=w&roleId=-2&invitedNum=123&sign={}", "ag-2",
       "HandleInviteAddressBlock"},
      {"CheckHadInvitedUserList('a', 'p', 'g', 3)", "/invite/invitePhones",
       "account=a&appId=p&gameId=g&roleId=3&sign={}", "ag", "HandleCheckHadInvitedUserListBlock"},
      {"BeforeShareRecordInfoAction('u', 'c', 'g', 'w', 'n')", "/recordUserShareInfo",
       "uniqulyId=u&activityId=c&gameId=g&gatewayId=w&passportName=n&sign={}", "ungw",
       "HandleRecordInfoBlock"},
      {"GetShortShareURLByLongURL('a&b=1')", "/getShortUrl", "originalUrl=a%26b%3D1&sign={}",
       "a&b=1", "HandleShareURLSuccessBlock"},
      {"GetUserRewardTimes('c', 'n', 'g', 'w', 4)", "/countRewardTimes",
       "actId=c&passportName=n&gameId=g&gatewayId=w&roleId=4&sign={}", "ngw",
       "HandleRewardTimesBlock"},
      {"set_isTest(true) LuaShareRecordInfo.RecordUserLoginTimeForInvite('a', 'p', 'g', 't', 1, "
       "'5', 'w')",
       "/t/invite/login",
       "account=a&appId=p&gameId=g&accountType=t&roleId=1&phoneNum=5&gatewayId=w&sign={}", "ag",
       "HandleRecordUserLoginTimeBlock"},
  };
  for (const auto& [call, path, body, signed_text, function] : kCases) {
    server.Serve(path, {.body = "answer"});
    // The prefix names the table for the first call only, so the last case, which makes two calls,
    // names it again for its second.
    vm.Run(fmt::format("LuaShareRecordInfo.{}", call));
    EXPECT_EQ(WaitForAnswer(), fmt::format("{}:answer", function));
    EXPECT_EQ(server.TakeRequests().at(0).body,
              fmt::format(fmt::runtime(body), base::Md5Hex(signed_text)));
  }

  EXPECT_EQ(vm.Eval<std::string>("LuaShareRecordInfo.GetMd5Hash(nil, '签名')"),
            base::Md5Hex("签名"));

  // The last case left the test flag on, and it would stay on for the requests that follow.
  LuaShareRecordInfo::set_isTest(false);
  server.Serve("/getShortUrl", {.status = 503});
  LuaShareRecordInfo::GetShortShareURLByLongURL("x");
  EXPECT_THAT(WaitForAnswer(), testing::MatchesRegex("HandleShareURLFailedBlock:.*503.*"));
  LuaShareRecordInfo::RandomUUID();
  EXPECT_THAT(TakeHeard(),
              testing::MatchesRegex("GetRandomUUID:[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST(LenientJson, PassesOnWhatItCanRead) {
  // Numbers and literals come out as strings with their spelling kept, so 1.50 stays "1.50", and
  // empty strings vanish from objects and lists. In the second text the junk before the brace is
  // skipped, bare words are read, and the missing closing brackets are supplied.
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"b": 1.50, "a": [true, null, "", "x y"], "e": ""})",
       R"({"b":"1.50","a":["true","null","x y"]})"},
      {R"(junk {key: value, list: [1, {"q": "\u4e2d\""},)",
       R"({"key":"value","list":["1",{"q":"中\""}]})"},
  };
  for (const auto& [text, read] : kCases) EXPECT_EQ(CompactJson(ParseJsonLeniently(text)), read);
  // Leniency ends at a string that never closes, a bracket too many, a value outside an object or
  // list, and an empty text.
  for (const char* text : {R"(["open])", "[]]", "12", ""}) {
    EXPECT_THROW(ParseJsonLeniently(text), base::Error) << text;
  }
}

TEST_F(Sdk, LoadingStepsWaitForAPlayerAndAreTrackedOnce) {
  QVTrack& track = *QVTrack::SharedInstance();
  // The first step comes without a player and the second one comes twice, yet the record lists
  // each of them once and in order.
  track.PushLoadingEvent(std::nullopt, "1001");
  track.PushLoadingEvent("ann", "1005");
  track.PushLoadingEvent("ann", "1005");
  track.PushMicEvent(8, 10, 1, true);
  track.PushMicEvent(9, 1, 2, false);
  track.PushMicEvent(9, 2, 2, false);
  EXPECT_EQ(track.GetRecordTrack(), "1001,1005,4008,3016,");
  EXPECT_THAT(java.TakeCalls(),
              Contains(R"(EventTrackByJson("qv_sdk_fixed_event", )"
                       R"("{"qv_track_event_gid":"1005", "qv_track_event_pid":"Loading"}"))"));

  // The record holds four entries, so QUEUESIZE - 3 more make one too many, and the oldest, 1001,
  // drops out.
  for (int i = 0; i < QVTrack::QUEUESIZE - 3; ++i) track.RecordTrack("x");
  EXPECT_THAT(track.GetRecordTrack(), testing::StartsWith("1005,"));
  track.TrackLogout("\x01\"\n");
  EXPECT_THAT(java.TakeCalls(), ElementsAre(HasSubstr(R"({"qv_track_exprience":"\u0001\"\n"})")));
  EXPECT_EQ(track.GetRecordTrack(), "");
}

}  // namespace
}  // namespace client
