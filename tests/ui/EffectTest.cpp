/*
 * Plays the money effects on a test clock and looks at the scene at chosen moments. Each test
 * starts an effect, moves time on with run, and compares positions, opacity or pictures with what
 * that moment should show. The times add up within a test, so a changed run shifts every check
 * after it. The last run lets the effect end, because the fixture's destructor then compares the
 * number of live nodes with the number at the start.
 */
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/ui/KitFixture.h"
#include "ui/Kit.h"
#include "ui/effects/CommonEffect.h"
#include "ui/effects/CommonTip.h"
#include "ui/table/BonusNum.h"

namespace cardhall::test {
namespace {

class Effects : public KitFixture {
 protected:
  // Runs once the test body's own references are gone but before KitFixture is torn down, so
  // whatever is over the starting count was left by an effect.
  ~Effects() override { EXPECT_EQ(Node::getLiveCount(), nodesAtStart_) << "an effect is still there"; }

 private:
  // Set after the KitFixture base is built, so nodes which that base holds are part of the count.
  int nodesAtStart_ = Node::getLiveCount();
};

TEST_F(Effects, ARunnerShowsHidesAndThenStartsTheNext) {
  auto second = EffectUtil::create();
  second->setEffect(Node::create(), delay(1));
  const Handle<EffectUtil> next = second;
  auto first = EffectUtil::create();
  // The next runner is due after 1 + 0.5 = 1.5 seconds. The checks stand on both sides of that, at
  // 1.45 and 1.55.
  first->setEffect(Node::create(), delay(1), delay(0.5F), std::move(second));
  // Gives up the test's own reference while starting, so the runner has to stay alive without it.
  std::exchange(first, nullptr)->startEffect(5);

  run(1.45F);
  EXPECT_FALSE(next->isRunning());
  run(0.1F);
  EXPECT_TRUE(next->isRunning());
  EXPECT_EQ(next->getZOrder(), zorder::kEffect);
  run(1);
}

TEST_F(Effects, AStackOfChipsLeavesFromTheTop) {
  CommonEffect::createFlyCoinEffect(5, {100, 100}, {900, 500}, 0.75F, 4, 0.1F);
  const auto chips = findAll<Sprite>();
  ASSERT_EQ(chips.size(), 5U);
  EXPECT_EQ(chips[4]->getPictureName(), chips[0]->getPictureName());
  EXPECT_EQ(chips[1]->getPictureName(), "contentUI/common/ulti/chip2.png");

  run(0.28F);
  // After 0.28 seconds the chip at index 3 is on its way, while index 2 still rests 14 above the
  // starting point.
  EXPECT_EQ(chips[2]->getPosition(), Vec2(100, 114));
  EXPECT_GT(chips[3]->getPosition().x, 100);
  run(0.6F);
  EXPECT_EQ(chips[4]->getPosition(), Vec2(900, 500));
  EXPECT_FALSE(chips[4]->isVisible());
  // At 0.88 seconds the top chip has landed and is hidden, but the bottom one is still busy. All
  // must be over by 1.03.
  EXPECT_TRUE(chips[0]->isRunning());
  run(0.15F);
}

TEST_F(Effects, FireworkChipsWaitBurstAndAreCaughtByTheTarget) {
  CommonEffect::createFireWorkCoinEffect(10, {640, 360}, {80, 640}, 0.4F, 0.7F);
  run(0.35F);
  // The burst is set to wait 0.4 seconds: no sprite is found at 0.35, and all ten are there at
  // 0.5.
  EXPECT_FALSE(find<Sprite>());
  run(0.15F);
  const auto chips = findAll<Sprite>();
  ASSERT_EQ(chips.size(), 10U);
  EXPECT_GT((chips[0]->getPosition() - chips[5]->getPosition()).length(), 20);

  run(3);
  // The vector still reaches chips that have left the scene, so their last positions can be read.
  // They end near the target, not exactly on it.
  for (const auto& chip : chips) {
    EXPECT_FALSE(chip->getParent());
    EXPECT_LT((chip->getPosition() - Vec2{80, 640}).length(), 43);
  }
  run(0.2F);
}

// Counts come from amounts that a server sent: nothing, or less, makes no chip, and a huge count no more than a
// couple of hundred. Either way the effect is gone once it is over, which the fixture checks.
TEST_F(Effects, WildCountsMakeFewChipsAndLeaveNothing) {
  const int before = Node::getLiveCount();
  for (const int count : {-3, 0}) {
    CommonEffect::createRainCoinEffect(count, {}, {500, 500});
    CommonEffect::createFireWorkCoinEffect(count, {500, 500}, {500, 500}, 0, 1);
  }
  runFrame();
  EXPECT_THAT(findAll<Sprite>(), testing::IsEmpty());
  // Two counts times two calls make four effects, so at most 8 nodes may be added.
  EXPECT_LE(Node::getLiveCount() - before, 4 * 2) << "no more than two nodes an effect, of its own";

  CommonEffect::createRainCoinEffect(2'000'000'000, {100, 100}, {500, 500});
  CommonEffect::createFireWorkCoinEffect(2'000'000'000, {500, 500}, {500, 500}, 0, 1);
  const int made = Node::getLiveCount() - before;
  EXPECT_GE(made, 2 * 200);
  // The four empty effects may still be running, so six effects with two nodes each come on top of
  // the 400 chips: 412 at most.
  EXPECT_LE(made, 2 * 200 + 6 * 2);
  run(21);
}

TEST_F(Effects, AMoneyTipWaitsBeforeItJumpsAndAgainBeforeItFades) {
  CommonTip::showMoneyTip(-500, {300, 300}, 1);
  const Handle<BonusNum> number = find<BonusNum>();
  // The requested wait of 1 second is over by now, yet the number has not moved: a pause of its
  // own follows before the jump.
  run(1.45F);
  EXPECT_EQ(number->getString(), "-500");
  EXPECT_EQ(number->getPosition(), Vec2(300, 300));
  run(0.5F);
  EXPECT_GT(number->getPosition().y, 350);
  EXPECT_EQ(number->getOpacity(), kOpaque);
  run(0.2F);
  EXPECT_LT(number->getOpacity(), 100);
  run(0.1F);
}

TEST_F(Effects, ATipFromTheWindowsEdgeStaysWholeThroughItsJump) {
  const Size window = winSize();
  for (const Vec2 seat :
       {Vec2{window.width / 2, window.height - 20}, Vec2{5, 300}, Vec2{window.width, window.height}}) {
    CommonTip::showMoneyTip(-1'234'567, seat, 0);
  }
  CommonTip::showStringTip("Không đủ tiền đặt cửa này", {window.width - 5, window.height - 5});
  // With a little slack for rounding.
  const Rect inside{{-0.5F, -0.5F}, {window.width + 1, window.height + 1}};
  // Two opposite corners are enough, since a box whose lower left and upper right corners lie in a
  // rectangle lies in it entirely.
  const auto isWhole = [&](const Node& note) {
    const Rect box = note.getWorldBox();
    return inside.contains(box.origin) && inside.contains(box.origin + Vec2{box.size.width, box.size.height});
  };
  // Until every jump has ended.
  for (int step = 0; step < 26; ++step) {
    // Checked before time moves, so step 0 sees the tips where they first appear. The 26 steps of
    // 0.05 seconds cover 1.3 seconds.
    for (const auto& number : findAll<BonusNum>()) EXPECT_TRUE(isWhole(*number)) << "a number, at step " << step;
    for (const auto& text : findAll<Label>()) EXPECT_TRUE(isWhole(*text)) << "the text, at step " << step;
    run(0.05F);
  }
}

TEST_F(Effects, ATextTipJumpsAndFades) {
  CommonTip::showStringTip("Ăn gà", {300, 300});
  run(0.65F);
  EXPECT_GT(findText("Ăn gà")->getWorldBox().bottom(), 390);
  EXPECT_LT(findText("Ăn gà")->getOpacity(), 100);
  run(0.1F);
}

}  // namespace
}  // namespace cardhall::test
