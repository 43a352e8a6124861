// One image of many pictures with their names, for looking at one's work.
#pragma once

#include "theme/tool/PictureTable.h"

namespace cardhall::theme {

// Shows the pictures whose name or table matches the regular expression, once on each ground, side by side.
Image drawContactSheet(const std::vector<Picture>& pictures, const std::string& pattern,
                       const std::vector<std::string>& grounds, double zoom);

}  // namespace cardhall::theme
