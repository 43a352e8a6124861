// The sandbox's date and time, which are those of Vietnam.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace cardhall::sandbox {

class Calendar {
 public:
  static constexpr int kSecondsPerDay = 24 * 60 * 60;

  explicit Calendar(std::int64_t unixTime) : now_(static_cast<double>(unixTime)) {}

  void advance(double seconds) { now_ += seconds; }
  std::int64_t now() const { return static_cast<std::int64_t>(now_); }
  int today() const { return static_cast<int>((now() + kZoneOffset) / kSecondsPerDay); }

  static std::string date(std::int64_t unixTime) { return format(unixTime, "%d/%m/%Y"); }
  static std::string time(std::int64_t unixTime) { return format(unixTime, "%H:%M:%S"); }

 private:
  static constexpr int kZoneOffset = 7 * 60 * 60;

  static std::string format(std::int64_t unixTime, const char* pattern) {
    const std::time_t local = unixTime + kZoneOffset;
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[32];
    return {text, std::strftime(text, sizeof text, pattern, &parts)};
  }

  double now_;
};

}  // namespace cardhall::sandbox
