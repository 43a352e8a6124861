#include "ui/chat/ChatText.h"

#include <algorithm>

#include <utf8.h>

#include "core/text/StringUtil.h"

namespace cardhall::ChatText {
namespace {

bool isControl(unsigned char byte) { return byte < ' '; }
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string printable(std::string_view text, int maxLength) {
  // Without the blank, a text that ends inside a character would throw.
  std::string line = utf8::replace_invalid(std::string(text) + ' ');
  if (line.ends_with(' ')) line.pop_back();
  std::replace_if(line.begin(), line.end(), isControl, ' ');
  return StringUtil::utf8substr(line, maxLength + 1);
}

std::string_view tail(std::string_view text, std::size_t byteCount) {
  text.remove_prefix(text.size() - std::min(text.size(), byteCount));
  while (!text.empty() && isContinuation(text.front())) text.remove_prefix(1);
  return text;
}

}  // namespace cardhall::ChatText
