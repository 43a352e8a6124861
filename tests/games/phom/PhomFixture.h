// A Phom table whose server is the test.
#pragma once

#include <gmock/gmock.h>

#include "games/phom_chan/phom/SocketListenerTL.h"
#include "games/phom_chan/phom/view/CardPool.h"
#include "games/phom_chan/phom/view/Deck.h"
#include "tests/games/phom/PhomPackets.h"

namespace cardhall::test::phom {

using testing::ElementsAre;
using testing::IsEmpty;

inline TalaView& table() { return *SocketListenerTL::gameView(); }
inline Ref<Deck> deck(int chair) { return table().getDeck(chair); }
inline Ref<OwnerDeck> ownDeck() { return table().getOwnDeck(); }
inline Ref<OpposerDeck> opposer(int chair) { return table().getSeat<OpposerDeck>(chair); }

// The cards as text, face-down ones as "??".
inline std::string cardsText(const std::vector<Ref<PhomCard>>& sprites) {
  std::string result;
  for (const auto& sprite : sprites) {
    if (!result.empty()) result += ' ';
    const auto value = sprite->toTala();
    result += value ? text(TalaCards{*value}) : "??";
  }
  return result;
}

inline std::string handOf(int chair) { return cardsText(deck(chair)->getCards()); }
inline std::string rowOf(int chair) { return cardsText(deck(chair)->getThrowCards().getCards()); }
inline std::string meldsOf(int chair) { return text(deck(chair)->getPhomShow().getMelds()); }

class PhomTable : public testing::Test, public TableDriver {
 public:
  explicit PhomTable(Size window = kDefaultWindow)
      : TableDriver(game_id::kPhom, makeListener<SocketListenerTL>, window) {}

  // Sits down, and is dealt these cards as the first chair, whose turn it is to discard.
  void deal(const std::string& words, const Seats& seats = {}) {
    join(joined(seats));
    receive(gameStart(seats.own));
    settle(ownCards(words));
    run(2);
  }

  // Receives the packet, and lets the cards come to rest.
  void settle(const CPacket& packet) {
    receive(packet);
    run(1);
  }

  // The middle of a card of the hand, on the table.
  Vec2 pointOn(std::string_view word) const {
    const auto sprite = ownDeck()->getCardSpr(card(word));
    EXPECT_TRUE(sprite) << word;
    return sprite ? sprite->getWorldBox().center() : Vec2{};
  }
  void tapCard(std::string_view word) { tap(pointOn(word)); }
  bool shows(std::string_view picture) const { return findPicture(picture) != nullptr; }
};

}  // namespace cardhall::test::phom
