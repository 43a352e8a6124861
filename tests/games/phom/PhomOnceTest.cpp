// Each control that sends, tapped twice: it sends once, and again only once the server has refused or the turn moved.
#include <functional>

#include "tests/games/phom/PhomFixture.h"

namespace cardhall::test::phom {
namespace {

constexpr int kOwn = Seats::kOwn;
constexpr char kShowButton[] = "play_button_ha.png";
constexpr char kThrowButton[] = "play_button_danh.png";
constexpr char kSpendButton[] = "play_button_gui.png";

struct Taps {
  const char* name;
  std::function<void(PhomTable&)> play;
  std::vector<SentPacket> sent;
};

class PhomOnce : public PhomTable, public testing::WithParamInterface<Taps> {};

void tapPile(PhomTable& table) { table.tap(phom::table().getCardPool().getWorldBox().center()); }

void tapDiscardToEat(PhomTable& table) {
  table.tap(deck(Seats::kLeft)->getThrowCards().getTopCard()->getWorldBox().center());
}

// The player's turn to draw, with the nine of clubs of the left chair to eat.
void drawTurnWithAnEat(PhomTable& table) {
  table.deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  table.settle(threw(Seats::kLeft, id("9c")));
  table.settle(turn(kOwn, true));
}

// Asked to show, with the best show raised.
void showTurn(PhomTable& table) {
  table.deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  table.receive(showRequest(kOwn, "2s 3s 4s 9h 9d Kc Qd 7c 5h Js"));
  table.run(1);
}

// Two cards to lay off on two melds.
void layOffTurn(PhomTable& table) {
  table.deal("2s 3s 4s 9h 9d 9c Qd Qc Qh 5s");
  table.settle(shown(kOwn, "2s 3s 4s 9h 9d 9c Qd Qc Qh"));
  table.settle(shown(Seats::kTop, "8h 8d 8c"));
  table.settle(drew(kOwn, id("8s")));
  table.settle(spendRequest(kOwn));
}

const SentPacket kDraw = sent(PhomCommand::GetCard, Byte(kNoSeat));
const SentPacket kEat = sent(PhomCommand::GetCard, Byte(Seats::kLeft));
const SentPacket kShow = sent(PhomCommand::ShowPhom, Byte(kOwn), Byte(3), list<Byte>(ids("2s 3s 4s")));
const SentPacket kDiscard = sent(PhomCommand::ThrowCard, Byte(id("Kc")));

TEST_P(PhomOnce, SendsWhatTheStateAllows) {
  GetParam().play(*this);
  EXPECT_THAT(takePackets(), testing::ElementsAreArray(GetParam().sent));
}

INSTANTIATE_TEST_SUITE_P(
    , PhomOnce,
    testing::Values(
        // A turn takes one card: from the pile or from the discards, not both.
        Taps{"PileThenDiscard",
             [](PhomTable& table) {
               drawTurnWithAnEat(table);
               tapPile(table);
               tapDiscardToEat(table);
             },
             {kDraw}},
        Taps{"DiscardThenPile",
             [](PhomTable& table) {
               drawTurnWithAnEat(table);
               tapDiscardToEat(table);
               tapPile(table);
             },
             {kEat}},
        Taps{"PileOnceTheEatIsTaken",
             [](PhomTable& table) {
               drawTurnWithAnEat(table);
               tapDiscardToEat(table);
               table.settle(ate(Seats::kLeft, kOwn, id("9c"), kBet));
               tapPile(table);
             },
             {kEat}},
        // The turn passed without a card taken: the discard is no longer the player's to eat.
        Taps{"DiscardOnceTheTurnHasPassed",
             [](PhomTable& table) {
               drawTurnWithAnEat(table);
               table.settle(turn(Seats::kRight, true));
               tapDiscardToEat(table);
               tapPile(table);
             },
             {}},
        Taps{"PileAgainAfterARefusal",
             [](PhomTable& table) {
               drawTurnWithAnEat(table);
               tapPile(table);
               table.receive(serverError(PhomCommand::GetCard, 1));
               tapPile(table);
             },
             {kDraw, kDraw}},
        Taps{"ShowTwice",
             [](PhomTable& table) {
               showTurn(table);
               table.tapPictureIfShown(kShowButton);
               table.tapPictureIfShown(kShowButton);
             },
             {kShow}},
        // Another chair's show answers nothing of the player's: the player's show is still out, and may go again
        // once the server refuses it.
        Taps{"ShowAroundAnotherChairsShow",
             [](PhomTable& table) {
               showTurn(table);
               table.tapPictureIfShown(kShowButton);
               table.settle(shown(Seats::kRight, "6h 7h 8h"));
               table.saveScreen("phom-show-out");
               table.tapPictureIfShown(kShowButton);
               table.receive(serverError(PhomCommand::ShowPhom, 1));
               table.tapPictureIfShown(kShowButton);
             },
             {kShow, kShow}},
        // The player shows one of two melds; the show is over once the server has it.
        Taps{"ShowOnceItIsTaken",
             [](PhomTable& table) {
               table.deal("2s 3s 4s 9h 9d 9c Kc Qd 7c 5h");
               table.receive(showRequest(kOwn, "2s 3s 4s 9h 9d 9c Kc Qd 7c 5h"));
               table.run(1);
               for (const char* nine : {"9h", "9d", "9c"}) table.tapCard(nine);
               table.tapPictureIfShown(kShowButton);
               table.settle(shown(kOwn, "2s 3s 4s"));
               for (const char* nine : {"9h", "9d", "9c"}) table.tapCard(nine);
               table.tapPictureIfShown(kShowButton);
             },
             {kShow}},
        Taps{"ShowAgainAfterARefusal",
             [](PhomTable& table) {
               showTurn(table);
               table.tapPictureIfShown(kShowButton);
               table.receive(serverError(PhomCommand::ShowPhom, 1));
               table.tapPictureIfShown(kShowButton);
             },
             {kShow, kShow}},
        Taps{"DiscardAgainAfterARefusal",
             [](PhomTable& table) {
               table.deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
               table.settle(turn(kOwn, false));
               table.tapCard("Kc");
               table.tapPictureIfShown(kThrowButton);
               table.receive(serverError(PhomCommand::ThrowCard, 1));
               table.tapCard("Kc");
               table.tapPictureIfShown(kThrowButton);
             },
             {kDiscard, kDiscard}},
        // The second card is still on its way when the first one lands: it is not offered again.
        Taps{"LayOffWhileOneIsOut",
             [](PhomTable& table) {
               layOffTurn(table);
               table.tapPictureIfShown(kSpendButton);
               table.settle(spent(kOwn, "5s", kOwn, "2s"));
               table.tapPictureIfShown(kSpendButton);
             },
             {sent(PhomCommand::SpendCard, Byte(kOwn), Byte(id("5s")), Byte(kOwn), Byte(id("2s"))),
              sent(PhomCommand::SpendCard, Byte(kOwn), Byte(id("8s")), Byte(Seats::kTop), Byte(id("8c")))}},
        // The server started a game in place of an answer, so the leave asked for during it goes out at its end.
        Taps{"BackArrowBetweenGames",
             [](PhomTable& table) {
               table.join(joined());
               table.tapPictureIfShown("back_icon.png");
               table.tapPictureIfShown("back_icon.png");
               table.receive(gameStart());
               table.tapPictureIfShown("back_icon.png");
               table.receive(gameEnd());
             },
             {sent(TableCommand::UserExitRoom), sent(TableCommand::UserExitRoom)}}),
    [](const auto& info) { return info.param.name; });

// The start is the seated owner's: one who only watches waits for a seat of the next game.
TEST_F(PhomTable, AnOwnerWhoWatchesIsNotOfferedTheStart) {
  join(joined({.statuses = {1, 1, 4, 1}, .ownerUserId = TableDriver::kUserId}));
  run(0.5F);
  EXPECT_FALSE(shows("startbuttom/BAT.png"));
}

// Not a line nor an emoticon: the chat closes with the chair, and opens again with a new one.
TEST_F(PhomTable, AVacatedChairHasNoChat) {
  join(joined());
  tapPicture("play/play_chat.png");
  run(0.5F);
  const Vec2 send = findPicture("chat/send.png")->getWorldBox().center();
  settle(serverPacket(TableCommand::KickFromRoom, Byte(kOwn), Byte(4)));
  EXPECT_FALSE(findPicture("play/play_chat.png"));
  tap(send);
  run(0.5F);
  EXPECT_THAT(takePackets(), IsEmpty());

  settle(serverPacket(PhomCommand::TakeChair, Byte(0), Byte(kOwn), Byte(0)));
  tapPicture("play/play_chat.png");
  run(0.5F);
  tap(send);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::ChatMessage, String(""))));
}

}  // namespace
}  // namespace cardhall::test::phom
