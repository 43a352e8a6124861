// The keyboard focus: the host hands typed text and editing keys to whichever field holds it.
#pragma once

#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace cardhall {

enum class EditKey { Left, Right, Home, End, Backspace, Delete, Return, Tab };

class TextField {
 public:
  virtual ~TextField() = default;

  // Typed, pasted or committed by an input method. It comes from outside and need not be valid UTF-8.
  virtual void insertText(std::string_view text) = 0;
  // What an input method is still composing: shown at the caret, but not yet part of the text.
  virtual void setComposition(std::string_view text) = 0;
  virtual void pressKey(EditKey key) = 0;
  // In the world's design units; an input method puts its candidates beside it.
  virtual Rect getInputArea() const = 0;

 private:
  friend class TextInput;

  virtual void focusLost() = 0;
};

class TextInput {
 public:
  static TextInput& getInstance() { return immortal<TextInput>(); }

  // Null while nothing is being edited.
  TextField* getFocus() const { return focus_; }
  // A field gives the focus up before it is destroyed.
  void setFocus(TextField* field) {
    if (field == focus_) return;
    if (TextField* previous = std::exchange(focus_, field)) previous->focusLost();
  }

 private:
  TextField* focus_ = nullptr;
};

}  // namespace cardhall
