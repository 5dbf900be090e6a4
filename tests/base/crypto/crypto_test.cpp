/*
 * Checks digests, signatures, base64 and DES against known results, and how they answer bad input.
 * A signature that doesn't match gives false, while a key of the wrong length or malformed data
 * throws Error. Binary results are compared by way of hex or base64 text.
 */
#include <gtest/gtest.h>

#include "base/crypto/base64.h"
#include "base/crypto/des.h"
#include "base/crypto/digest.h"
#include "base/crypto/ed25519.h"
#include "base/error.h"

namespace base {
namespace {

TEST(Digest, MatchesThePublishedVectors) {
  EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
  // The message comes first and the key second.
  EXPECT_EQ(EncodeBase64(HmacSha1("what do ya want for nothing?", "Jefe")),
            "7/zfauXrL6LSdBbV8YTfnCWafHk=");
  EXPECT_EQ(EncodeBase64(HmacSha1({}, {})), "+9sdGxiqbAgyS31ktx+3Y3BpDh0=");
}

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    // Two digits make a byte, so the text needs an even length: "61" becomes the letter a.
    // std::stoi throws where it finds no hex digit.
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

TEST(Digest, Sha512TakesItsBytesInParts) {
  Sha512 digest;
  digest.Add("a");
  // An empty part must leave the digest unchanged; the whole is that of "abc".
  digest.Add("");
  digest.Add("bc");
  EXPECT_EQ(digest.Finish(),
            FromHex("ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                    "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"));
}

TEST(Ed25519, MatchesThePublishedVectorAndRefusesAnyChange) {
  const std::string secret =
      FromHex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
  const std::string public_key =
      FromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
  const std::string signature = SignEd25519("", secret);
  EXPECT_EQ(signature, FromHex("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e06522490155"
                               "5fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b"));
  EXPECT_EQ(Ed25519PublicKeyOf(secret), public_key);
  EXPECT_TRUE(VerifyEd25519("", signature, public_key));

  std::string changed = signature;
  changed[10] ^= 1;
  EXPECT_FALSE(VerifyEd25519("", changed, public_key));
  EXPECT_FALSE(VerifyEd25519("x", signature, public_key));
  // A signature a byte short is refused like a wrong one, whereas the shortened key below throws.
  EXPECT_FALSE(VerifyEd25519("", signature.substr(1), public_key));
  EXPECT_FALSE(VerifyEd25519("", signature, GenerateEd25519KeyPair().public_key));
  EXPECT_THROW(VerifyEd25519("", signature, public_key.substr(1)), Error);
  EXPECT_THROW(SignEd25519("", "short"), Error);
}

TEST(Base64, PadsAndUnpads) {
  // One byte left over takes two pads and two bytes take one; the last pair yields + and /, the
  // values 62 and 63.
  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff", "+/8="}}) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  // White space is skipped wherever it stands.
  EXPECT_EQ(DecodeBase64(" Zm9v\r\nZg== "), "foof");
}

TEST(Base64, RefusesWhatIsMalformed) {
  // Among these are missing pads, pads with data after them and a character outside the alphabet.
  for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9*"}) {
    EXPECT_THROW(DecodeBase64(text), Error) << text;
  }
}

TEST(Des, IsSingleDesWithTheKeyForItsVector) {
  const std::string cipher = EncryptDes("version 1.2.3", "12345678");
  EXPECT_EQ(EncodeBase64(cipher), "CrG9R151K99va4pzFDEhHg==");
  EXPECT_EQ(DecryptDes(cipher, "12345678"), "version 1.2.3");

  EXPECT_THROW(DecryptDes(cipher, "abcdefgh"), Error);
  // The 13 bytes of text were padded to 16; 15 are no whole number of 8-byte blocks.
  EXPECT_THROW(DecryptDes(cipher.substr(1), "12345678"), Error);
  EXPECT_THROW(EncryptDes("text", "short"), Error);
}

}  // namespace
}  // namespace base
