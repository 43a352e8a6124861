#include "ui/leftover/DateUtil.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/config/ConfigLoader.h"

namespace cardhall {

DateUtil DateUtil::getTimeObject(int totalSeconds) {
  const int total = std::max(totalSeconds, 0);
  return {.days = total / 86400, .hours = total / 3600 % 24, .minutes = total / 60 % 60, .seconds = total % 60};
}

std::string DateUtil::formatTimeHMS(int totalSeconds) {
  return fmt::format("{}:{:02}''", formatTimeHM(totalSeconds), getTimeObject(totalSeconds).seconds);
}

std::string DateUtil::formatTimeHM(int totalSeconds) {
  const DateUtil time = getTimeObject(totalSeconds);
  return fmt::format("{:02}:{:02}'", time.days * 24 + time.hours, time.minutes);
}

std::string DateUtil::formatTime(int totalSeconds) {
  const DateUtil time = getTimeObject(totalSeconds);
  std::string text;
  if (time.days > 0) {
    text = fmt::format("{} {} ", time.days, ConfigLoader::CFS("c_ngay"));
    if (time.hours == 0 && time.minutes == 0 && time.seconds == 0) return text;
  }
  if (!text.empty() || time.hours > 0) text += fmt::format("{:02}:", time.hours);
  if (!text.empty() || time.minutes > 0) text += fmt::format("{:02}':", time.minutes);
  return text + fmt::format("{:02}''", time.seconds);
}

}  // namespace cardhall
