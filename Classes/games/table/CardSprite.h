// A playing card on a table, for every game that uses the 52-card deck.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "games/table/rules/Card.h"

namespace cardhall {

class Sprite;

// A card that the client may not know: such a one can only lie face down.
using MaybeCard = std::optional<Card>;

// The server's ids, checked.
std::vector<MaybeCard> toCards(const std::vector<int>& ids);
// The same without those that name no card.
std::vector<Card> toKnownCards(const std::vector<int>& ids);

// How a game reads a card's id, and what its cards look like.
struct DeckStyle {
  int lowestRank;                    // The rank of id 0: 1 for the ace, up to 13 for the king.
  std::array<const char*, 4> suits;  // As the pictures name them.
  const char* back;
  Size size;  // Zero for the size of the back's picture.
  Color highlight;

  std::string getPicture(MaybeCard card) const;
};

namespace deck {
inline constexpr std::array kHeartsHigh{"spade", "club", "diamon", "heart"};
inline constexpr std::array kDiamondsHigh{"spade", "club", "heart", "diamon"};
inline constexpr char kSmallBack[] = "contentUI/common/card/card_back.png";
inline constexpr char kLargeBack[] = "contentUI/common/card/cardback.png";
inline constexpr Size kLargeCard{125, 165};
}  // namespace deck

// Anchored at its centre, and face down at first.
class CardSprite : public Node {
 public:
  using TouchCallback = std::function<void(CardSprite&, const Touch&)>;
  struct TouchCallbacks {
    TouchCallback began;
    TouchCallback moved;
    TouchCallback ended;
    TouchCallback cancelled;
  };

  static Ref<CardSprite> create(const DeckStyle& style, MaybeCard card = {}) { return make<CardSprite>(style, card); }
  explicit CardSprite(const DeckStyle& style, MaybeCard card = {});

  MaybeCard getCard() const { return card_; }
  // -1 for an unknown card.
  int getId() const { return card_ ? card_->id() : -1; }
  // Keeps the side that is up, except that an unknown card turns face down.
  void setCard(MaybeCard card);

  bool isFaceUp() const { return isFaceUp_; }
  void setCardStatus(bool isFaceUp);
  // Turns it face up, in half a second.
  void openCard();

  bool isHighLight() const { return isHighlighted_; }
  void setHighLight(bool isHighlighted);

  // While its touch is enabled and it is shown, the card swallows the touches that begin on it and reports them here.
  void setCardTouchCallback(TouchCallbacks callbacks) { callbacks_ = std::move(callbacks); }
  void removeListener() { callbacks_ = {}; }

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override { report(callbacks_.moved, touch); }
  void touchEnded(const Touch& touch) override { report(callbacks_.ended, touch); }
  void touchCancelled(const Touch& touch) override { report(callbacks_.cancelled, touch); }

 private:
  void show(MaybeCard side);
  void report(const TouchCallback& callback, const Touch& touch);

  DeckStyle style_;
  MaybeCard card_;
  Ref<Sprite> picture_;
  TouchCallbacks callbacks_;
  bool isFaceUp_ = false;
  bool isHighlighted_ = false;
};

}  // namespace cardhall
