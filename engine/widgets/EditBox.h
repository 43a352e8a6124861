// A field in which the player types one line.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Node.h"
#include "engine/widgets/LineEditor.h"

namespace cardhall {

class Label;

enum class InputMode { Text, Password, Numeric };

// Anchored at its centre. A tap on it, which it swallows, begins the editing; the return key, the back key, a touch
// elsewhere, being hidden and leaving the scene end it. setTouchEnabled(false) makes it a field for reading only.
class EditBox : public Node, public TextField {
 public:
  static Ref<EditBox> create(Size size, std::string_view background = {}) { return make<EditBox>(size, background); }
  // `background` names a picture that is stretched as a 9-patch; without one the box is clear.
  explicit EditBox(Size size, std::string_view background = {});

  void setContentSize(Size size) override;
  // The background while the box is being edited.
  void setEditingBackground(std::string_view picture, Color tint = color::kWhite);

  std::string getText() const { return editor_.getText(); }
  // Announces nothing.
  void setText(std::string_view text);
  // Shown while the text is empty.
  void setPlaceholder(std::string_view text);

  // Of both the text and the placeholder; setPlaceholderFont afterwards gives the placeholder its own. Until then
  // they have the first font that the program read.
  void setFont(std::string_view font, float size);
  void setPlaceholderFont(std::string_view font, float size);
  // White and grey until set.
  void setFontColor(Color color);
  void setPlaceholderColor(Color color);

  void setInputMode(InputMode mode);
  void setMaxLength(int characters) { editor_.setMaxLength(static_cast<std::size_t>(characters)); }

  bool isEditing() const { return TextInput::getInstance().getFocus() == this; }
  void beginEditing();
  void endEditing();

  Signal<> editingBegan;
  Signal<const std::string&> textChanged;
  // However the editing ended: this is where to take the text over.
  Signal<> editingEnded;
  // Only for the return key, and after editingEnded.
  Signal<> returned;

  void insertText(std::string_view text) override;
  void setComposition(std::string_view text) override;
  void pressKey(EditKey key) override;
  Rect getInputArea() const override { return getWorldBox(); }

  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;

 protected:
  void onExit() override { endEditing(); }

 private:
  void focusLost() override;
  void editNextBox();
  void finishEdit(bool hasChanged);
  void moveCaretTo(Vec2 worldPoint);
  std::string shownText(const LineEditor& line, std::size_t from, std::size_t to) const;
  float widthOf(const std::string& text) const;
  void refresh();
  void showCaret(float compositionX, float caretX);

  LineEditor editor_;
  LineEditor composition_;
  InputMode mode_ = InputMode::Text;
  float scroll_ = 0;

  Ref<Node> background_;
  Ref<Node> editingBackground_;
  Ref<Node> window_;
  Ref<Label> label_;
  Ref<Label> placeholder_;
  Ref<Node> caret_;
  Ref<Node> underline_;
};

}  // namespace cardhall
