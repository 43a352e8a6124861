// A table of Tien Len or Sam whose server is the test.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "games/tienlen_sam/shedding/SheddingListener.h"
#include "games/tienlen_sam/shedding/view/SheddingHand.h"
#include "games/tienlen_sam/shedding/view/SheddingThrowsCard.h"
#include "tests/games/shedding/SheddingPackets.h"
#include "tests/players/SheddingPlayer.h"

namespace cardhall::test::shedding {

using testing::ElementsAre;
using testing::IsEmpty;

// Reads the seats, the hand and the pile as card texts, and drives a Sam or Tien Len table with
// packets that the test supplies. The deal method joins, starts the game and hands out the
// player's cards; after it, receive passes on a packet at once, while settle also lets time run
// for the animations. The free helpers go through table(), so they need a table on screen.
inline Ref<SheddingSeat> seat(int chair) { return table().getSeat<SheddingSeat>(chair); }
inline std::string sorted(SheddingCards::View cards) { return kSheddingText.write(SheddingCards::sortCards(cards)); }
// Not sorted, unlike the selection and the last play, because the tests of dragging and arranging
// compare the order itself.
inline std::string handOf(int chair) { return kSheddingText.write(seat(chair)->getCards()); }
inline std::string selection() { return sorted(table().getOwnHand()->getSelection()); }
inline std::string lastPlay() { return sorted(table().getPile().getLastPlay()); }

// Whether that picture is among a seat's badges.
inline bool hasBadge(const Driver& driver, int chair, std::string_view picture) {
  for (const auto& found : driver.findPictures(picture)) {
    for (const Node* node = found.get(); node; node = node->getParent()) {
      // The same picture may be shown elsewhere on the table, so it counts only if this seat's
      // badges are among its ancestors.
      if (node == &seat(chair)->getBadges()) return true;
    }
  }
  return false;
}

template <class Listener>
class SheddingFixture : public testing::Test, public TableDriver {
 protected:
  // The listener type also picks the game: SocketListenerSAM opens a Sam table, any other type a
  // kTienLenTT one.
  SheddingFixture()
      : TableDriver(std::is_same_v<Listener, SocketListenerSAM> ? game_id::kSam : game_id::kTienLenTT,
                    makeListener<Listener>) {}

  // Sits down and is dealt these cards.
  void deal(std::string_view cards, const Seats& seats = {}) {
    join(joined(seats));
    receive(gameStart());
    run(1.4F);
    settle(ownCards(cards));
  }

  // Receives the packet, and lets the cards and badges come to rest.
  void settle(const CPacket& packet) {
    receive(packet);
    run(1.1F);
  }

  void tapCard(std::string_view card) { tap(pointOn(kSheddingText(card).front())); }
  bool shows(std::string_view picture) const { return findPicture(picture) != nullptr; }
  // The member hides the free function of the same name, so the call has to name the namespace to
  // reach it.
  bool hasBadge(int chair, std::string_view picture) const { return shedding::hasBadge(*this, chair, picture); }
};

using TienLenTable = SheddingFixture<SocketListenerTLMN>;
using SamTable = SheddingFixture<SocketListenerSAM>;

}  // namespace cardhall::test::shedding
