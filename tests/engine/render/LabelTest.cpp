/*
 * Checks the layout and drawing of text with a real font. Expected sizes are measured from the
 * font itself, and pictures are compared either as a whole or by the box around their ink, so few
 * numbers depend on the shape of a letter. Most drawings go through drawAlone, which clears the
 * scene first so that the ink belongs to one label. The later tests strain the glyph textures, the
 * input and the choice of font, and rely on the fixture failing on unexpected log lines.
 */
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "tests/engine/render/DrawingTest.h"

namespace cardhall::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kFont = "Roboto-Regular.ttf";
constexpr Size kStage{300, 120};

class Text : public DrawingTest {
 protected:
  // The font lies outside the test's asset folder, so its own folder becomes a search path.
  Text() { FileUtils::getInstance().addSearchPath("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"); }

  Image drawAlone(const Ref<Label>& label, float pixelsPerUnit = 1) {
    scene->removeAllChildren();
    scene->addAt(label, kStage.center());
    return draw(kStage, pixelsPerUnit);
  }
};

// Around the pixels that are not black, with y upwards.
Rect inkOf(const Image& image) {
  // The corners start at opposite extremes and close in on the ink. An image with no ink leaves
  // them crossed and gives a negative size, which the comparisons notice.
  Vec2 low{image.getWidth(), image.getHeight()};
  Vec2 high;
  for (int y = 0; y < image.getHeight(); ++y) {
    for (int x = 0; x < image.getWidth(); ++x) {
      // Image rows run from the top down: in a height of 120, row 119 is y = 0.
      if (image.at(x, image.getHeight() - 1 - y).color() == color::kBlack) continue;
      low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
      // A pixel covers x to x + 1, so ink in column 5 alone has left 5, right 6 and width 1.
      high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
    }
  }
  return {low, {high.x - low.x, high.y - low.y}};
}

TEST_F(Text, WrapsAtSpacesThenWithinWordsWithoutAContext) {
  // The width is that of six zeros and a space. Text broken inside a word gets six zeros to a
  // line, since a space is narrower than a zero.
  const float width = measureTextWidth("0000 00", kFont, 20);
  const float lineHeight = measureLineHeight(kFont, 20);
  // Trailing spaces do not force a new line, an empty line between two breaks counts, and a
  // carriage return with a line feed is one break.
  const std::pair<const char*, int> cases[] = {{"", 0},         {"0000 00", 1},        {"0000 00    ", 1},
                                               {"0000 000", 2}, {"0000 0000 0000", 3}, {"0000000000000", 3},
                                               {"0\n\n0", 3},   {"0\r\n0", 2}};
  for (const auto& [text, lines] : cases) {
    // A height of 0 lets the label grow with its lines, while the width stays as given even for
    // empty text.
    EXPECT_EQ(Label::create(text, kFont, 20, {width, 0})->getContentSize(), Size(width, lines * lineHeight)) << text;
  }
  EXPECT_EQ(Label::create("0000 00", kFont, 20)->getContentSize(), Size(std::ceil(width), lineHeight));
  // A width too small for any letter still takes one letter a line, so wrapping comes to an end.
  EXPECT_EQ(Label::create("0000", kFont, 20, {1, 0})->getLineCount(), 4);
  // Only whole lines are kept, two of them in a height of 2.5, but the first stays even when it
  // does not fit.
  EXPECT_EQ(Label::create("0\n0\n0", kFont, 20, {width, 2.5F * lineHeight})->getLineCount(), 2);
  EXPECT_EQ(Label::create("0\n0", kFont, 20, {width, 1})->getLineCount(), 1);
  EXPECT_GT(measureTextWidth("0 ", kFont, 20), measureTextWidth("0", kFont, 20));
}

TEST_F(Text, AlignsWithinItsDimensions) {
  // The label is as large as the stage and centred on it, so its edges are those of the screen.
  // The margins below allow for the space a font leaves around a letter.
  const auto label = Label::create("H", kFont, 20, kStage, HAlign::Left, VAlign::Top);
  const Rect topLeft = inkOf(drawAlone(label));
  EXPECT_LT(topLeft.left(), 4);
  EXPECT_GT(topLeft.top(), kStage.height - 8);

  // Changed after a first drawing, so a layout kept from before would show.
  label->setHorizontalAlignment(HAlign::Right);
  label->setVerticalAlignment(VAlign::Bottom);
  const Rect bottomRight = inkOf(drawAlone(label));
  EXPECT_GT(bottomRight.right(), kStage.width - 4);
  EXPECT_LT(bottomRight.bottom(), 8);

  label->setHorizontalAlignment(HAlign::Center);
  label->setVerticalAlignment(VAlign::Center);
  EXPECT_LT((inkOf(drawAlone(label)).center() - kStage.center()).length(), 2);
}

TEST_F(Text, DecomposedVietnameseLooksLikeComposedAndKeepsItsMarks) {
  const Image composed = drawAlone(Label::create("Nguyễn Được Ẩn", kFont, 30));
  // Base letters are followed by separate marks: e with a circumflex and a tilde, for instance,
  // has to match the single letter ễ.
  const char* decomposed = "Nguye\u0302\u0303n Đu\u031Bo\u031B\u0323c A\u0302\u0309n";
  EXPECT_TRUE(drawAlone(Label::create(decomposed, kFont, 30)) == composed);

  const auto top = [this](const char* text) { return inkOf(drawAlone(Label::create(text, kFont, 40))).top(); };
  EXPECT_GT(top("Â"), top("A"));
  EXPECT_GT(top("Ẫ"), top("Â"));
  // No single character exists for x with these two marks. At this width each letter would get a
  // line of its own, so one line means that the marks stay with their letter.
  EXPECT_EQ(Label::create("x\u0323\u0301", kFont, 20, {1, 0})->getLineCount(), 1);
}

TEST_F(Text, IsRasterisedAtTheScreensOwnSize) {
  // Size 20 at two pixels per unit has to equal size 40 at one pixel per unit, which stretched
  // glyphs would not.
  const Image magnified = drawAlone(Label::create("Tiến lên", kFont, 20, {100, 30}), 2);
  scene->removeAllChildren();
  scene->addAt(Label::create("Tiến lên", kFont, 40, {200, 60}), (kStage * 2).center());
  EXPECT_TRUE(draw(kStage * 2) == magnified);
  // Two blank images would be equal too; this rules them out.
  EXPECT_GT(inkOf(magnified).size.width, 120);
}

TEST_F(Text, TakesItsColourAndShadowAndTurns) {
  const auto label = Label::create("IIII", kFont, 60);
  label->setColor(color::kRed);
  const Rect plain = inkOf(drawAlone(label));
  label->setRotation(90);
  EXPECT_NEAR(inkOf(drawAlone(label)).size.height, plain.size.width, 3);

  label->setRotation(0);
  label->enableShadow({3, -2}, color::kGreen);
  const Image shaded = drawAlone(label);
  // With y upwards, the shadow falls 3 to the right and 2 down, and the ink grows by just that
  // much.
  EXPECT_EQ(inkOf(shaded).size, plain.size + Size(3, 2));
  const auto has = [&shaded](Pixel pixel) { return std::count(shaded.pixels().begin(), shaded.pixels().end(), pixel); };
  // Text lies over its shadow, so more of the pure red is left than of the pure green.
  EXPECT_GT(has({255, 0, 0, 255}), has({0, 255, 0, 255}));
  EXPECT_GT(has({0, 255, 0, 255}), 0);
}

TEST_F(Text, SharesAFewTexturesThroughEvictionAndALostContext) {
  const int texturesBefore = Texture::getLiveCount();
  for (int i = 0; i < 4; ++i) scene->addAt(Label::create("Xóc đĩa", kFont, 14.F + i), {50, 15 + 25 * i});
  const Image first = draw(kStage);
  // Four sizes of the same text drawn in one call have to share a texture.
  EXPECT_EQ(Renderer::getInstance().getDrawCalls(), 1);

  // Far more than the atlas holds, within one frame, and all to the right of what is compared.
  const auto flood = scene->addAt(Node::create(), {200, 0});
  // 70 sizes of 19 letters make 1330 different glyphs.
  for (int size = 120; size < 190; ++size) {
    for (const char letter : std::string_view("ABCDEGHKMNOQRSUVWXZ")) {
      flood->addChild(Label::create({&letter, 1}, kFont, static_cast<float>(size)));
    }
  }
  const Image flooded = draw(kStage);
  // Room has to be won by dropping old glyphs, not by adding textures without end.
  EXPECT_LE(Texture::getLiveCount(), texturesBefore + 4);
  int changed = 0;
  // The first labels are drawn in the same frame as the flood, so evicting their glyphs too early
  // would spoil these columns.
  for (int y = 0; y < first.getHeight(); ++y) {
    for (int x = 0; x < 100; ++x) changed += flooded.at(x, y) != first.at(x, y);
  }
  EXPECT_EQ(changed, 0);

  flood->removeFromParent();
  EXPECT_TRUE(draw(kStage) == first);
  // The next draw makes a new context, in which the glyphs have to be uploaded again.
  context.reset();
  EXPECT_TRUE(draw(kStage) == first);
}

TEST_F(Text, HostileTextsAndSizesAreHarmless) {
  std::string marks = "a";
  while (marks.size() < 5000) marks += "\u0301";
  // The length of 10 is given because the malformed bytes contain a zero. Nothing is asserted
  // about the pictures: it is enough that drawing returns and logs nothing.
  for (const std::string& text : {std::string("\xFF\xC3(\xED\xA0\x80\0\t\xF0\x9F", 10), std::string(1000000, 'W'),
                                  std::string(100000, '\n'), marks}) {
    for (const Size dimensions : {Size(), Size(100, 0)}) drawAlone(Label::create(text, kFont, 20, dimensions));
  }
  for (const float size : {0.F, -1.F, NAN, 1e9F}) EXPECT_EQ(Label::create("a", kFont, size)->getContentSize(), Size());
  for (const float scale : {0.F, 1e-6F, 1e20F, NAN, INFINITY}) {
    const auto label = Label::create("a", kFont, 20);
    label->setScale(scale);
    drawAlone(label);
  }
}

TEST_F(Text, ABadFontIsLoggedOnceAndAnotherStandsIn) {
  writeFile("broken.ttf", "not a font");
  // No usable font has been loaded yet in this test, so there is none to stand in and the label
  // has no lines.
  EXPECT_EQ(Label::create("Bài", "broken.ttf", 20)->getLineCount(), 0);
  const Image proper = drawAlone(Label::create("Bài", kFont, 20));
  // Now the good font is loaded and takes over. Both bad names are asked for twice in this test
  // but logged once.
  for (const char* font : {"broken.ttf", "absent.ttf", "absent.ttf"}) {
    EXPECT_TRUE(drawAlone(Label::create("Bài", font, 20)) == proper);
  }
  EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("broken.ttf"), HasSubstr("absent.ttf")));
}

}  // namespace
}  // namespace cardhall::test
