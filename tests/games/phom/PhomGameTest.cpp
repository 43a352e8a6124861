// A whole game by taps and drags: deal, discard, draw, eat, sort, show, lay off and the result.
#include "tests/games/phom/PhomFixture.h"

namespace cardhall::test::phom {
namespace {

constexpr int kOwn = Seats::kOwn;

// The other chairs draw a card each and discard these, in turn order.
void roundOfOthers(PhomTable& table, const char* right, const char* top, const char* left) {
  for (const auto& [chair, discard] : {std::pair{Seats::kRight, right}, {Seats::kTop, top}, {Seats::kLeft, left}}) {
    table.settle(turn(chair, true));
    table.settle(drew(chair, 0));
    table.settle(turn(chair, false));
    table.settle(threw(chair, id(discard)));
  }
}

// The same game in windows of other sizes and shapes, with its pictures named by the window.
class PhomGame : public PhomTable, public testing::WithParamInterface<std::pair<Size, std::string>> {
 public:
  PhomGame() : PhomTable(GetParam().first) {}
  void playWholeGame();
  void saveScreen(const std::string& name) { PhomTable::saveScreen(name + GetParam().second); }
  // The draw pile, set apart from the middle of the table, covers no card at rest.
  void expectPileClear() const {
    const Rect pile = table().getCardPool().getWorldBox();
    for (const auto& card : findAll<PhomCard>()) EXPECT_FALSE(pile.intersects(card->getWorldBox())) << card->getId();
  }
};

TEST_P(PhomGame, AWholeGameByTapsAndDrags) { playWholeGame(); }

INSTANTIATE_TEST_SUITE_P(, PhomGame,
                         testing::Values(std::pair(kDefaultWindow, std::string()),
                                         std::pair(Size{1920, 1080}, std::string("-1080")),
                                         std::pair(Size{1280, 960}, std::string("-tall"))),
                         [](const auto& info) {
                           return info.param.second.empty()
                                      ? std::string("Wide")
                                      : std::string(info.param.second == "-tall" ? "Tall" : "FullHd");
                         });

void PhomGame::playWholeGame() {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  EXPECT_EQ(table().getCardPool().getCardNum(), 52 - 10 - 3 * 9);
  EXPECT_EQ(handOf(kOwn), "2s 3s 4s 9h 9d Kc Qd Js 7c 5h");

  // The first chair discards at once: the king, dragged up off the hand.
  settle(turn(kOwn, false));
  drag(pointOn("Kc"), pointOn("Kc") + Vec2{0, 260});
  EXPECT_THAT(takePackets(), ElementsAre(sent(PhomCommand::ThrowCard, Byte(id("Kc")))));
  settle(threw(kOwn, id("Kc")));
  EXPECT_EQ(rowOf(kOwn), "Kc");
  roundOfOthers(*this, "Ts", "Ks", "9c");

  // The nine of clubs makes a set with the player's nines: it is offered, and eaten.
  settle(turn(kOwn, true));
  const auto nine = deck(Seats::kLeft)->getThrowCards().getTopCard();
  ASSERT_TRUE(nine && nine->isSuggest());
  tap(nine->getWorldBox().center());
  EXPECT_THAT(takePackets(), ElementsAre(sent(PhomCommand::GetCard, Byte(Seats::kLeft))));
  settle(ate(Seats::kLeft, kOwn, id("9c"), kBet));
  run(1);
  EXPECT_EQ(handOf(kOwn), "9c* 9d 9h 2s 3s 4s Qd Js 7c 5h");

  // A card dragged along the hand changes places; the sort button puts it back.
  drag(pointOn("5h"), pointOn("Js"));
  run(0.5F);
  EXPECT_EQ(handOf(kOwn), "9c* 9d 9h 2s 3s 4s Qd 5h Js 7c");
  tapPicture("play_button_xep.png");
  run(1);
  EXPECT_EQ(handOf(kOwn), "9c* 9d 9h 2s 3s 4s Qd Js 7c 5h");

  settle(turn(kOwn, false));
  tapCard("Qd");
  tapPicture("play_button_danh.png");
  EXPECT_THAT(takePackets(), ElementsAre(sent(PhomCommand::ThrowCard, Byte(id("Qd")))));
  settle(threw(kOwn, id("Qd")));
  roundOfOthers(*this, "8s", "3d", "Jd");

  // A draw from the pile, by a tap.
  settle(turn(kOwn, true));
  EXPECT_TRUE(table().getCardPool().isSuggest());
  // A tall window has room for it in the middle of the table.
  EXPECT_EQ(table().getCardPool().getWorldBox().center() == winSize().center(), winSize().height == 960);
  // Its arrow shows whole, however high the pile stands.
  for (const auto& arrow : findPictures("play_icon_muiten.png")) {
    EXPECT_LE(arrow->getWorldBox().top(), winSize().height);
  }
  tap(table().getCardPool().getWorldBox().center());
  EXPECT_THAT(takePackets(), ElementsAre(sent(PhomCommand::GetCard, Byte(kNoSeat))));
  settle(drew(kOwn, id("6c")));
  run(1);
  saveScreen("phom-play");

  settle(turn(kOwn, false));
  tapCard("Js");
  tapPicture("play_button_danh.png");
  EXPECT_THAT(takePackets(), ElementsAre(sent(PhomCommand::ThrowCard, Byte(id("Js")))));
  settle(threw(kOwn, id("Js")));
  EXPECT_EQ(rowOf(kOwn), "Kc Qd Js");
  roundOfOthers(*this, "2h", "4d", "Ad");

  // The fourth round ends with the melds shown: the best show rises by itself.
  settle(turn(kOwn, true));
  tap(table().getCardPool().getWorldBox().center());
  EXPECT_THAT(takePackets(), ElementsAre(sent(PhomCommand::GetCard, Byte(kNoSeat))));
  settle(drew(kOwn, id("Ah")));
  receive(showRequest(kOwn, "9c 9d 9h 2s 3s 4s 7c 5h 6c Ah"));
  run(1);
  EXPECT_EQ(ownDeck()->getSelection().size(), 6U);
  tapPicture("play_button_ha.png");
  EXPECT_THAT(takePackets(),
              ElementsAre(sent(PhomCommand::ShowPhom, Byte(kOwn), Byte(6), list<Byte>(ids("9c 9d 9h 2s 3s 4s")))));
  settle(shown(kOwn, "9c 9d 9h 2s 3s 4s"));
  EXPECT_EQ(meldsOf(kOwn), "9c* 9d 9h | 2s 3s 4s");
  EXPECT_EQ(handOf(kOwn), "7c 5h 6c Ah");
  settle(shown(Seats::kRight, "6h 7h 8h"));
  run(1);
  saveScreen("phom-show");
  expectPileClear();

  // The five of hearts goes onto the right chair's run; nothing else of the hand goes anywhere.
  settle(spendRequest(kOwn));
  EXPECT_EQ(ownDeck()->getSelection(), std::vector<Card>{card("5h")});
  EXPECT_TRUE(ownDeck()->getCardSpr(card("5h"))->isSuggest());
  tapPicture("play_button_gui.png");
  EXPECT_THAT(takePackets(), ElementsAre(sent(PhomCommand::SpendCard, Byte(kOwn), Byte(id("5h")), Byte(Seats::kRight),
                                              Byte(id("6h")))));
  settle(spent(kOwn, "5h", Seats::kRight, "6h"));
  EXPECT_EQ(meldsOf(Seats::kRight), "5h 6h 7h 8h");
  EXPECT_EQ(handOf(kOwn), "7c 6c Ah");
  settle(spent(Seats::kTop, "5s", kOwn, "2s"));
  EXPECT_EQ(meldsOf(kOwn), "9c* 9d 9h | 2s 3s 4s 5s");

  settle(turn(kOwn, false));
  tapCard("7c");
  tapPicture("play_button_danh.png");
  settle(threw(kOwn, id("7c")));
  settle(showRequest(Seats::kTop, "", true));

  receive(result({-2 * kBet, kBet, 3 * kBet, -2 * kBet}, {2, 1, 0, 3}, {true, false, false, false}));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::KeepConnect)));
  run(1);
  EXPECT_TRUE(shows("text_nhat.png"));
  EXPECT_TRUE(shows("text_mom.png"));
  EXPECT_TRUE(shows("text_bet.png"));
  saveScreen("phom-result");
  expectPileClear();
  // Each chair that played shows what its cards count, ace 1 to king 13, for five seconds.
  EXPECT_EQ(findPictures("pointBg.png").size(), 4U);
  EXPECT_EQ(ownDeck()->getPoint(), 6 + 1);
  run(4.5F);
  EXPECT_THAT(findPictures("pointBg.png"), IsEmpty());

  settle(gameEnd());
  EXPECT_EQ(handOf(kOwn), "");
  EXPECT_EQ(meldsOf(kOwn), "");
  EXPECT_FALSE(table().getCardPool().isShown());
}

}  // namespace
}  // namespace cardhall::test::phom
