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

TEST(Secrets, HeadersElementsAndEncodedPairsAreMaskedToo) {
  const std::pair<const char*, const char*> kCases[] = {
      {"Authorization: Bearer eyJhbGciOi.eyJzdWIi.SflKx done", "Authorization: Bearer *** done"},
      {"proxy-authorization:Basic dXNlcjpwYXNz", "proxy-authorization:Basic ***"},
      {R"({"Authorization": "Bearer abc.def", "Accept": "*/*"})",
       R"({"Authorization": "Bearer ***", "Accept": "*/*"})"},
      {R"(headers:"{\"authorization\":\"Token t0k\"}")",
       R"(headers:"{\"authorization\":\"Token ***\"}")"},
      {"Authorization: 0cc175b9", "Authorization: ***"},
      {"<reply><token>abc123</token><uid>7</uid></reply>",
       "<reply><token>***</token><uid>7</uid></reply>"},
      {R"(<ns:sessionId type="s">S-1</ns:sessionId>)",
       R"(<ns:sessionId type="s">***</ns:sessionId>)"},
      {"<token/><keyboard>qwerty</keyboard>", "<token/><keyboard>qwerty</keyboard>"},
      {"cb=https%3A%2F%2Fhost%2Fcb%3Fticket%3DST-1%26state%3D2",
       "cb=https%3A%2F%2Fhost%2Fcb%3Fticket%3D***%26state%3D2"},
      {"body=uid%3d1%26signType%3dmd5%26token%3Dab%2Bc%3D%3D",
       "body=uid%3d1%26signType%3d***%26token%3D***"},
      {"url=/pay?sig=9f86d0&amount=1&signature=e3b0c4", "url=/pay?sig=***&amount=1&signature=***"},
      {"100%Free of tokens", "100%Free of tokens"},
  };
  for (const auto& [line, masked] : kCases) EXPECT_EQ(MaskSecretValues(line), masked) << line;
}

}  // namespace
}  // namespace base
