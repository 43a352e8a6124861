/*
 * Stacks chat lines downwards inside one node and moves that node up by the depth of the stack, so
 * the newest line ends at the container's bottom. Line positions never change; only the node and
 * the container's height do.
 */
#include "ui/chat/TextScroll.h"

#include "engine/actions/Actions.h"
#include "ui/chat/ChatText.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

constexpr int kTouchPriority = -2000;
constexpr float kRiseSeconds = 0.2F;
constexpr Color kSenderColor{214, 125, 0};

}  // namespace

TextScroll::TextScroll(Size viewSize) : ScrollView(viewSize), lines_(getContainer()->addChild(Node::create())) {
  setDirection(ScrollDirection::Vertical);
  setAnchorIgnored(false);
  setTouchPriority(kTouchPriority);
  onReset();
}

void TextScroll::addNewText(std::string_view name, std::string_view text) {
  const auto& lines = lines_->getChildren();
  const float top = lines.empty() ? 0 : lines.back()->getBoundingBox().bottom();
  const float bottom = lines_->addAt(createLine(name, text), anchor::kTopLeft, {0, top})->getBoundingBox().bottom();
  // `lines` refers to the live list, so it already counts the new line; the oldest goes once there
  // are 201.
  if (lines.size() > kMaxLines) lines.front()->removeFromParent();

  // Measured from the oldest remaining line, since removed ones leave their space above. With its
  // top at -100 and the bottom at -700, the height is 600, and the node moves to 700.
  setContainerSize({getWidth(), std::max(getHeight(), lines.front()->getPosition().y - bottom)});
  lines_->stopAllActions();
  lines_->runAction(moveTo(kRiseSeconds, {0, -bottom}));
}

void TextScroll::onReset() {
  lines_->removeAllChildren();
  lines_->stopAllActions();
  lines_->setPosition({0, getHeight()});
  setContainerSize(getViewSize());
  setContentOffset({});
}

// The sender is written a second time, in colour, over the start of the line.
Ref<Node> TextScroll::createLine(std::string_view name, std::string_view text) const {
  const auto write = [this](const std::string& words, Color color) {
    return LabelUtil::createLabelUtil(words, 20, color, {getWidth(), 0}, font::kMedium, HAlign::Left);
  };
  const std::string sender = ChatText::printable(name) + ":";
  auto line = write(sender + " " + ChatText::printable(text, kMaxTextLength), color::kWhite);
  // Both labels share font, size and width, so with equal top left corners the coloured name
  // covers the white one exactly.
  line->addAt(write(sender, kSenderColor), anchor::kTopLeft, {0, line->getHeight()});
  return line;
}

}  // namespace cardhall
