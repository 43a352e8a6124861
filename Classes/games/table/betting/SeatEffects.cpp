/*
 * Animates the words and pictures that a seat shows for a moment, and builds the mark of a
 * watching player. Both word effects share one spring along a single axis.
 */
#include "games/table/betting/SeatEffects.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "ui/shell/OnOffMessage.h"

namespace cardhall {

namespace art {
constexpr char kWatchingMark[] = "contentUI/contentBINH/v2/mb_dangxem.png";
}

namespace {

// From a tenth of its size along one axis, past its size and back.
void spring(Node& node, bool isAcross) {
  // Captures the scale before the axis is squashed below. A node at 0.5 thus goes to 0.6, 0.4,
  // 0.55 and back to 0.5, in half a second.
  const auto stretchTo = [scale = node.getScaleXY(), isAcross](float seconds, float factor) {
    return scaleTo(seconds, isAcross ? Vec2{scale.x * factor, scale.y} : Vec2{scale.x, scale.y * factor});
  };
  if (isAcross) {
    node.setScaleX(0.1F);
  } else {
    node.setScaleY(0.1F);
  }
  node.runAction(sequence(stretchTo(0.25F, 1.2F), stretchTo(0.1F, 0.8F), stretchTo(0.1F, 1.1F), stretchTo(0.05F, 1)));
}

}  // namespace

void effectWinSpr(Node& word, Node& plate) {
  plate.setOpacity(0);
  plate.runAction(fadeIn(0.5F));
  spring(word, true);
}

void effectPopUp(Node& word) { spring(word, false); }

Ref<Node> createWatchingMark() {
  auto mark = Sprite::create(art::kWatchingMark);
  OnOffMessage::onMessageWithLoading(*mark, {0, 10}, DotSize::Small);
  return mark;
}

}  // namespace cardhall
