#include "ui/shell/NotifyMessage.h"

#include "core/host/ModelLocator.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

constexpr float kPassTime = 9;
constexpr float kTextY = 10;

}  // namespace

NotifyMessage::NotifyMessage(std::vector<st_NotifyMessage> notices, float fontSize, Color color, Size viewSize)
    : notices_(std::move(notices)), text_(LabelUtil::createLabelUtil("", fontSize, color, font::kRegular)) {
  Node::setContentSize(viewSize);
  addChild(ScissorNode::create(viewSize))->addAt(text_, anchor::kBottomLeft, {viewSize.width, kTextY});
  Node::setTouchPriority(priority::kTicker);
  setTouchEnabled(true);
}

void NotifyMessage::start() {
  if (!isScrolling()) runText(current_);
}

void NotifyMessage::stop() { text_->stopAllActions(); }

bool NotifyMessage::isScrolling() const { return text_->hasActions(); }

void NotifyMessage::setDataSource(std::vector<st_NotifyMessage> notices) { notices_ = std::move(notices); }

void NotifyMessage::runText(std::size_t index) {
  text_->setPositionX(getWidth());
  if (notices_.empty()) return;
  current_ = index < notices_.size() ? index : 0;
  text_->setString(notices_[current_].name);
  text_->runAction(sequence(moveTo(kPassTime, {-text_->getWidth(), kTextY}), call([this] { runText(current_ + 1); })));
}

bool NotifyMessage::touchBegan(const Touch& touch) { return isShown() && containsWorldPoint(touch.location); }

void NotifyMessage::touchEnded(const Touch& touch) {
  if (current_ >= notices_.size() || !containsWorldPoint(touch.location)) return;
  const st_NotifyMessage& notice = notices_[current_];
  if (notice.url.empty()) return DialogUtil::showMessageDialog(notice.description);
  DialogUtil::showConfirmDialog(notice.description,
                                [url = notice.url] { ModelLocator::getInstance().callOutUrl(url); });
}

}  // namespace cardhall
