/*
 * Checks what reaches the screen from each kind of node: order, placement, blending, clipping,
 * stretching and progress. The tests build a scene of tiny pictures and plain blocks, and
 * expectScreen makes the stage exactly as large as the expected rows, with one unit to a pixel.
 * Many tests change one property and draw again, so they also show that nothing stale is kept
 * between frames. Positions have y upwards while the rows are listed from the top down.
 */
#include <random>

#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NinePatch.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/DrawingTest.h"

namespace cardhall::test {
namespace {

constexpr Color kBlue{0, 0, 255};

class Render : public DrawingTest {
 protected:
  // Never filtered, so that every pixel on screen is one of the palette's.
  std::string picture(const Rows& rows) {
    // A new number for each picture keeps the texture cache from answering with an earlier one.
    const std::string name = writePicture(fmt::format("{}.png", ++pictures_), rows);
    TextureCache::getInstance().addImage(name)->setFilter(Filter::Nearest);
    return name;
  }

  // Anchoring at the bottom left lets a position name the node's lowest left pixel, where a
  // centred node of odd size would fall between pixels.
  template <class T>
  Ref<T> put(Ref<T> node, Vec2 corner = {}, int z = 0) {
    return scene->addAt(std::move(node), anchor::kBottomLeft, corner, z);
  }

  static Ref<ColorLayer> block(Color color, Size size) { return ColorLayer::create(color, kOpaque, size); }

 private:
  int pictures_ = 0;
};

// The red is added first but has z 1, so it covers the green at x = 3. The yellow child starts one
// to the left of its parent and lies behind it, so only x = 0 shows. The white block would cover
// everything if it were not hidden.
TEST_F(Render, DrawsByZThenArrivalWithNegativeZBehindTheParent) {
  put(Sprite::create(picture({"RR"})), {3, 0}, 1);
  const auto parent = put(Sprite::create(picture({"GGG"})), {1, 0});
  put(block(kBlue, {1, 1}), {2, 0});
  parent->addAt(Sprite::create(picture({"YY"})), anchor::kBottomLeft, {-1, 0}, -1);
  put(block(color::kWhite, {6, 1}), {}, 2)->setVisible(false);
  expectScreen({"YGBRR."});
}

TEST_F(Render, PlacesScalesTurnsAndFlipsAboutTheAnchor) {
  const auto sprite = scene->addAt(Sprite::create(picture({"RG", "BY"})), {2, 2});
  expectScreen({"....", ".RG.", ".BY.", "...."});
  sprite->setScale(2);
  expectScreen({"RRGG", "RRGG", "BBYY", "BBYY"});
  sprite->setScale(1);
  // The top right corner now sits on (2, 2), which moves the picture to the lower left.
  sprite->setAnchorPoint(anchor::kTopRight);
  expectScreen({"....", "....", "RG..", "BY.."});
  // The turn is clockwise about that corner, so the picture swings up into the upper left.
  sprite->setRotation(90);
  expectScreen({"BR..", "YG..", "....", "...."});
  sprite->setRotation(0);
  sprite->setFlipX(true);
  expectScreen({"GR", "YB"});
  sprite->setFlipY(true);
  expectScreen({"YB", "GR"});
}

TEST_F(Render, AnUnscaledPictureStaysSharpBetweenPixels) {
  // This texture keeps its default filter. Drawn at (0.7, 0.4) as it stands, neighbouring colours
  // would mix; it has to land on (1, 0) instead.
  put(Sprite::create(writePicture("filtered.png", {"RGB"})), {0.7, 0.4});
  expectScreen({".....", ".RGB."});
}

TEST_F(Render, BlendsWithPremultipliedAlpha) {
  // An opacity of 51 is a fifth of 255, so over blue a fifth of the new colour and four fifths of
  // the blue remain: 51 and 204. Additive red leaves the blue whole.
  put(block(kBlue, {4, 1}));
  put(Sprite::createWithTexture(Texture::createFromImage(Image(1, 1, {255, 0, 0, 51}))));
  const auto faded = put(Sprite::create(picture({"W"})), {1, 0});
  faded->setColor(color::kGreen);
  faded->setOpacity(51);
  put(Sprite::create(picture({"R"})), {2, 0})->setBlendFunc(blend::kAdditive);
  put(ColorLayer::create(color::kBlack, 51, {1, 1}), {3, 0});

  const Image image = draw({4, 1});
  EXPECT_THAT(image.pixels(), ::testing::ElementsAre(Pixel{51, 0, 204, 255}, Pixel{0, 51, 204, 255},
                                                     Pixel{255, 0, 255, 255}, Pixel{0, 0, 204, 255}));
}

TEST_F(Render, MergesBatchesWithoutChangingThePicture) {
  const std::array<Rows, 3> looks{{{"RR", "RR"}, {"GGG"}, {"B", "B", "B"}}};
  const std::array names{picture(looks[0]), picture(looks[1]), picture(looks[2])};
  constexpr int kSide = 150;
  constexpr int kSprites = 6000;
  Rows expected(kSide, std::string(kSide, '.'));
  // A fixed seed gives the same scene in every run.
  std::mt19937 random(1);
  for (int i = 0; i < kSprites; ++i) {
    const std::size_t look = random() % 3;
    // The largest look measures 3, so a start of at most 147 keeps it within the 150 pixels.
    const std::size_t x = random() % (kSide - 2);
    const std::size_t y = random() % (kSide - 2);
    scene->addAt(Sprite::create(names[look]), anchor::kTopLeft, {x, kSide - y});
    // Later pictures overwrite earlier ones in the expected rows, just as they must on screen.
    for (std::size_t row = y; const std::string& line : looks[look]) expected[row++].replace(x, line.size(), line);
  }
  expectScreen(expected);
  // In random order the texture changes at about two of three sprites, some 4000 times. Staying
  // under 300 calls takes merging across sprites that do not overlap.
  EXPECT_LT(Renderer::getInstance().getDrawCalls(), kSprites / 20);
}

TEST_F(Render, SkipsWhatCannotShow) {
  const std::string name = picture({"W"});
  // One lies beyond the right edge, the others have coordinates that are not finite or are far too
  // large. None may cost a draw call.
  for (const Vec2 position : {Vec2{5, 0}, Vec2{NAN, 0}, Vec2{INFINITY, 0}, Vec2{-1e30, 1e30}}) {
    put(Sprite::create(name), position);
  }
  put(Sprite::create(name))->setScale(0);
  put(Sprite::create(name))->setOpacity(0);
  expectScreen({".."});
  EXPECT_EQ(Renderer::getInstance().getDrawCalls(), 0);
}

TEST_F(Render, StencilsHonourTheirThresholdNestAndLeaveNoTrace) {
  const auto outer = put(ClippingNode::create(Sprite::create(picture({"WW-.WW"}))));
  // Lines the stencil up with the content, which starts at the node's corner.
  outer->getStencil()->setAnchorPoint(anchor::kBottomLeft);
  outer->addChild(block(color::kRed, {8, 1}));
  expectScreen({"RRRRRR.."});
  // The faint pixel has an alpha of 20 / 255, about 0.08: it passes 0.05 but not 0.5. Without a
  // threshold even the fully transparent pixel lets the content through.
  outer->setAlphaThreshold(0.05F);
  expectScreen({"RRR.RR.."});
  outer->setAlphaThreshold(0.5F);
  expectScreen({"RR..RR.."});

  // The inner stencil covers x = 1 to 4 and the outer lets 0, 1, 4 and 5 through, so green is left
  // at 1 and 4.
  const auto inner = outer->addAt(ClippingNode::create(block(color::kWhite, {4, 1})), {1, 0});
  inner->addAt(block(color::kGreen, {8, 1}), {-1, 0});
  // Drawn after the inner node, this needs the outer stencil back in force: of x = 5 to 7 only 5
  // shows.
  outer->addAt(block(kBlue, {3, 1}), {5, 0});
  expectScreen({"RG..GB.."});

  // A stencil left over from the outer node would block x = 2 here. The next node has no stencil
  // and shows nothing of its content.
  put(ClippingNode::create(block(color::kWhite, {2, 1})), {1, 0})->addChild(block(color::kYellow, {8, 1}));
  put(ClippingNode::create())->addChild(block(color::kYellow, {8, 1}));
  put(block(color::kWhite, {1, 1}), {7, 0});
  expectScreen({"RYY.GB.W"});
}

TEST_F(Render, ScissorsNestAndEnd) {
  const auto outer = put(ScissorNode::create({4, 2}), {1, 1});
  outer->addAt(block(color::kRed, {9, 9}), {-3, -3});
  // This one reaches from (3, 2) to (8, 7) and is cut to the outer area, leaving two pixels.
  outer->addAt(ScissorNode::create({5, 5}), {2, 1})->addAt(block(color::kGreen, {9, 9}), {-3, -3});
  // It shares no pixel with the outer area. The empty overlap has to hide everything, not lift the
  // limit.
  outer->addAt(ScissorNode::create({1, 1}), {-1, 0})->addAt(block(color::kWhite, {9, 9}), {-3, -3});
  outer->addAt(block(kBlue, {2, 1}), {-1, 0});
  put(block(color::kYellow, {1, 1}), {5, 0});
  expectScreen({"......", ".RRGG.", ".BRRR.", ".....Y"});
  // At ten pixels to a unit, (10, 10) is the top left pixel inside the scissor, so its edges have
  // to be scaled like the drawing.
  EXPECT_EQ(draw({6, 4}, 10).at(10, 10).color(), color::kRed);
  EXPECT_EQ(draw({6, 4}, 10).at(9, 10).color(), color::kBlack);
}

TEST_F(Render, NinePatchKeepsItsCaps) {
  // Without insets the picture is divided into thirds: the corners keep one pixel and the middle
  // stretches.
  const auto patch = put(NinePatch::create(picture({"RGB", "YWY", "BGR"}), {5, 4}));
  expectScreen({"RGGGB", "YWWWY", "YWWWY", "BGGGR"});

  patch->setPicture(picture({"RRGBBBB", "YYWYYYY"}));
  // The middle is one pixel at column 2, row 1 from the top. That leaves caps of 2 and 4, and a
  // width of 9 gives the middle 3.
  patch->setCapInsets({{2, 1}, {1, 1}});
  patch->setContentSize({9, 3});
  expectScreen({"RRGGGBBBB", "YYWWWYYYY", "YYWWWYYYY"});
  // The caps need 6 but have 3, so they shrink by half to 1 and 2 and the middle vanishes.
  patch->setContentSize({3, 1});
  expectScreen({"....", "RBB."});
}

TEST_F(Render, BarGrowsFromItsMidpoint) {
  const auto bar = put(ProgressTimer::create(picture({"RGBY", "WWWW"}), ProgressType::Bar));
  expectScreen({"....", "...."});
  bar->setPercentage(50);
  // A rate of 1 lets a side grow with the percentage, and 0 keeps it full: at 50 the bar is 2 of 4
  // wide at full height.
  bar->setBarChangeRate({1, 0});
  expectScreen({".GB.", ".WW."});
  bar->setMidpoint(anchor::kLeft);
  expectScreen({"RG..", "WW.."});
  bar->setMidpoint(anchor::kTopRight);
  // Both sides now grow, so half the width and half the height are left in the corner.
  bar->setBarChangeRate({1, 1});
  expectScreen({"..BY", "...."});
}

TEST_F(Render, SweepRunsRoundFromTwelve) {
  const auto timer = put(ProgressTimer::create(picture({"RRGG", "RRGG", "BBYY", "BBYY"})));
  timer->runAction(progressFromTo(1, 0, 100));
  Director::getInstance().update(0.25F);
  expectScreen({"..GG", "..GG", "....", "...."});
  // At 60 the sweep has passed the right half and 36 degrees more, which takes in one pixel at the
  // bottom left.
  Director::getInstance().update(0.35F);
  expectScreen({"..GG", "..GG", "..YY", ".BYY"});
  timer->setReverseDirection(true);
  expectScreen({"RR..", "RR..", "BB..", "BBY."});
  // Values above 100 count as 100.
  timer->setPercentage(250);
  expectScreen({"RRGG", "RRGG", "BBYY", "BBYY"});
}

TEST_F(Render, RenderTextureIsPaintedOnceAndEverythingSurvivesALostContext) {
  put(block(color::kWhite, {4, 2}));
  const auto group = put(RenderTexture::create({2, 2}), {1, 0});
  // The picture is 3 wide and the canvas 2, so its last column is cut off. The transparent pixel
  // lets the white below show.
  const auto painted = group->getCanvas().addAt(Sprite::create(picture({"RGG", ".BB"})), anchor::kBottomLeft, {});
  put(Sprite::createWithTexture(Texture::createFromImage(imageOf({"Y"}))));
  expectScreen({"WRGW", "YWBW"});
  // The canvas keeps what was painted; hiding the sprite changes nothing until repaint is called.
  painted->setVisible(false);
  expectScreen({"WRGW", "YWBW"});
  // Shown again before the context goes, so a canvas painted afresh comes out the same.
  painted->setVisible(true);

  context.reset();
  expectScreen({"WRGW", "YWBW"});
  painted->setVisible(false);
  group->repaint();
  expectScreen({"WWWW", "YWWW"});
}

}  // namespace
}  // namespace cardhall::test
