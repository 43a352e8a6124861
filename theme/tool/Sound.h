// Synthesises the sound effects that sounds.txt describes.
#pragma once

#include "theme/tool/Row.h"

namespace cardhall::theme {

struct Sound {
  std::string name;
  std::vector<Row> voices;  // Each is an instrument and its options.
};

std::vector<Sound> parseSounds(const SourceFile& table);

// Mono samples at 44.1 kHz, all within -1 and 1.
std::vector<float> synthesise(const Sound& sound);

std::string encodeMp3(const std::vector<float>& samples);

}  // namespace cardhall::theme
