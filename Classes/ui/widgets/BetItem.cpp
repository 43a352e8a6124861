/*
 * Makes an image button and puts the formatted amount on it as a child, with availability choosing
 * the picture, the tints and the caption's opacity.
 */
#include "ui/widgets/BetItem.h"

#include "core/text/StringUtil.h"
#include "ui/widgets/ButtonUtil.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kUnavailable = "contentUI/common/login/banchoi_invi.png";
}

constexpr Color kAmountColor{255, 228, 1};
constexpr int kUnavailableOpacity = 50;

}  // namespace

Ref<Button> BetItem::getBetItem(Gold amount, bool isAvailable, Callback callback, std::string_view picture) {
  // The tint is that of the pressed look: an available item darkens under the finger, while white
  // leaves an unavailable one as it was.
  auto button = ButtonUtil::createButtonWithImage(isAvailable ? picture : art::kUnavailable,
                                                  isAvailable ? color::kGrey : color::kWhite, std::move(callback));
  const auto caption =
      LabelUtil::createLabelUtil(StringUtil::formatMoneyNumber(amount), 32, isAvailable ? kAmountColor : color::kWhite);
  if (!isAvailable) caption->setOpacity(kUnavailableOpacity);
  // Centred in height only; x is fixed and does not follow the picture's width.
  button->addAt(caption, {110, button->getCenter().y});
  return button;
}

}  // namespace cardhall
