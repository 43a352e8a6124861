#include "ui/chat/ChatText.h"

#include <algorithm>

#include <utf8.h>

#include "core/text/StringUtil.h"

namespace cardhall::ChatText {
namespace {

bool isControl(unsigned char byte) { return byte < ' '; }

}  // namespace

std::string printable(std::string_view text, int maxLength) {
  // Without the blank, a text that ends inside a character would throw.
  std::string line = utf8::replace_invalid(std::string(text) + ' ');
  if (line.ends_with(' ')) line.pop_back();
  std::replace_if(line.begin(), line.end(), isControl, ' ');
  return StringUtil::utf8substr(line, maxLength + 1);
}

}  // namespace cardhall::ChatText
