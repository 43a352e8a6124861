// Merges the files under texts/ into the text table that the client reads.
#pragma once

#include "theme/tool/Files.h"

namespace cardhall::theme {

// One JSON document whose "ConfigClient" has the members of every file. A key that occurs twice is an error.
std::string mergeTexts(const std::vector<SourceFile>& files);

std::string scramble(std::string bytes, char key);

}  // namespace cardhall::theme
