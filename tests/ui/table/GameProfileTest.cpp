/*
 * Puts seats on a table and checks the name, chips, avatar and turn timer that they show, and what
 * a tap on them does. Tests move time on with `run`, so checks before and after it tell a value
 * already stored from one still being counted up on screen. The last test fills a table and
 * measures that no two seats overlap.
 */
#include "engine/render/ProgressTimer.h"
#include "engine/render/TextureCache.h"
#include "tests/ui/TableKitFixture.h"
#include "ui/chat/GameChat.h"
#include "ui/table/CountDownEffect.h"
#include "ui/table/GameProfileManager.h"
#include "ui/table/StartButton.h"
#include "ui/table/TableInfoView.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre, testing::EndsWith, testing::IsEmpty, testing::SizeIs;

using Seat = TableKitFixture;

// The cut counts letters, not bytes: "Nguyễn Thị" is the first ten of fifteen. A name set while a
// status shows is kept until `showName`, and a long status is fitted into the seat's width instead
// of being cut.
TEST_F(Seat, LongNamesAreCutAndAStatusTakesTheirPlace) {
  const auto seat = addSeat(lan);
  seat->setName("Nguyễn Thị Hồng");
  EXPECT_TRUE(findText("Nguyễn Thị..."));

  seat->showStatus("Đang xếp bài rất lâu");
  seat->setName("Hồng");
  ASSERT_TRUE(findText("Đang xếp bài rất lâu"));
  EXPECT_LT(findText("Đang xếp bài rất lâu")->getWorldBox().size.width, seat->getWidth());
  seat->showName();
  EXPECT_TRUE(findText("Hồng"));
}

TEST_F(Seat, ATapAsksForTheProfileWithTheChipsAsTheyAreNow) {
  std::vector<Gold> asked;
  GameProfile::profileRequested().connect([&](const st_PlayerFull& player) { asked.push_back(player.gold); });
  const auto seat = addSeat(lan);
  seat->addChip(6'000'000'000, true);
  tap(seat);
  EXPECT_THAT(asked, ElementsAre(6'000'005'000));
  // The seat's gold is already the new sum, but its label counts up to it and has to read 6B only
  // after the 1.3 seconds.
  EXPECT_FALSE(findText("6B"));
  run(1.3F);
  EXPECT_TRUE(findText("6B"));

  tap(addSeat({}, {800, 300}));
  int taps = 0;
  // A click function of the seat's own takes the place of the request, so `asked` stays at one.
  // The empty seat tapped before adds nothing either.
  seat->setViewProfileClick([&] { ++taps; });
  seat->setBgDealer(true);
  tap(seat);
  EXPECT_EQ(taps, 1);
  EXPECT_THAT(asked, SizeIs(1));
}

// The first seat has only just been given 900,000 when the 42 arrives, and must show 42 half a
// second later. The matcher needs a separate label for each "42", so both of the player's seats
// have to show it. The empty seat keeps its 0, although kNobody is given 99.
TEST_F(Seat, GoldFromElsewhereReachesEverySeatOfThatPlayerAtOnce) {
  addSeat(lan)->setChip(900'000, true);
  addSeat(lan, {600, 300});
  addSeat(lan)->removeFromParent();
  addSeat({.avatarUrl = "", .userId = 8, .name = "Minh", .gold = 300}, {800, 300});
  addSeat({}, {1000, 300});

  GameProfileManager::getInstance().setChipUser(lan.userId, 42);
  GameProfileManager::getInstance().setChipUser(st_PlayerFull::kNobody, 99);
  run(0.5F);
  EXPECT_THAT(texts(), testing::IsSupersetOf({"42", "42", "300", "0"}));
}

TEST_F(Seat, ShowsTheBuiltInOrTheDownloadedAvatar) {
  const auto seat = addSeat(lan);
  const auto& avatar = seat->getAvatar();
  seat->setAvatar(7);
  seat->setAvatar(-1);
  EXPECT_THAT(avatar->getPictureName(), EndsWith("avatar_2.png"));

  seat->setPlayer({.avatarUrl = "", .userId = 8, .name = "Minh", .avatarId = 99});
  EXPECT_THAT(avatar->getPictureName(), EndsWith("noava.jpg"));

  const auto wide = Sprite::create("contentUI/common/chat/chat_bg.png")->getTexture();
  // With the texture already in the cache under this key, the seat finds it there and needs no
  // download.
  TextureCache::getInstance().addTexture("http://127.0.0.1/minh.png", wide);
  seat->setAvatar(3, "http://127.0.0.1/minh.png");
  EXPECT_EQ(avatar->getTexture(), wide);
  EXPECT_NEAR(avatar->getBoundingBox().size.width, 92, 0.01);
  EXPECT_NEAR(avatar->getBoundingBox().size.height, 92, 0.01);
}

TEST_F(Seat, TheRingRunsFromGreenToRedAndWarnsOnce) {
  const auto seat = addSeat(lan);
  const auto ring = seat->getChildOfType<ProgressTimer>();
  int timeUps = 0;
  seat->addCallBackFunc([&] { ++timeUps; });

  seat->runTimer(3, false);
  EXPECT_EQ(ring->getColor(), color::kGreen);
  // Ten seconds left of 20 make half a ring, hence yellow. This start replaces the one of 3
  // seconds, whose end must not call back: after 9.8 seconds `timeUps` is still 0.
  seat->runTimer(10, true, 20);
  EXPECT_EQ(ring->getColor(), color::kYellow);
  run(3.8F);
  EXPECT_THAT(takeSounds(), IsEmpty());
  run(6);
  EXPECT_THAT(takeSounds(), SizeIs(1));
  EXPECT_LT(ring->getColor().g, 15);
  EXPECT_EQ(timeUps, 0);
  run(0.5F);
  EXPECT_EQ(timeUps, 1);
}

// Three ways to stay silent: a turn of 2 seconds is too short for the warning, one of 5 is ended
// at once, and one of 3 is started with false.
TEST_F(Seat, OthersShortAndEndedTurnsAreSilent) {
  const auto seat = addSeat(lan);
  seat->runTimer(2, true, 20);
  run(2.5F);
  seat->runTimer(5, true);
  seat->endTimer();
  run(1);
  EXPECT_EQ(seat->getChildOfType<ProgressTimer>()->getPercentage(), 0);
  seat->runTimer(3, false);
  run(5);
  EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(Seat, NineFitAroundATable) {
  const std::vector<std::pair<Vec2, std::string>> places{
      {{295, 112}, "Lan"},         {{130, 257}, "Nguyễn Thị Hồng"}, {{130, 462}, "Ông Tư"},
      {{295, 602}, "WWWWWWWWWWW"}, {{525, 602}, "Bé Ngọc"},         {{755, 602}, "Ẩn Sĩ"},
      {{985, 602}, "khach_1024"},  {{1140, 462}, "Quỳnh"},          {{1140, 257}, "Đại Gia"}};
  std::vector<Ref<GameProfile>> seats;
  // Gold grows ninefold from seat to seat, from 950 to about 40.9 billion, so that amounts of very
  // different size are measured.
  Gold gold = 950;
  for (const auto& [center, name] : places) {
    const int id = static_cast<int>(seats.size());
    seats.push_back(
        addSeat({.avatarUrl = "", .userId = id, .name = name, .gold = gold, .avatarId = (id + 2) % 7}, center));
    gold *= 9;
  }
  seats[0]->setRoomOwner(true);
  seats[0]->runTimer(14, true, 15);
  seats[4]->setBgDealer(true);
  seats[4]->runTimer(9, false, 15);
  seats[2]->runTimer(4, false, 15);
  seats[6]->fade(true);

  GameChat chat;
  chat.setChatSeat(0, seats[0].get());
  chat.setChatSeat(7, seats[7].get());
  chat.sendMessageToUser(0, 0, "Chào cả nhà!");
  chat.sendEmoticonToUser(7, 3);
  show(TableInfoView::create())->setValue(5000, 11);
  scene().addAt(StartButton::create(), anchor::kBottomLeft, {0, 270})->enable();
  scene().addAt(Sprite::create("contentUI/common/ulti/game_stt_01.png"), {640, 490});
  const auto countdown = CountDownEffect::create();
  countdown->place(anchor::kLeft, {790, 490});
  countdown->start(10, scene());
  scene().addAt(BonusNum::createBonusNum(1'234'500), {780, 190});
  scene().addAt(BonusNum::createBonusNum(-67'890, kTightMoneyDigits), {780, 120});
  run(0.5F);
  saveScreen("seat");

  for (const auto& seat : seats) {
    for (const auto& other : seats) EXPECT_TRUE(seat == other || !seat->getWorldBox().intersects(other->getWorldBox()));
    for (const auto& part : seat->getChildren()) {
      if (!std::dynamic_pointer_cast<Label>(part)) continue;
      EXPECT_FALSE(part->getWorldBox().intersects(seat->getAvatar()->getWorldBox())) << seat->getPlayer().name;
    }
  }
}

}  // namespace
}  // namespace cardhall::test
