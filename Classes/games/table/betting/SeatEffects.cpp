#include "games/table/betting/SeatEffects.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "ui/shell/OnOffMessage.h"

namespace cardhall {

namespace art {
constexpr char kWatchingMark[] = "contentUI/contentBINH/v2/mb_dangxem.png";
}

void effectWinSpr(Node& word, Node& plate) {
  plate.setOpacity(0);
  plate.runAction(fadeIn(0.5F));

  const auto widenTo = [scale = word.getScaleXY()](float seconds, float factor) {
    return scaleTo(seconds, Vec2{scale.x * factor, scale.y});
  };
  word.setScaleX(0.1F);
  word.runAction(sequence(widenTo(0.25F, 1.2F), widenTo(0.1F, 0.8F), widenTo(0.1F, 1.1F), widenTo(0.05F, 1)));
}

Ref<Node> createWatchingMark() {
  auto mark = Sprite::create(art::kWatchingMark);
  OnOffMessage::onMessageWithLoading(*mark, {0, 10}, DotSize::Small);
  return mark;
}

}  // namespace cardhall
