// One image of many pictures with their names, for looking at one's work.
#pragma once

#include "theme/tool/PictureTable.h"

namespace cardhall::theme {

// Shows the pictures whose name or table matches the regular expression, on wine at the left and on felt at the right.
Image drawContactSheet(const std::vector<Picture>& pictures, const std::string& pattern, double zoom);

}  // namespace cardhall::theme
