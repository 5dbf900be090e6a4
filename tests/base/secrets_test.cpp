#include "base/secrets.h"

#include <gmock/gmock.h>

namespace base {
namespace {

TEST(Secrets, NamesOfSecretsAreToldFromOrdinaryNames) {
  for (const char* name : {"token", "accessToken", "refresh_token", "Password", "passwd", "pwd",
                           "sessionId", "ticket", "sign", "signType", "md5sign", "signature",
                           "clientSecret", "key", "appKey", "app_key", "appkey", "API-KEY"}) {
    EXPECT_TRUE(NamesSecret(name)) << name;
  }
  for (const char* name : {"keyboard", "keyword", "signal", "userId", "roleName", "code", ""}) {
    EXPECT_FALSE(NamesSecret(name)) << name;
  }
}

TEST(Secrets, TheValuesOfSecretsAreMaskedWhateverTheirLengthAndForm) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"token":"t","uid":"u"})", R"({"token":"***","uid":"u"})"},
      {"{\n  \"sessionId\": 42,\n  \"code\": 1\n}", "{\n  \"sessionId\": ***,\n  \"code\": 1\n}"},
      {R"({"ticket": "a \" b", "next": "n"})", R"({"ticket": "***", "next": "n"})"},
      {R"(answer:"{\"appKey\":\"k\",\"gid\":\"7\"}")",
       R"(answer:"{\"appKey\":\"***\",\"gid\":\"7\"}")"},
      {"account=a&sign=0cc175b9&roleId=1", "account=a&sign=***&roleId=1"},
      {"https://host/cb?ticket=ST-1&state=2", "https://host/cb?ticket=***&state=2"},
      {"share sign : 0cc175b9 done", "share sign : *** done"},
      {R"({"password": {"old": "a", "new": "b"}, "x": 1})", R"({"password": ***, "x": 1})"},
      {R"({"token": null, "secret": ""})", R"({"token": null, "secret": ""})"},
      {R"({"keyboard": "qwerty", "sign"})", R"({"keyboard": "qwerty", "sign"})"},
      {"secret=", "secret="},
  };
  for (const auto& [line, masked] : kCases) EXPECT_EQ(MaskSecretValues(line), masked) << line;
}

}  // namespace
}  // namespace base
