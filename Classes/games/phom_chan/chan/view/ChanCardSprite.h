// A Chan card on the table: a narrow face over the common back, with a timer bar and a hint arrow above it.
#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "games/phom_chan/chan/rules/ChanCard.h"

namespace cardhall {

class HorizonProgressbar;
class Sprite;

// A node that a handle still reaches, as an owner; null while nothing owns it.
template <class T>
Ref<T> refOf(T& node) {
  return std::static_pointer_cast<T>(node.weak_from_this().lock());
}

namespace art {
inline constexpr char kChanBack[] = "contentChan/card_25.png";
std::string chanFace(ChanCard card);
}  // namespace art

// The node keeps scale 1: its own card scale sizes the pictures, and its content size with them.
class ChanCardSprite : public Node {
 public:
  using Listener = std::function<void(ChanCardSprite&)>;

  // In the hand; selected there; anywhere on the table.
  static constexpr float HANDS_NORMAL_SCALE = 0.5F;
  static constexpr float HANDS_BIG_SCALE = 0.6F;
  static constexpr float THROW_AND_EATE_SCALE = 0.4F;
  static constexpr int kTimerTag = 123;
  static constexpr int kFlightTag = 124;

  // No card shows its back alone.
  static Ref<ChanCardSprite> create(ChanCard card, bool isInHand) { return make<ChanCardSprite>(card, isInHand); }
  ChanCardSprite(ChanCard card, bool isInHand);

  ChanCard getCard() const { return card_; }

  float getCardScale() const { return scale_; }
  void setCardScale(float scale);

  bool isSelected() const { return isSelected_; }
  void setSelected(bool isSelected);
  // Marks a card drawn from the pile.
  void setCardOnLoc(bool isDrawn);
  bool isSuggest() const { return isSuggested_; }
  void setSuggest(bool isSuggested);
  void setTimer(float seconds);
  // Hides it, and shows it again after `seconds`.
  void showDelay(float seconds);
  void fadeOut(float seconds);

  // Runs `motion`, then `onLand`, unless land() comes first and cuts the motion short.
  void flyTo(ActionPtr motion, Callback onLand);
  void land();
  bool isFlying() const { return static_cast<bool>(onLand_); }

  // A touch that begins on the card calls this, while touch is enabled.
  void setClickListener(Listener listener);
  void removeListener() { listener_ = {}; }

  bool touchBegan(const Touch& touch) override;

 private:
  ChanCard card_;
  float scale_ = HANDS_NORMAL_SCALE;
  bool isSelected_ = false;
  bool isSuggested_ = false;
  Ref<Sprite> back_;
  Ref<Sprite> face_;
  Ref<HorizonProgressbar> timer_;
  Ref<Sprite> arrow_;
  Listener listener_;
  Callback onLand_;
};

}  // namespace cardhall
