#include <gtest/gtest.h>

#include "base/crypto/base64.h"
#include "base/crypto/des.h"
#include "base/crypto/digest.h"
#include "base/error.h"

namespace base {
namespace {

TEST(Digest, MatchesThePublishedVectors) {
  EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(EncodeBase64(HmacSha1("what do ya want for nothing?", "Jefe")),
            "7/zfauXrL6LSdBbV8YTfnCWafHk=");
  EXPECT_EQ(EncodeBase64(HmacSha1({}, {})), "+9sdGxiqbAgyS31ktx+3Y3BpDh0=");
}

TEST(Base64, PadsAndUnpads) {
  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff", "+/8="}}) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  EXPECT_EQ(DecodeBase64(" Zm9v\r\nZg== "), "foof");
}

TEST(Base64, RefusesWhatIsMalformed) {
  for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9*"}) {
    EXPECT_THROW(DecodeBase64(text), Error) << text;
  }
}

TEST(Des, IsSingleDesWithTheKeyForItsVector) {
  const std::string cipher = EncryptDes("version 1.2.3", "12345678");
  EXPECT_EQ(EncodeBase64(cipher), "CrG9R151K99va4pzFDEhHg==");
  EXPECT_EQ(DecryptDes(cipher, "12345678"), "version 1.2.3");

  EXPECT_THROW(DecryptDes(cipher, "abcdefgh"), Error);
  EXPECT_THROW(DecryptDes(cipher.substr(1), "12345678"), Error);
  EXPECT_THROW(EncryptDes("text", "short"), Error);
}

}  // namespace
}  // namespace base
