#include "base/text.h"

#include <gmock/gmock.h>

#include "base/date_time.h"
#include "base/error.h"
#include "base/number.h"

namespace base {
namespace {

TEST(Text, ConvertsBetweenEncodingsAndRepairsWhatIsIllFormed) {
  EXPECT_EQ(ToUtf16("a中😀"), u"a中😀");
  EXPECT_EQ(ToUtf8(u"a中😀"), "a中😀");
  EXPECT_EQ(CountCharacters("a中😀"), 3u);
  EXPECT_EQ(ToUtf32("\xFFz\xE4"), U"\uFFFDz\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'z'}), "\uFFFDz");
}

TEST(Number, GeneralFormatHasSevenOrFifteenDigits) {
  EXPECT_EQ(FormatNumber(0.1f), "0.1");
  EXPECT_EQ(FormatNumber(double{0.1f}), "0.100000001490116");
  EXPECT_EQ(FormatNumber(16777216.0f), "1.677722E+07");
  EXPECT_EQ(FormatNumber(1e15), "1E+15");
  EXPECT_EQ(FormatNumber(0.00001), "1E-05");
  EXPECT_EQ(FormatNumber(100.0), "100");
  EXPECT_EQ(FormatNumber(-0.0), "0");
}

TEST(Number, FormatsByPattern) {
  const std::tuple<double, const char*, const char*> kCases[] = {
      {0.125, "F2", "0.13"},   {-0.001, "f1", "0.0"}, {1234567, "N0", "1,234,567"},
      {-7, "D3", "-007"},      {255, "x4", "00ff"},   {2.5, "0", "3"},
      {1.5, "00.0##", "01.5"}, {0.5, "#.##", ".5"},   {1234.5, "G3", "1.23E+03"},
  };
  for (const auto& [value, pattern, text] : kCases) EXPECT_EQ(FormatNumber(value, pattern), text);
  EXPECT_THROW(FormatNumber(1, "F1000000"), Error);
}

TEST(Number, RoundsTiesToEvenAndTruncatesWithoutOverflow) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(-3.5), -4);
  EXPECT_EQ(Truncate(-2.9), -2);
  EXPECT_EQ(Truncate(1e30), INT32_MAX);
  EXPECT_EQ(Truncate<std::int64_t>(-HUGE_VAL), INT64_MIN);
  EXPECT_EQ(Truncate(NAN), 0);
}

TEST(Number, ParsesWholeTextsOnly) {
  EXPECT_EQ(ParseInt32(" +12\r\n"), 12);
  EXPECT_EQ(ParseDouble("-1.5e2"), -150);
  for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"})
    EXPECT_FALSE(ParseInt32(text)) << text;
}

TEST(DateTime, CountsTicksFromTheYearOneAndFormatsThem) {
  const DateTime leap = DateTime(2024, 2, 29, 15, 4, 5) + TimeSpan::FromMilliseconds(60);
  EXPECT_EQ(DateTime(1970, 1, 1).get_Ticks(), 621355968000000000);
  EXPECT_EQ(leap.ToString("yy-M-dd h:mm:ss.fff tt 'day' \\d年"), "24-2-29 3:04:05.060 PM day d年");
  EXPECT_EQ((DateTime(2024, 2, 28) - leap).ToString(), "-1.15:04:05.0600000");
  EXPECT_THROW(DateTime(2023, 2, 29), Error);
  EXPECT_THROW(DateTime(9999, 12, 31) + TimeSpan::FromDays(1), Error);
}

TEST(DateTime, ConvertsByTheDevicesTimeZone) {
  setenv("TZ", "CST-8", 1);
  tzset();
  const DateTime local = DateTime::get_UnixEpoch().ToLocalTime();
  EXPECT_EQ(local.get_Hour(), 8);
  EXPECT_EQ(local.ToUniversalTime(), DateTime::get_UnixEpoch());
}

}  // namespace
}  // namespace base
