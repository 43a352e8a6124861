/*
 * Draws a count as a sprite with a centred label and hangs it on a button's corner; the sprite is
 * hidden at zero or below, so a new badge stays unseen until setCount gets a positive number.
 */
#include "lobby/login/CountBadge.h"

#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBadge = "contentUI/common/login/icon-notification.png";
}  // namespace art

}  // namespace

Ref<CountBadge> CountBadge::addTo(Node& button) {
  return button.addAt(make<CountBadge>(), anchor::kTopRight, {button.getWidth() + 20, button.getHeight() + 10});
}

CountBadge::CountBadge() : Sprite(art::kBadge), count_(addAt(LabelUtil::createLabelUtil("", 24), getCenter())) {
  setCount(0);
}

void CountBadge::setCount(int count) {
  count_->setString(std::to_string(count));
  setVisible(count > 0);
}

}  // namespace cardhall
