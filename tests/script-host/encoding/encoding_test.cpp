/*
 * Checks the text encodings offered to scripts: backslash escapes, URL escapes, the scrambled save
 * format and DES encryption. Most cases are fixed pairs of input and output, because stored files
 * and other programs depend on the exact bytes. Round trips then cover what fixed pairs cannot.
 */
#include <gmock/gmock.h>

#include "script-host/encoding/encode_util.h"
#include "script-host/encoding/encrypt_string_helper.h"
#include "script-host/encoding/lua_sec.h"
#include "support/script/script_vm.h"

namespace client {
namespace {

TEST(EncodeUtil, ResolvesBackslashEscapes) {
  for (const auto& [escaped, text] : {std::pair{R"(\u4eca天\n)", "今天\n"},
                                      {R"(\ud83d\ude00)", "😀"},
                                      {R"(\x41\1023\cI)", "AB3\t"},
                                      {R"(a\/b\\u\")", R"(a/b\u")"}}) {
    EXPECT_EQ(EncodeUtil::UnicodeToString(escaped), text);
  }
  for (const char* malformed : {"\\", "\\u12", "\\u-123", "\\xZZ", "\\q", "\\c1"}) {
    EXPECT_THROW(EncodeUtil::UnicodeToString(malformed), base::Error) << malformed;
  }
}

TEST(EncodeUtil, EscapesAllButTheUnreserved) {
  EXPECT_EQ(EncodeUtil::UrlEncode("a b+~/é"), "a%20b%2B~%2F%C3%A9");
  // A plus sign stays a plus, matching the encoder, which writes a space as %20. A percent sign
  // without digits is kept as it is.
  EXPECT_EQ(EncodeUtil::UrlDecode("a+b%C3%a9%"), "a+bé%");
}

TEST(Scrambler, KeepsTheStoredFormat) {
  // The three header values are stored low byte first and add up to 100001. Each text byte is then
  // stored as a running sum modulo 256: 0x61, 0x61 + 0x62 = 0xC3, and 0xC3 + 0x63 = 0x126, kept as
  // 0x26.
  const base::ByteView file = EncryptStringHelper::encryptVersion100001({1000, 2000, 97001}, "abc");
  EXPECT_THAT(base::ToBytes(file), testing::ElementsAre(0xE8, 3, 0, 0, 0xD0, 7, 0, 0, 0xE9, 0x7A, 1,
                                                        0, 0x61, 0xC3, 0x26));
  EXPECT_EQ(EncryptStringHelper::BytesToString(file), "abc");

  // The sum wraps round, and the second value's high byte seeds the text.
  const base::ByteView odd =
      EncryptStringHelper::encryptVersion100001({INT32_MIN, INT32_MIN, 100001}, "a");
  EXPECT_EQ(odd.back(), 0x80 + 'a');
  EXPECT_EQ(EncryptStringHelper::BytesToString(odd), "a");
}

TEST(Scrambler, ReadsBackItsOwnFilesAndPlainOnes) {
  // As plain input these cover text longer than the 12 byte header, text shorter than it, and
  // none; each must come back unchanged.
  for (const std::string text : {"a longer text, 存档", "short", ""}) {
    const base::ByteView file = EncryptStringHelper::StringToBytes(text);
    EXPECT_EQ(file.size(), 12 + text.size());
    EXPECT_EQ(EncryptStringHelper::BytesToString(file), text);
    EXPECT_EQ(EncryptStringHelper::BytesToString(base::AsBytes(text)), text);
  }
}

TEST(LuaSec, DecryptsWhatItEncryptedAndRaisesOtherwise) {
  test::ScriptVm vm;
  LuaSec::RegisterToLua(vm.lua());
  EXPECT_EQ(vm.Show("LuaSec.DecryDES(LuaSec.EncryDES('版本 7', '12345678'), '12345678')"),
            "版本 7");
  EXPECT_THAT(vm.ErrorOf("LuaSec.EncryDES('text', 'short')"), testing::HasSubstr("key"));
  EXPECT_THAT(vm.ErrorOf("LuaSec.DecryDES('?', '12345678')"), testing::HasSubstr("Base64"));
}

}  // namespace
}  // namespace client
