/*
 * Holds a line as UTF-32, so that caret and length count code points, and converts from and to
 * UTF-8 at the edges. Incoming text passes through decodePrintable, and insert then applies the
 * digit filter and the length limit. The arrow keys step over combining marks, so a step lands
 * before a base letter or at an end of the text.
 */
#include "engine/widgets/LineEditor.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace cardhall {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool isControl(char32_t c) { return c < U' ' || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }
bool isCombiningMark(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// Broken sequences become U+FFFD and are then erased with the control characters, so a U+FFFD that
// was really in the text goes too.
std::u32string decodePrintable(std::string_view text) {
  std::string valid;
  // The space makes a sequence that is cut off at the end one more invalid sequence.
  const std::string padded = std::string(text) + ' ';
  utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
  std::u32string decoded;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(decoded));
  // Takes off the added space alone; a space that the text itself ended with stays.
  if (decoded.ends_with(U' ')) decoded.pop_back();
  std::erase_if(decoded, [](char32_t c) { return isControl(c) || c == kReplacementCharacter; });
  return decoded;
}

}  // namespace

std::string LineEditor::getText() const { return getTextBetween(0, text_.size()); }

std::string LineEditor::getTextBetween(std::size_t from, std::size_t to) const {
  const auto part = std::u32string_view(text_).substr(from, to - from);
  std::string encoded;
  utf8::utf32to8(part.begin(), part.end(), std::back_inserter(encoded));
  return encoded;
}

void LineEditor::setText(std::string_view text) {
  text_ = decodePrintable(text);
  caret_ = text_.size();
}

void LineEditor::setCaret(std::size_t position) {
  caret_ = std::min(position, text_.size());
  while (caret_ < text_.size() && isCombiningMark(text_[caret_])) ++caret_;
}

bool LineEditor::insert(std::string_view text) {
  std::u32string added = decodePrintable(text);
  if (isDigitsOnly_) std::erase_if(added, [](char32_t c) { return c < U'0' || c > U'9'; });
  // With a limit of 10 and 8 held, 2 more fit. When setText has left more than the limit, the
  // inner min makes the room 0, where the unsigned subtraction would wrap.
  added.resize(std::min(added.size(), maxLength_ - std::min(maxLength_, text_.size())));
  text_.insert(caret_, added);
  caret_ += added.size();
  return !added.empty();
}

bool LineEditor::pressKey(EditKey key) {
  switch (key) {
    // At the start stepLeft equals caret_, so the range is empty and the answer is false.
    case EditKey::Backspace: return erase(stepLeft(), caret_);
    case EditKey::Delete: return erase(caret_, stepRight());
    case EditKey::Left: caret_ = stepLeft(); break;
    case EditKey::Right: caret_ = stepRight(); break;
    case EditKey::Home: caret_ = 0; break;
    case EditKey::End: caret_ = text_.size(); break;
    case EditKey::Return:
    case EditKey::Tab: break;
  }
  return false;
}

std::size_t LineEditor::stepLeft() const {
  std::size_t position = caret_ > 0 ? caret_ - 1 : 0;
  while (position > 0 && isCombiningMark(text_[position])) --position;
  return position;
}

std::size_t LineEditor::stepRight() const {
  std::size_t position = std::min(caret_ + 1, text_.size());
  while (position < text_.size() && isCombiningMark(text_[position])) ++position;
  return position;
}

bool LineEditor::erase(std::size_t from, std::size_t to) {
  text_.erase(from, to - from);
  caret_ = from;
  return to > from;
}

}  // namespace cardhall
