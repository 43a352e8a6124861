/*
 * Arranges a Mau Binh hand on screen and reports it ready. The cards are read from the sprites and
 * put in reading order, so an index in that list is also a position that pointOn can turn into a
 * place to tap. arrangeWell asks the sandbox for a good order of those cards, and arrange reaches
 * it by swapping two cards at a time. playOneGame then waits for the game to end.
 */
#include "tests/players/MauBinhPlayer.h"

#include "games/bacay_lieng_maubinh/maubinh/SocketListenerMB.h"
#include "games/bacay_lieng_maubinh/maubinh/view/BinhOwnerDeck.h"
#include "sandbox/games/MauBinhArranger.h"

namespace cardhall::test {
namespace {

constexpr float kSettleSeconds = 0.3F;
constexpr float kLongestGame = 120;

}  // namespace

bool MauBinhPlayer::playOneGame(AppDriver& app) {
  MauBinhPlayer player(app);
  if (!player.waitToArrange()) return false;
  player.arrangeWell();
  // The time may have run out meanwhile.
  if (app.findPicture(kReadyButton)) app.tapPicture(kReadyButton);
  return app.runUntil([&] { return !app.isAtTable() || !table().getController().isPlaying(); }, kLongestGame);
}

BinhGameView& MauBinhPlayer::table() { return *SocketListenerMB::gameView(); }

std::vector<Card> MauBinhPlayer::cardsOnScreen(int chair) {
  auto sprites = table().getSeat<BinhDeck>(chair)->getCards();
  // Larger y is higher on screen, so y is negated to bring the top row first. Cards at (50, 200),
  // (10, 100) and (10, 200) come out as (10, 200), (50, 200), (10, 100).
  std::ranges::sort(sprites, {},
                    [](const auto& card) { return std::pair(-card->getPosition().y, card->getPosition().x); });
  std::vector<Card> cards;
  for (const auto& sprite : sprites) {
    // Cards lying face down are left out, so an index matches a position only while the whole hand
    // is face up.
    if (sprite->isFaceUp()) cards.push_back(*sprite->getCard());
  }
  return cards;
}

std::vector<Card> MauBinhPlayer::ownCards() { return cardsOnScreen(table().getSeating().getOwnChair()); }

Vec2 MauBinhPlayer::pointOn(int position) {
  const auto seat = table().getSeat(table().getSeating().getOwnChair());
  // The offset is added in the seat's own coordinates, before the conversion to the world's.
  return seat->convertToWorldSpace(BinhOwnerDeck::getCardLocationUnready(position) + Vec2{45, 160});
}

bool MauBinhPlayer::waitToArrange(float limit) {
  const auto hasCards = [] { return SocketListenerMB::gameView() && table().getOwnHand().isComplete(); };
  return driver_.runUntil([&] { return hasCards() && driver_.findPicture(kReadyButton); }, limit);
}

void MauBinhPlayer::swapByDrag(int from, int to) {
  driver_.drag(pointOn(from), pointOn(to));
  driver_.run(kSettleSeconds);
}

void MauBinhPlayer::swapByTaps(int first, int second) {
  driver_.tap(pointOn(first));
  driver_.tap(pointOn(second));
  driver_.run(kSettleSeconds);
}

void MauBinhPlayer::arrange(const std::vector<Card>& wanted) {
  // Positions are settled from the first on, so a swap leaves the earlier ones alone. From A B C
  // to C A B: position 0 swaps with 2 and gives C B A, position 1 swaps with 2 and gives C A B,
  // and position 2 already fits. The loop stops early if the ready button goes away.
  for (int position = 0; position < std::ssize(wanted) && driver_.findPicture(kReadyButton); ++position) {
    // Read afresh for each position, because the swap before has moved two cards.
    const std::vector<Card> cards = ownCards();
    // Each wanted card must be in the hand: for one that is not, the index is the hand's size,
    // where no card lies.
    const int found = static_cast<int>(std::ranges::find(cards, wanted[position]) - cards.begin());
    if (found == position) continue;
    position % 2 == 0 ? swapByDrag(found, position) : swapByTaps(found, position);
  }
}

void MauBinhPlayer::arrangeWell() { arrange(sandbox::arrangeMauBinh(ownCards())); }

}  // namespace cardhall::test
