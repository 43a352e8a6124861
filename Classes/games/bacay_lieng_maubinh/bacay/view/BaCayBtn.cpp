/*
 * Draws one side-bet amount over a chip picture and keeps picture, colour and disabled look in
 * step with a status. Changes of look go through setStatus, which pressing overrides for a moment
 * and letting go runs again.
 */
#include "games/bacay_lieng_maubinh/bacay/view/BaCayBtn.h"

#include "games/bacay_lieng_maubinh/bacay/view/BaCayLook.h"
#include "ui/Kit.h"

namespace cardhall {

namespace art {
constexpr char kPlainLevel[] = "contentUI/contentBaCay/btnBienNormal.png";
}

BaCayBtn::BaCayBtn(Callback onTap)
    : Button(Sprite::create(art::kPlainLevel), Sprite::create(art::kBaCaySideBetChip), std::move(onTap)),
      amount_(addAt(LabelUtil::createLabelUtil("100", 20, color::kWhite, font::kMedium), getCenter())) {
  setTouchArea(getContentSize() * 2);
  setStatus(Status::Plain);
}

void BaCayBtn::setStatus(Status status) {
  status_ = status;
  if (status != Status::Settled) {
    const auto look = Sprite::create(status == Status::Chosen ? art::kBaCaySideBetChip : art::kPlainLevel);
    // Blank hides the picture by opacity and the amount below by visibility; the button itself
    // stays.
    if (status == Status::Blank) look->setOpacity(0);
    setNormalLook(look);
  }
  // A plain level is disabled only while the other one is on offer.
  auto disabled = Sprite::create(status == Status::Plain ? art::kPlainLevel : art::kBaCaySideBetChip);
  if (status == Status::Plain) disabled->setColor(color::kGrey);
  setDisabledLook(std::move(disabled));
  amount_->setVisible(status != Status::Blank);
  amount_->setColor(status == Status::Plain ? color::kWhite : color::kYellow);
}

void BaCayBtn::setBet(Gold amount) { amount_->setString(StringUtil::formatMoneyNumber(amount, 3)); }

void BaCayBtn::setPressed(bool isPressed) {
  Button::setPressed(isPressed);
  if (isPressed) {
    amount_->setColor(color::kBlack);
  } else {
    // Running the stored status again undoes the black, and for Settled leaves the picture alone.
    setStatus(status_);
  }
}

}  // namespace cardhall
