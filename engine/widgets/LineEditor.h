// One line of text and a caret, edited by characters. It knows nothing of how they are shown.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "engine/input/TextInput.h"

namespace cardhall {

// Whatever goes in, it holds valid Unicode without control characters. An accent typed as a combining mark moves and is
// deleted with its letter.
class LineEditor {
 public:
  std::string getText() const;
  // Puts the caret at the end. The limits below bind only what is inserted.
  void setText(std::string_view text);

  void setMaxLength(std::size_t codePoints) { maxLength_ = codePoints; }
  void setDigitsOnly(bool isDigitsOnly) { isDigitsOnly_ = isDigitsOnly; }

  // Both answer whether the text changed.
  bool insert(std::string_view text);
  bool pressKey(EditKey key);

  // Positions count code points.
  std::size_t getLength() const { return text_.size(); }
  std::size_t getCaret() const { return caret_; }
  void setCaret(std::size_t position);
  std::string getTextBetween(std::size_t from, std::size_t to) const;

 private:
  std::size_t stepLeft() const;
  std::size_t stepRight() const;
  bool erase(std::size_t from, std::size_t to);

  std::u32string text_;
  std::size_t caret_ = 0;
  std::size_t maxLength_ = std::numeric_limits<std::size_t>::max();
  bool isDigitsOnly_ = false;
};

}  // namespace cardhall
