// A moment in seconds since 1970, with its local calendar date and time.
#pragma once

#include <cstdint>
#include <ctime>

namespace cardhall {

// Keeps a count of seconds together with the local calendar fields worked out from it. Every
// change builds a new value through the private constructor, so the two cannot drift apart. The
// calendar getters read the local fields, while the totals divide the raw count and so ignore the
// time zone.
class TimeVO {
 public:
  static TimeVO create() { return createWithTime(std::time(nullptr)); }
  static TimeVO createWithTime(std::time_t seconds) { return TimeVO(seconds); }

  void add(std::time_t seconds) { *this = createWithTime(seconds_ + seconds); }
  void updateCurrentTime() { *this = create(); }

  int getYear() const { return local_.tm_year + 1900; }
  // These three count from 1.
  int getMonth() const { return local_.tm_mon + 1; }
  int getDay() const { return local_.tm_mday; }
  int getDayOfYear() const { return local_.tm_yday + 1; }
  int getHour() const { return local_.tm_hour; }
  int getMinute() const { return local_.tm_min; }
  int getSecond() const { return local_.tm_sec; }
  // At 01:02:03 this is (1 * 60 + 2) * 60 + 3 = 3723.
  int getSecondOfDay() const { return (getHour() * 60 + getMinute()) * 60 + getSecond(); }

  std::int64_t getTotalSeconds() const { return seconds_; }
  std::int64_t getTotalMinutes() const { return seconds_ / 60; }
  std::int64_t getTotalHours() const { return seconds_ / 3600; }
  // Days turn over at midnight UTC, not at local midnight.
  std::int64_t getTotalDays() const { return seconds_ / 86400; }

 private:
  explicit TimeVO(std::time_t seconds) : seconds_(seconds) { localtime_r(&seconds_, &local_); }

  std::time_t seconds_;
  std::tm local_{};
};

}  // namespace cardhall
