/*
 * Sends the script's web calls to a local HTTP server and checks both the request that arrives
 * there and the reply that reaches the script's handlers. Recording functions take the place of
 * those handlers, so AwaitReply runs frames until a call is noted and then takes the list. The
 * server keeps a list of its own, which LastBody empties, so nothing carries over from one step to
 * the next.
 */
#include "base/crypto/digest.h"
#include "script-host/web/lua_bind_mobile.h"
#include "script-host/web/lua_server_status.h"
#include "support/driver/driver.h"
#include "support/http/http_server.h"
#include "support/scoped_settings.h"
#include "support/script/scripted_scene.h"

namespace client {
namespace {

using base::Md5Hex;

class WebServices : public test::ScriptedScene {
 protected:
  WebServices() {
    test::StartDriver(vm, std::string(kRecorder) + R"(
      Client.isTestOfShareURL = true
      PlatformHandler = {HandleGetRoleListBlock = record('roles'),
                         HandleGetGameIDOnlieCountBlock = record('count')}
      MobileBind = {HandleMobileNumber = record('number'), HandlePinNumber = record('pin')})");
  }

  std::string AwaitReply() {
    EXPECT_TRUE(RunUntil([&] { return vm.Eval<bool>("calls[1]"); }));
    return TakeCalls();
  }

  std::string LastBody() {
    const std::vector<test::HttpServer::Request> requests = server.TakeRequests();
    return requests.empty() ? "" : requests.back().method + " " + requests.back().body;
  }

  test::HttpServer server;
  // The text takes the server's address, so the server has to be declared first.
  test::ScopedSettings settings{R"({"serverStatus": {"signSuffix": "SUFFIX78"},
      "bindMobile": {"appId": 44, "testUrl": ")" +
                                server.Url() + "\"}}"};
};

TEST_F(WebServices, SignTheIdsAsTheScriptWroteThem) {
  server.Serve("/status", {.body = "fine"});

  // The JSON carries the ids as numbers, so "012" becomes 12, while the signature covers the text
  // as passed: "012" + "7" + "SUFFIX78".
  LuaServerStatus::GetGameIDOnlieCount("012", "7", server.Url("/status"));
  EXPECT_EQ(AwaitReply(), "count(fine)");
  EXPECT_EQ(LastBody(),
            R"(POST {"game_id":12,"gateway_id":7,"sign":")" + Md5Hex("0127SUFFIX78") + "\"}");

  LuaServerStatus::GetRoleListEx("12", "a\"b", server.Url("/status"));
  EXPECT_EQ(AwaitReply(), "roles(fine)");
  EXPECT_EQ(LastBody(),
            R"(POST {"game_id":12,"uid":"a\"b","sign":")" + Md5Hex("12a\"bSUFFIX78") + "\"}");
}

TEST_F(WebServices, AnswerEveryFailureOfTheStatusService) {
  LuaServerStatus::GetRoleListEx("twelve", "uid", server.Url("/status"));
  EXPECT_EQ(AwaitReply(), "roles(-1)");
  LuaServerStatus::GetGameIDOnlieCount("12", "", server.Url("/status"));
  EXPECT_EQ(AwaitReply(), "count(-1)");
  // An id that is no number, "twelve" or an empty one, is answered with -1 and no request leaves.
  EXPECT_EQ(LastBody(), "");

  LuaServerStatus::GetRoleListEx("12", "uid", server.Url("/missing"));
  EXPECT_EQ(AwaitReply(), "roles(-1)");
}

TEST_F(WebServices, CheckTheCodeForTheLastNumberThatGotOne) {
  server.Serve("/bind/sendPhoneCode", {.body = "sent"});
  LuaBindMobile::SendPhoneNumner("555");
  EXPECT_EQ(AwaitReply(), "number(sent)");
  EXPECT_EQ(LastBody(), "POST phoneNum=555&appId=44&sign=" + Md5Hex("55544"));

  // The refused 666 must not replace 555 as the number that the code belongs to.
  server.Serve("/bind/sendPhoneCode", {.status = 500});
  LuaBindMobile::SendPhoneNumner("666");
  EXPECT_EQ(AwaitReply(), "number(-201)");

  server.Serve("/bind/checkPhoneCode", {.body = "bound"});
  LuaBindMobile::SendPinNumner("90", "a&b", 1, 2, 3, 4);
  EXPECT_EQ(AwaitReply(), "pin(bound)");
  // Signed are the number 555, the code 90 and the game id 2, run together as "555902".
  EXPECT_EQ(LastBody(),
            "POST phoneNum=555&appId=44&gameId=2&phoneCode=90&account=a%26b&accountType=1&roleId=3"
            "&gatewayId=4&sign=" +
                Md5Hex("555902"));
}

}  // namespace
}  // namespace client
