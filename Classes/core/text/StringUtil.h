// Numbers, money, durations and names as every screen shows them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "com/security/network/Gold.h"

namespace cardhall::StringUtil {

inline constexpr std::string_view kBlanks = " \t\r\n";

std::string trim_right(std::string_view text, std::string_view characters = kBlanks);
std::string trim_left(std::string_view text, std::string_view characters = kBlanks);
std::string trim(std::string_view text, std::string_view characters = kBlanks);
// Only a-z are raised; letters with diacritics keep their case.
std::string toUpper(std::string_view text);
// A trailing separator adds no empty piece.
std::vector<std::string> split(std::string_view text, char separator);

// A text of `limit` characters or more becomes its first limit - 1 and "...".
std::string utf8substr(std::string_view text, int limit);
// A text of more than `limit` bytes becomes the whole characters in its first limit - 2 and "...".
std::string cutString(std::string_view text, int limit);

// Puts the values, in order, in place of the text's "%d" and "%s", and turns "%%" into "%". Anything else stays as it
// is, and so do placeholders beyond the last value: no text can do harm here, as it could as a printf format.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values);

inline std::string intToString(int value) { return std::to_string(value); }
inline std::string longToString(std::int64_t value) { return std::to_string(value); }
inline std::string floatToString(float value) { return std::to_string(value); }
inline std::string doubleToString(double value) { return std::to_string(value); }
inline std::string boolToString(bool value) { return value ? "true" : "false"; }

// The number that the text begins with, or 0.
int stringToInt(const std::string& text);
float stringToFloat(const std::string& text);
double stringToDouble(const std::string& text);
inline bool stringToBool(std::string_view text) { return !text.empty() && text != "0" && text != "false"; }

// "02:05", "1:02:05", and with days but without hours "1d 01:01".
std::string convertTime(int seconds);
// "0:00:59".
std::string convertTimeHMS(int seconds);

// "1.234.567".
std::string formatNumber(Gold amount);
// "1.23M", cut down to two decimals. Amounts below 10 to the `power` are dotted digits.
std::string formatMoneyNumber(Gold amount, int power = 3);
// Plain digits up to 99999, and formatMoneyNumber() from there on.
std::string formatMoneyThousandNumber(Gold amount, int power = 3);

}  // namespace cardhall::StringUtil
