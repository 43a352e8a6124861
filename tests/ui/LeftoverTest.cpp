/*
 * Exercises a mixed set of helpers: time formats, overlays, a text input, progress and scroll
 * bars, file lookup and frame animations. The first group works with the theme's own assets. The
 * second goes through OwnAssets, which points the asset root at a data folder and writes small
 * pictures and property lists there. Those files must be written before the helper that looks them
 * up is called.
 */
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "engine/assets/Image.h"
#include "engine/render/ProgressTimer.h"
#include "tests/ui/KitFixture.h"
#include "ui/leftover/AnimationUtil.h"
#include "ui/leftover/DateUtil.h"
#include "ui/leftover/FileUtil.h"
#include "ui/leftover/LoadingScene.h"
#include "ui/leftover/PopUpUtil.h"
#include "ui/leftover/ProcessBarView.h"
#include "ui/leftover/ScrollViewUtil.h"
#include "ui/leftover/TableScrollBar.h"
#include "ui/leftover/TestGui.h"
#include "ui/leftover/TextInputUtil.h"
#include "ui/widgets/ButtonUtil.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;

using Leftovers = KitFixture;

TEST_F(Leftovers, DurationsDropThePartsThatSayNothing) {
  EXPECT_EQ(DateUtil::formatTimeHMS(3725), "01:02':05''");
  // 90,125 seconds are 25 hours, 2 minutes and 5 seconds. Hours run past 24 here, while formatTime
  // below turns them into days.
  EXPECT_EQ(DateUtil::formatTimeHM(90'125), "25:02'");
  // Leading parts that are zero are dropped, so 125 shows no hours. A whole day shows the day
  // alone, with its trailing space, but 5 seconds more bring back the zero hours and minutes. A
  // negative time reads as zero.
  const std::vector<std::pair<int, std::string>> cases{{-1, "00''"},        {5, "05''"},
                                                       {125, "02':05''"},   {3605, "01:00':05''"},
                                                       {86'400, "1 ngày "}, {86'405, "1 ngày 00:00':05''"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(DateUtil::formatTime(seconds), text);
}

TEST_F(Leftovers, TheOverlaysBlockAtTheirOwnPriorities) {
  LoadingScene::startLoadingScene();
  // Started twice but stopped once: a second overlay left behind would still block the probe at
  // priority 0 further down.
  LoadingScene::startLoadingScene();
  EXPECT_FALSE(reaches(-9999));
  LoadingScene::stopLoadingScene();

  const auto popup = show(make<PopUpUtil>());
  popup->createExitButton(guarded(popup.get(), &PopUpUtil::exit));
  EXPECT_TRUE(reaches(0));
  // Lower numbers get a touch first. The popup lets 0 through and stops 10001, so its own priority
  // lies between them.
  EXPECT_FALSE(reaches(10001));
  tap({1198, 638});
  EXPECT_TRUE(reaches(10001));
}

TEST_F(Leftovers, TheTextInputStartsEmptyAndReportsEachEditOnce) {
  const auto input = scene().addAt(TextInputUtil::create("Tên"), {300, 300});
  std::vector<std::string> reported;
  input->setOnTextInsertCallBackFunc([&] { reported.push_back(input->getText()); });
  // The limit counts characters, not bytes: the first word has four letters but takes more than
  // four bytes in UTF-8. The rest of what is typed is dropped.
  input->setCharacterLimit(4);
  tap(input);
  type("Hằng Nga");
  pressKey(EditKey::Return);
  tap(input);
  type("An");
  // A tap elsewhere ends the edit just as Return did. The second report is only the new word, so
  // the field was emptied when it was opened again.
  tap({20, 20});
  EXPECT_THAT(reported, ElementsAre("Hằng", "An"));
}

TEST_F(Leftovers, TheProgressBarFillsUntilItIsSet) {
  const auto bar = scene().addAt(ProcessBarView::create(), {640, 200});
  run(3);
  EXPECT_NEAR(find<ProgressTimer>()->getPercentage(), 50, 1);
  EXPECT_NEAR(findPicture("lg_icon_noiti.png")->getWorldBox().center().x, bar->getWorldBox().right(), 1);
  bar->setPercentage(30);
  // A value set by hand stops the filling, so another second must leave it at 30.
  run(1);
  EXPECT_EQ(find<ProgressTimer>()->getPercentage(), 30);
  EXPECT_THAT(texts(), ElementsAre("30%"));
}

TEST_F(Leftovers, TheDemonstrationGridTurnsItsPages) {
  show(TestGui::create());
  swipe({600, 100}, {300, 100});
  run(1);
  // Pages hold four entries counted from 0, so the second page shows 4 to 7. The order in which
  // the labels are found does not matter.
  EXPECT_THAT(texts(), testing::UnorderedElementsAre("4", "5", "6", "7"));
}

TEST_F(Leftovers, TheScrollViewNeedsALongPullAndItsBarShowsTheShareInView) {
  const auto view = show(ScrollViewUtil::create({400, 400}));
  view->setContainerSize({1600, 400});
  drag({300, 200}, {265, 200});
  // A pull of 35 is too short to move the content. The pull of 100 below does move it.
  EXPECT_EQ(view->getContentOffset(), Vec2());
  drag({300, 200}, {200, 200});
  EXPECT_LT(view->getContentOffset().x, -50);

  constexpr std::string_view kDot = "contentUI/common/ulti/gradian_yellow_dot.png";
  const auto bar = show(make<TableScrollBar>(kDot, kDot, kDot));
  bar->setTableView(view);
  // The view shows 400 of 1600, a quarter, so the bar covers a quarter of its 400 wide track.
  EXPECT_EQ(bar->getWidth(), 100);
  bar->setMinWidth(150);
  const auto parts = findPictures(kDot);
  // The middle piece has to stretch until it meets the right end piece, with no gap or overlap at
  // the new width.
  EXPECT_FLOAT_EQ(parts[1]->getWorldBox().right(), parts[2]->getWorldBox().left());
  EXPECT_EQ(parts[2]->getWorldBox().right(), 150);
}

// The theme has nothing for these, so they get an asset folder of their own.
class OwnAssets : public KitFixture {
 protected:
  // KitFixture's constructor has already loaded its lookup data when the root moves here.
  OwnAssets() { FileUtils::getInstance().setAssetRoot(dataFolder()); }

  // Creates the folders on the way, so the writers below can take names with subfolders.
  std::string pathOf(const std::string& name) const {
    const std::filesystem::path path = dataFolder() + "/" + name;
    std::filesystem::create_directories(path.parent_path());
    return path;
  }
  void writePicture(const std::string& name) const { Image(20, 20, {255, 255, 255, 255}).savePng(pathOf(name)); }
  void writeList(const std::string& name, const std::string& entries) const {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read at once. Entries go in unescaped and must already be valid XML.
    std::ofstream(pathOf(name)) << "<plist><dict>" << entries << "</dict></plist>";
  }
  // Writes the list and the picture under one stem. All frames share the same rectangle, so tests
  // tell them apart by name and not by their pixels.
  void writeSheet(const std::string& stem, const std::vector<std::string>& frames) const {
    std::string entries;
    for (const auto& frame : frames) {
      entries += "<key>" + frame + "</key><dict><key>frame</key><string>{{0,0},{10,10}}</string></dict>";
    }
    writeList(stem + ".plist", "<key>frames</key><dict>" + entries + "</dict>");
    writePicture(stem + ".png");
  }
};

TEST_F(OwnAssets, FilesAreFoundByNameAndByPath) {
  writePicture("ctzip/there.png");
  // The bare name is enough although the picture lies in a subfolder. The absolute check below
  // needs the whole path.
  EXPECT_TRUE(FileUtil::existFileData("there.png"));
  EXPECT_FALSE(FileUtil::existFileData("absent.png"));
  EXPECT_TRUE(FileUtil::existAbsoluteFileData(pathOf("ctzip/there.png")));
}

TEST_F(OwnAssets, StateButtonsTakeTheirLooksFromTheirName) {
  for (const char state : {'D', 'P', 'X'}) writePicture(fmt::format("defaultcontentUI/UI/btn_{}@2x.png", state));
  const auto button = addMenu(scene())->addChild(ButtonUtil::createButtonWithImage3State("btn", [] {}));
  EXPECT_TRUE(findPicture("btn_D@2x.png"));
  // The press is not released, so the pressed look stays up to be checked. Disabling the button
  // afterwards must replace it even so.
  press({15, 15});
  EXPECT_TRUE(findPicture("btn_P@2x.png"));
  button->setEnabled(false);
  EXPECT_TRUE(findPicture("btn_X@2x.png"));
}

TEST_F(OwnAssets, AnimationsPlayTheirNumberedFrames) {
  writeSheet("coinIcon", {"coin_01", "coin_02"});
  int ends = 0;
  const auto coin = show(AnimationUtil::getSpriteAnim("coin", 2, 0.25F, 2, [&] { ++ends; }));
  // Two frames of 0.25 seconds make a round of 0.5, and two rounds end after 1 second. At 0.8 the
  // second round is 0.3 in and shows its second frame.
  run(0.8F);
  EXPECT_EQ(coin->getPictureName(), "coin_02");
  EXPECT_EQ(ends, 0);
  run(2);
  EXPECT_EQ(ends, 1);

  writeSheet("Villager_ox", {"ox_W_01", "ox_K_01"});
  const FrameCounts counts{.downOrLeft = 1, .hit = 1};
  const auto down = AnimationUtil::createAvatarSprite("", "ox", "down", counts);
  EXPECT_EQ(down->getPictureName(), "ox_W_01");
  // Down has no frames of its own here: it takes the W frame and mirrors it.
  EXPECT_TRUE(down->isFlipX());
  EXPECT_EQ(AnimationUtil::createStuff("", "ox", "hit", counts)->getPictureName(), "ox_K_01");
  // The same sheet and state give a picture through createStuff but none through
  // createAvatarSprite.
  EXPECT_EQ(AnimationUtil::createAvatarSprite("", "ox", "hit", counts)->getPictureName(), "");
}

TEST_F(OwnAssets, ADecorationCarriesItsAnimatedCover) {
  writePicture("contentUI/mill.png");
  writeSheet("contentUI/mill_Ani", {"mill_01", "mill_02", "mill_03"});
  writeList("ObjectAnimationPartOffsetInfo.plist",
            "<key>mill</key><dict><key>Cover</key><dict><key>x</key><integer>4</integer><key>y</key><string>6</"
            "string></dict></dict>");
  const auto cover = show(AnimationUtil::getInstance().createDecoSprite("mill", true, false))->getChildOfType<Sprite>();
  ASSERT_TRUE(cover);
  // The 20 by 20 picture has its middle at (10, 10). The listed x of 4 shifts the cover left to 6
  // and the y of 6 lifts it to 16. One is stored as an integer and the other as a string, so both
  // forms must be read.
  EXPECT_EQ(cover->getPosition(), Vec2(6, 16));
  run(0.3F);
  EXPECT_EQ(cover->getPictureName(), "mill_03");
}

TEST_F(OwnAssets, AStrokeReachesItsSizeBeyondTheSprite) {
  writePicture("square.png");
  scene().addAt(AnimationUtil::createStroke(*Sprite::create("square.png"), 5, color::kRed, kOpaque), {100, 360});
  const Image screen = drawScreen();
  // The sprite reaches 10 from its middle, to x 110, and the stroke 5 more, to 115. So 113 lies in
  // the stroke and 117 on the empty screen.
  EXPECT_EQ(screen.at(113, 360).color(), color::kRed);
  EXPECT_EQ(screen.at(117, 360).color(), color::kBlack);
}

}  // namespace
}  // namespace cardhall::test
