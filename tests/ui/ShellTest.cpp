/*
 * Checks what surrounds a game screen: the scene shell with its loading cover, fading covers,
 * keyed status notes, a sliding banner and the news ticker. Covers are tested through reaches,
 * which puts a probe at a given touch priority and taps, so a blocked probe means that the cover
 * took the touch. The moving parts are read at chosen times on the test clock, and those times add
 * up within a test.
 */
#include "tests/standins/RecordingHost.h"
#include "tests/ui/KitFixture.h"
#include "ui/Kit.h"
#include "ui/shell/CoverLayer.h"
#include "ui/shell/NotifyMessage.h"
#include "ui/shell/OnOffMessage.h"
#include "ui/shell/SceneCommon.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Shell = KitFixture;

TEST_F(Shell, FindsItsScreenAndCoversItWhileLoading) {
  EXPECT_FALSE(SceneCommon::getCurrent());
  director.pushScene(SceneCommon::create(Layer::create(), 2));
  runFrame();
  SceneCommon& shell = *SceneCommon::getCurrent();
  EXPECT_TRUE(shell.getViewInGuiLayer<Layer>(2));
  // The lookup checks the type as well as the number: a Layer stored under 2 is not handed out as
  // a Sprite.
  EXPECT_FALSE(shell.getViewInGuiLayer<Sprite>(2));
  EXPECT_TRUE(reaches(priority::kTableButton));

  shell.showLoading(true);
  shell.changeLoadingText("Đang vào bàn");
  // Showing the cover a second time must keep the changed text. Only hiding and showing it again,
  // as below, brings the usual text back.
  shell.showLoading(true);
  EXPECT_TRUE(showsText("Đang vào bàn"));
  EXPECT_TRUE(reaches(-10000));
  // Lower priorities are served first, so the cover sits behind -10000 but in front of popups.
  EXPECT_FALSE(reaches(priority::kPopup));

  shell.showLoading(false);
  EXPECT_TRUE(reaches(priority::kTableButton));
  shell.showLoading(true);
  EXPECT_FALSE(showsText("Đang vào bàn"));
}

TEST_F(Shell, AFadingCoverBlocksUntilItIsGoneAndKeepsItsShade) {
  const auto cover = show(CoverLayer::create(color::kBlack, 125, priority::kPopup));
  cover->changeMessageText("a plain cover has none");
  cover->showWithAnimation(true);
  // Blocks from the first moment of the fade, not only when the shade is complete.
  EXPECT_FALSE(reaches(0));
  run(0.5F);
  EXPECT_EQ(cover->getOpacity(), 125);

  cover->showWithAnimation(false);
  run(0.3F);
  EXPECT_FALSE(reaches(0));
  // Shown again in the middle of the fade out. The old fade has to be dropped, or it would hide
  // the cover within the next second or leave a lighter shade.
  cover->show(true);
  run(1);
  EXPECT_EQ(cover->getOpacity(), 125);
  EXPECT_FALSE(reaches(0));

  cover->showWithAnimation(false);
  run(0.55F);
  EXPECT_TRUE(reaches(0));
  EXPECT_FALSE(cover->isVisible());
}

using StatusNotes = KitFixture;

TEST_F(StatusNotes, OneShowsUnderEachKeyForAsLongAsItsScreenLives) {
  auto& notes = OnOffMessage::getIns();
  const Handle<Layer> view = show(Layer::create());
  // Taking away a key that was not stored must do nothing.
  notes.offMessages("never stored");
  notes.onMessage(*view.get(), "turn", "first", 30, color::kWhite, {300, 300});
  // The same key replaces the earlier note, so only "second" is left for "turn".
  notes.onMessage(*view.get(), "turn", "second", 30, color::kWhite, {300, 300});
  notes.onMessage(*view.get(), "count", "other", 30, color::kWhite, {300, 400});
  EXPECT_THAT(texts(), ElementsAre("second", "other"));

  notes.offMessages("turn");
  EXPECT_THAT(texts(), ElementsAre("other"));
  EXPECT_FALSE(notes.checkMessageAvailable("turn"));
  EXPECT_TRUE(notes.checkMessageAvailable("count"));
  // The note goes with the layer it was put on, with no offMessages call for its key.
  view->removeFromParent();
  EXPECT_FALSE(notes.checkMessageAvailable("count"));
}

TEST_F(StatusNotes, DotsLightUpInTurnAndGoOutTogether) {
  OnOffMessage::getIns().onMessageWithLoading(scene(), "wait", LabelUtil::createLabelUtil("Chờ", 30), {300, 300}, {});
  const auto dots = findAll<Sprite>();
  // Adds to the time already run, so the checks fall at 0.3, 0.7, 1.2, 1.3 and 1.55 seconds. The
  // dots go dark between 1.2 and 1.3, and then a new round begins.
  const auto litAfter = [&](float seconds) {
    run(seconds);
    return std::count_if(dots.begin(), dots.end(), [](const auto& dot) { return dot->getOpacity() > 200; });
  };
  EXPECT_EQ(litAfter(0.3F), 1);
  EXPECT_EQ(litAfter(0.4F), 2);
  EXPECT_EQ(litAfter(0.5F), 3);
  EXPECT_EQ(litAfter(0.1F), 0);
  EXPECT_EQ(litAfter(0.25F), 1);
}

TEST_F(StatusNotes, ABannerSlidesInScrollsItsTextPastAndLeaves) {
  OnOffMessage::onNotifyMessage("Bảo trì lúc 3 giờ");
  run(3);
  EXPECT_NEAR(findPicture("slide.9.png")->getWorldBox().top(), 720, 0.01);
  EXPECT_TRUE(showsText("Bảo trì"));
  // The banner has to remove itself: the scene is empty only when nothing of it is left.
  EXPECT_TRUE(runUntil([&] { return scene().getChildren().empty(); }));
}

class NewsTicker : public KitFixture {
 protected:
  Ref<NotifyMessage> ticker = show(NotifyMessage::createNotifyMessage({}, 28, color::kWhite, {1000, 60}));
};

TEST_F(NewsTicker, CyclesThroughItsNoticesAndFollowsTheList) {
  // With no notices, neither start nor a tap may show anything.
  ticker->start();
  tap(ticker);
  EXPECT_THAT(texts(), IsEmpty());

  ticker->setDataSource({{.name = "a"}, {.name = "b"}, {.name = "c"}});
  ticker->start();
  // One notice takes about 9 seconds to cross, so after 4.5 it is near the middle of the 1000 wide
  // strip. Each further 9 seconds brings the next one to the same place, and the fourth shows that
  // the list wraps round.
  run(4.5F);
  for (const char* name : {"a", "b", "c", "a"}) {
    // Starting a ticker that already runs must not begin again, or the notice would jump back to
    // the right edge and miss the check at 500.
    ticker->start();
    ASSERT_THAT(texts(), ElementsAre(name));
    EXPECT_NEAR(findText(name)->getWorldBox().center().x, 500, 15);
    run(9);
  }

  ticker->stop();
  ticker->setDataSource({{.name = "new"}});
  ticker->start();
  run(1);
  // The new notice sets out from the right edge: at roughly 110 a second it has come only a little
  // way in.
  EXPECT_GT(findText("new")->getWorldBox().left(), 850);
  // The list is emptied while a notice is still on its way. Scrolling must have ended 9 seconds
  // later.
  ticker->setDataSource({});
  run(9);
  EXPECT_FALSE(ticker->isScrolling());
}

TEST_F(NewsTicker, ATapOpensTheNoticeAndOffersItsLink) {
  const auto host = RecordingHost::createAndInstall();
  ticker->setDataSource(
      {{.name = "a", .description = "plain"}, {.name = "b", .description = "linked", .url = "http://example.test/b"}});
  ticker->start();
  // The strip is 60 high, so a tap at y 100 goes past it.
  EXPECT_TRUE(reaches(0, {500, 100}));

  tap(ticker);
  EXPECT_TRUE(showsText("plain"));
  EXPECT_FALSE(findPicture(kCancelPicture));
  tapPicture(kOkPicture);
  // A notice without a link has no cancel button, and confirming it asks the host for nothing.
  EXPECT_THAT(host->requests, IsEmpty());

  run(9);
  tap(ticker);
  EXPECT_TRUE(showsText("linked"));
  tapPicture(kOkPicture);
  EXPECT_THAT(host->requests, ElementsAre(HasSubstr("example.test/b")));
}

}  // namespace
}  // namespace cardhall::test
