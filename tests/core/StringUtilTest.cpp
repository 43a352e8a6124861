/*
 * Checks the text helpers by comparing exact strings, from money amounts to parsed numbers. The
 * calls share no state, so the tests can run in any order. Several expected texts hold Vietnamese
 * letters of two or three bytes, which shows whether a helper counts bytes or characters.
 */
#include <limits>

#include <gmock/gmock.h>

#include "core/text/StringUtil.h"

namespace cardhall::StringUtil {
namespace {

// Shortening cuts digits off instead of rounding: 999'999 gives 999.99K, not 1000K. Negative
// amounts are not shortened and keep their dots. The smallest Gold is included because its
// positive counterpart does not fit the type.
TEST(StringUtil, FormatsMoney) {
  const struct {
    Gold amount;
    const char* dotted;
    const char* shortened;
  } cases[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {-999, "-999", "-999"},
      {1000, "1.000", "1K"},
      {1100, "1.100", "1.1K"},
      {1150, "1.150", "1.14K"},
      {-5000, "-5.000", "-5.000"},
      {999'999, "999.999", "999.99K"},
      {1'234'567, "1.234.567", "1.23M"},
      {12'345'678'901, "12.345.678.901", "12.34B"},
      {123'456'789'012'345, "123.456.789.012.345", "123457B"},
      {std::numeric_limits<Gold>::min(), "-9.223.372.036.854.775.808", "-9.223.372.036.854.775.808"},
  };
  for (const auto& [amount, dotted, shortened] : cases) {
    EXPECT_EQ(formatNumber(amount), dotted);
    EXPECT_EQ(formatMoneyNumber(amount), shortened);
  }
  EXPECT_EQ(formatMoneyThousandNumber(-99'999), "-99999");
  EXPECT_EQ(formatMoneyThousandNumber(100'000), "100K");
  EXPECT_EQ(formatMoneyThousandNumber(-150'000), "-150.000");
}

// The two helpers count differently. utf8substr counts characters and cuts a text that reaches the
// limit, so 6 keeps five letters. cutString counts bytes: over the limit it keeps at most two
// fewer, without splitting a letter. "Tiến Lên" has 11 bytes, so 6 leaves room for four, and the
// three-byte ế no longer fits after "Ti".
TEST(StringUtil, ShortensWithoutBreakingACharacter) {
  EXPECT_EQ(utf8substr("abcde", 6), "abcde");
  EXPECT_EQ(utf8substr("abcdef", 6), "abcde...");
  EXPECT_EQ(utf8substr("Tiến Lên", 9), "Tiến Lên");
  EXPECT_EQ(utf8substr("Tiến Lên", 4), "Tiế...");
  EXPECT_EQ(cutString("abcdefghijklmn", 14), "abcdefghijklmn");
  EXPECT_EQ(cutString("abcdefghijklmnop", 14), "abcdefghijkl...");
  EXPECT_EQ(cutString("Tiến Lên", 6), "Ti...");
  EXPECT_EQ(cutString("Tiến Lên", 7), "Tiế...");
}

TEST(StringUtil, FillsOnlyTheExpectedPlaceholders) {
  EXPECT_EQ(fillPlaceholders("%s thắng %d (5%%)", {"An", "20"}), "An thắng 20 (5%)");
  // An argument is not scanned again, so the inserted "%s" stays as text. The second %s has no
  // argument left and stays too.
  EXPECT_EQ(fillPlaceholders("%n %999999x %s %s %", {"%s"}), "%n %999999x %s %s %");
  // The pair %% is used up first, so the d after it is plain text and "1" goes to the real %d.
  EXPECT_EQ(fillPlaceholders("%%d %d", {"1", "2"}), "%d 1");
}

TEST(StringUtil, FormatsDurations) {
  EXPECT_EQ(convertTime(59), "00:59");
  EXPECT_EQ(convertTime(3725), "1:02:05");
  // From one day on the seconds are dropped: 90'061 is one day, one hour, one minute and one
  // second.
  EXPECT_EQ(convertTime(90'061), "1d 01:01");
  EXPECT_EQ(convertTimeHMS(59), "0:00:59");
  EXPECT_EQ(convertTimeHMS(90'061), "25:01:01");
}

TEST(StringUtil, TrimsSplitsAndConverts) {
  EXPECT_EQ(trim("  \tab c\r\n"), "ab c");
  EXPECT_EQ(trim(" \t"), "");
  EXPECT_EQ(toUpper("việt-z"), "VIệT-Z");
  // An empty piece in the middle is kept, but one after the last separator is not.
  EXPECT_THAT(split("a::b:", ':'), testing::ElementsAre("a", "", "b"));
  EXPECT_TRUE(split("", ':').empty());
  EXPECT_EQ(stringToInt(" -12px"), -12);
  EXPECT_EQ(stringToInt("px"), 0);
  // This is 2^32 + 1, which would wrap to 1; the result is held at the largest int instead.
  EXPECT_EQ(stringToInt("4294967297"), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace cardhall::StringUtil
