// Durations in days, hours, minutes and seconds. No screen uses them at present; see StringUtil::convertTime.
#pragma once

#include <string>

namespace cardhall {

struct DateUtil {
  // A negative duration counts as none.
  static DateUtil getTimeObject(int totalSeconds);

  // 25:02':05''
  static std::string formatTimeHMS(int totalSeconds);
  // 25:02'
  static std::string formatTimeHM(int totalSeconds);
  // 1 ngày 01:02':05'', less the parts at either end that say nothing.
  static std::string formatTime(int totalSeconds);

  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

}  // namespace cardhall
