/*
 * A one-line text field built from child nodes: a clipped window holds the text, placeholder,
 * caret and underline. Settled text lives in editor_ and the half-composed word in composition_;
 * refresh joins the two, computes the scroll and places the nodes, so a change to either must end
 * there. Editing starts by taking the focus from TextInput and is wound up in focusLost. Typed
 * text and editing keys go through finishEdit, which refreshes before it tells listeners.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>

#include "engine/input/InputDispatcher.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NinePatch.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"

namespace cardhall {
namespace {

constexpr float kPadding = 12;
constexpr float kStrokeWidth = 2;
// Until a font is set, as a share of the box's height.
constexpr float kDefaultFontShare = 0.55F;
constexpr int kBackgroundZ = -1;
constexpr std::string_view kMask = "•";

constexpr std::string_view kBlinkTimer = "caret blink";
constexpr std::string_view kWatchTimer = "still editable";
constexpr float kBlinkInterval = 0.5F;

}  // namespace

EditBox::EditBox(Size size, std::string_view background) {
  setAnchorPoint(anchor::kCenter);
  setCascading(true);
  if (!background.empty()) background_ = addAt(NinePatch::create(background), anchor::kBottomLeft, {}, kBackgroundZ);

  window_ = addAt(ScissorNode::create({}), {kPadding, 0});
  window_->setCascading(true);
  placeholder_ = window_->addAt(Label::create("", "", size.height * kDefaultFontShare), anchor::kLeft, {});
  placeholder_->setColor(color::kGrey);
  label_ = window_->addAt(Label::create("", "", size.height * kDefaultFontShare), anchor::kLeft, {});
  caret_ = window_->addAt(ColorLayer::create(color::kWhite), anchor::kLeft, {});
  underline_ = window_->addAt(ColorLayer::create(color::kWhite), anchor::kLeft, {});

  // Comes last because it ends in refresh, which uses the nodes made above.
  EditBox::setContentSize(size);
  setTouchEnabled(true);
}

void EditBox::setContentSize(Size size) {
  Node::setContentSize(size);
  // A box 200 wide gets a window of 176. The lower bound keeps the room for text in refresh from
  // going below 0, where std::clamp would get its bounds in the wrong order.
  window_->setContentSize({std::max(size.width - 2 * kPadding, kStrokeWidth), size.height});
  refresh();
}

void EditBox::setEditingBackground(std::string_view picture, Color tint) {
  if (editingBackground_) editingBackground_->removeFromParent();
  editingBackground_ = addAt(NinePatch::create(picture), anchor::kBottomLeft, {}, kBackgroundZ);
  editingBackground_->setColor(tint);
  refresh();
}

// Drops a word being composed and, unlike typing, emits no textChanged.
void EditBox::setText(std::string_view text) {
  editor_.setText(text);
  composition_.setText({});
  refresh();
}

void EditBox::setPlaceholder(std::string_view text) { placeholder_->setString(text); }

void EditBox::setFont(std::string_view font, float size) {
  label_->setFontName(font);
  label_->setFontSize(size);
  // Overwrites the placeholder's font, so one of its own has to be set after this call.
  setPlaceholderFont(font, size);
  refresh();
}

void EditBox::setPlaceholderFont(std::string_view font, float size) {
  placeholder_->setFontName(font);
  placeholder_->setFontSize(size);
}

void EditBox::setFontColor(Color color) {
  label_->setColor(color);
  caret_->setColor(color);
  underline_->setColor(color);
}

void EditBox::setPlaceholderColor(Color color) { placeholder_->setColor(color); }

void EditBox::setInputMode(InputMode mode) {
  mode_ = mode;
  editor_.setDigitsOnly(mode == InputMode::Numeric);
  refresh();
}

void EditBox::beginEditing() {
  if (isEditing() || !isRunning()) return;
  const auto alive = keepAlive();
  TextInput::getInstance().setFocus(this);
  // The box that lost the focus has had its say, and may have removed this one.
  if (!isEditing()) return;

  // This connection and the watch timer last as long as the editing; focusLost takes both away.
  InputDispatcher::getInstance().touchBeginning.connect(this, [this](const Touch& touch) {
    if (!containsWorldPoint(touch.location)) endEditing();
  });
  schedule(kWatchTimer, 0, [this](float) {
    if (!isShown() || !isTouchEnabled() || !getWorldBox().intersects({{}, winSize()})) endEditing();
  });
  refresh();
  editingBegan.emit();
}

void EditBox::endEditing() {
  if (isEditing()) TextInput::getInstance().setFocus(nullptr);
}

void EditBox::focusLost() {
  const auto alive = keepAlive();
  InputDispatcher::getInstance().touchBeginning.disconnect(this);
  unschedule(kWatchTimer);
  unschedule(kBlinkTimer);
  // The player has seen the half-composed word in the box, and expects it to stay.
  insertText(composition_.getText());
  editingEnded.emit();
}

void EditBox::insertText(std::string_view text) {
  composition_.setText({});
  finishEdit(editor_.insert(text));
}

// The text stays out of editor_ and out of textChanged until insertText settles it.
void EditBox::setComposition(std::string_view text) {
  composition_.setText(text);
  refresh();
}

void EditBox::pressKey(EditKey key) {
  const auto alive = keepAlive();
  if (key == EditKey::Return) {
    endEditing();
    returned.emit();
  } else if (key == EditKey::Tab) {
    editNextBox();
  } else if (composition_.getLength() == 0) {
    // Reached only when no word is being composed; otherwise the key is ignored.
    finishEdit(editor_.pressKey(key));
  }
}

void EditBox::editNextBox() {
  if (!getParent()) return;
  std::vector<EditBox*> boxes;
  for (const auto& sibling : getParent()->getChildren()) {
    auto* box = dynamic_cast<EditBox*>(sibling.get());
    // This box is listed whatever its state, so the search below must find it and std::next has an
    // element to step from.
    if (box == this || (box && box->isVisible() && box->isTouchEnabled())) boxes.push_back(box);
  }
  // From the last of three boxes, Tab wraps round to the first.
  const auto next = std::next(std::find(boxes.begin(), boxes.end(), this));
  (next == boxes.end() ? boxes.front() : *next)->beginEditing();
}

void EditBox::finishEdit(bool hasChanged) {
  const auto alive = keepAlive();
  refresh();
  if (hasChanged) textChanged.emit(getText());
}

bool EditBox::touchBegan(const Touch& touch) {
  return containsWorldPoint(touch.location) && isExposedAt(*this, touch.location);
}

void EditBox::touchEnded(const Touch& touch) {
  if (!containsWorldPoint(touch.location)) return;
  // The caret is placed first, while scroll_ still matches what the player touched; beginEditing
  // refreshes and may change it.
  moveCaretTo(touch.location);
  beginEditing();
}

void EditBox::moveCaretTo(Vec2 worldPoint) {
  // Adding the scroll turns a place in the window into a place in the text.
  const float x = window_->convertToNodeSpace(worldPoint).x + scroll_;
  // The first character whose middle lies to the right of the point.
  std::size_t low = 0;
  std::size_t high = editor_.getLength();
  // With three characters 10 wide and x at 17, the middles are 5, 15 and 25: index 1 is tried and
  // passed, index 2 is not, so the caret goes to 2.
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (widthOf(shownText(editor_, 0, middle)) + widthOf(shownText(editor_, middle, middle + 1)) / 2 < x) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  editor_.setCaret(low);
  refresh();
}

std::string EditBox::shownText(const LineEditor& line, std::size_t from, std::size_t to) const {
  if (mode_ != InputMode::Password) return line.getTextBetween(from, to);
  std::string masked;
  // One mask for each character keeps the widths up to a position in step with the editor's own
  // counting.
  for (; from < to; ++from) masked += kMask;
  return masked;
}

float EditBox::widthOf(const std::string& text) const {
  return text.empty() ? 0 : measureTextWidth(text, label_->getFontName(), label_->getFontSize());
}

void EditBox::refresh() {
  for (const auto& background : {background_, editingBackground_}) {
    if (!background) continue;
    background->setContentSize(getContentSize());
    background->setVisible(background == (isEditing() && editingBackground_ ? editingBackground_ : background_));
  }

  const std::string settled = shownText(editor_, 0, editor_.getCaret());
  const std::string upToCaret = settled + shownText(composition_, 0, composition_.getLength());
  const std::string whole = upToCaret + shownText(editor_, editor_.getCaret(), editor_.getLength());
  label_->setString(whole);
  placeholder_->setVisible(whole.empty());

  // Scrolled as little as keeps the caret in view, and never further than the text reaches.
  const float room = window_->getWidth() - kStrokeWidth;
  const float caretX = widthOf(upToCaret);
  // With room for 100 and a caret at 130, a scroll of 0 becomes 30.
  scroll_ = isEditing() ? std::clamp(scroll_, caretX - room, caretX) : 0;
  // If the text then shrinks to 110, the scroll falls back to 10; text shorter than the room gives
  // 0.
  scroll_ = std::max(std::min(scroll_, widthOf(whole) - room), 0.F);

  const float middle = getHeight() / 2;
  label_->setPosition({-scroll_, middle});
  placeholder_->setPosition({0, middle});
  showCaret(widthOf(settled) - scroll_, caretX - scroll_);
}

void EditBox::showCaret(float compositionX, float caretX) {
  const float height = label_->getFontSize() * 1.1F;
  underline_->setContentSize({caretX - compositionX, kStrokeWidth});
  underline_->setPosition({compositionX, (getHeight() - height) / 2});
  underline_->setVisible(composition_.getLength() > 0);

  caret_->setContentSize({kStrokeWidth, height});
  caret_->setPosition({caretX, getHeight() / 2});
  caret_->setVisible(isEditing());
  // Each refresh shows the caret again, so it is visible right after a key; the timer then toggles
  // it.
  if (isEditing()) schedule(kBlinkTimer, kBlinkInterval, [this](float) { caret_->setVisible(!caret_->isVisible()); });
}

}  // namespace cardhall
