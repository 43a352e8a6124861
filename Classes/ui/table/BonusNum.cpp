/*
 * Builds a number as a row of sprites, one for each character of a formatted string. The factories
 * choose the text and the picture paths, and append() places each picture at the current right end
 * and widens the node. The node's own size is thus the cursor, which is why it starts at zero.
 */
#include "ui/table/BonusNum.h"

#include "core/text/StringUtil.h"
#include "engine/render/Sprite.h"

namespace cardhall {
namespace {

namespace art {
// The sign goes through the same path as the digits: '+' in a win gives "plus_+.png".
std::string moneyGlyph(char character, bool isWin) {
  const std::string folder = "contentUI/common/countdownnum/number/";
  if (character == '.') return folder + (isWin ? "dot_+.png" : "dot_-.png");
  return folder + (isWin ? "plus_" : "lose_") + character + ".png";
}
}  // namespace art

}  // namespace

BonusNum::BonusNum() {
  setContentSize({});
  setAnchorIgnored(false);
  setCascading(true);
}

Ref<BonusNum> BonusNum::createBonusNum(Gold amount, MoneyDigits digits) {
  const bool isWin = amount > 0;
  // Clamped before the abs, because the lowest value of a signed integer has no positive
  // counterpart.
  std::string text = StringUtil::formatNumber(std::abs(clampGold(amount)));
  if (amount != 0) text.insert(text.begin(), isWin ? '+' : '-');

  auto number = make<BonusNum>();
  for (const char character : text) number->append(character, art::moneyGlyph(character, isWin), digits.overlap);
  // The sign's picture may be lower than the digits'.
  number->getChildren().front()->place(anchor::kLeft, {0, std::floor(number->getHeight() / 2)});
  return number;
}

Ref<BonusNum> BonusNum::createCountDownNum(int number, CountDownDigits digits) {
  auto count = make<BonusNum>();
  for (const char digit : std::to_string(std::clamp(number, 0, kHighestCount))) {
    count->append(digit, std::string(digits.prefix) + digit + ".png", digits.overlap);
  }
  return count;
}

void BonusNum::append(char character, const std::string& picture, int overlap) {
  const auto glyph = addAt(Sprite::create(picture), anchor::kBottomLeft, {getWidth(), 0});
  // The overlap comes off after each picture, the last included. Three pictures 30 wide with an
  // overlap of 5 start at 0, 25 and 50 and leave a width of 75.
  setContentSize({std::floor(getWidth() + glyph->getWidth()) - static_cast<float>(overlap),
                  std::max(getHeight(), std::floor(glyph->getHeight()))});
  text_ += character;
}

}  // namespace cardhall
