// The built-in avatar pictures, which players choose by number.
#pragma once

#include <string>

namespace cardhall {

inline constexpr int kNoAvatar = 0;
// The pictures are numbered from 1.
inline constexpr int kAvatarCount = 6;

// The no-avatar picture for a number that has none of its own.
inline std::string avatarPicture(int number) {
  const std::string folder = "contentUI/common/profile/avatar/";
  if (number <= kNoAvatar || number > kAvatarCount) return folder + "noava.jpg";
  return folder + "avatar_" + std::to_string(number) + ".png";
}

}  // namespace cardhall
