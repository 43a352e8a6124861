// The sandbox's ranking of Lieng hands.
#include <gmock/gmock.h>

#include "sandbox/games/LiengHands.h"
#include "tests/games/CardText.h"

namespace cardhall::test::lieng {
namespace {

// As the Lieng table counts: the ace first, with the suits spade, club, heart, diamond.
constexpr CardText kCards{"A23456789TJQK", "schd"};

TEST(LiengHands, RankFromThreeOfAKindDownToPoints) {
  // Each hand beats the next.
  const std::vector<const char*> hands{
      "As Ah Ad", "Ks Kh Kc", "2s 2h 2d", "Qs Ks As", "Js Qs Kd", "As 2c 3h", "Ks Jc Jd",
      "Js Qs Qh", "9s Kh Jd", "4h 5c Ts", "3s 2h Qd", "As Jc Qh", "Th Ks Qc",
  };
  // Only neighbours are compared, so the list must stay in falling order: three of a kind, runs
  // down to ace-two-three, three picture cards, then points. Nine-king-jack and four-five-ten both
  // make 9, and the king decides.
  for (std::size_t index = 0; index + 1 < hands.size(); ++index) {
    EXPECT_GT(sandbox::rankLiengHand(kCards(hands[index])), sandbox::rankLiengHand(kCards(hands[index + 1])))
        << hands[index] << " over " << hands[index + 1];
  }
}

TEST(LiengHands, PointsAreTheLastDigitOfTheSumAndTiesGoToTheBestCard) {
  // With a king or jack as 10, 1 + 8 + 10 is 19, which leaves 9, and 5 + 5 + 10 is 20, which
  // leaves 0.
  EXPECT_EQ(sandbox::rankLiengHand(kCards("As 8c Kd")).points, 9);
  EXPECT_EQ(sandbox::rankLiengHand(kCards("5s 5c Jd")).points, 0);
  EXPECT_GT(sandbox::rankLiengHand(kCards("Ah 3c 5d")), sandbox::rankLiengHand(kCards("Ks 4c 2d")));
  // Both hands make 6 with a king as best card, so the suit decides: heart over spade.
  EXPECT_GT(sandbox::rankLiengHand(kCards("Kh 4c 2d")), sandbox::rankLiengHand(kCards("Ks 4d 2c")));
  EXPECT_EQ(sandbox::liengHandPicture(sandbox::rankLiengHand(kCards("7s 7c 7d"))), 1);
  EXPECT_EQ(sandbox::liengHandPicture(sandbox::rankLiengHand(kCards("Qs Ks As"))), 2);
  EXPECT_EQ(sandbox::liengHandPicture(sandbox::rankLiengHand(kCards("Js Jc Kd"))), 3);
  EXPECT_EQ(sandbox::liengHandPicture(sandbox::rankLiengHand(kCards("2s 4c 9d"))), 4);
}

}  // namespace
}  // namespace cardhall::test::lieng
