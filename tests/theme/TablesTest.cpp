// The sources of the theme, read and packed without drawing anything.
#include <random>

#include <gmock/gmock.h>

#include "theme/tool/Sheet.h"
#include "theme/tool/Sound.h"
#include "theme/tool/TextTable.h"

namespace cardhall::theme {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PictureTable, ExpandsListsThroughSizesLayersAndAliases) {
  const auto pictures = parsePictures({{"a.txt", "early.png = ui/y08.png"}, {"b.txt", R"(
    @sheet pl1
    @folder ui
    {x,y}{09..08}.png  {1..4}x7  plate "$1, # $2"   # a comment
      + text "{a, b|c|d|e}" color=#102030
    short{08,09}.png = x$1.png)"}});

  // Two lists of two items in one name give four pictures, from x09 to y08, since 09..08 counts
  // down.
  ASSERT_EQ(pictures.size(), 4u);
  EXPECT_THAT(pictures[0].names, ElementsAre("ui/x09.png", "ui/short09.png"));
  // A | inside the braces takes over from the comma as separator, so the first item keeps its
  // comma and becomes "a, b".
  EXPECT_THAT(pictures[0].layers[1].words, ElementsAre("text", "\"a, b\"", "color=#102030"));
  // The alias early.png is read before the file that defines its picture, so aliases can be
  // resolved only once all files are read.
  EXPECT_THAT(pictures[3].names, ElementsAre("ui/y08.png", "early.png"));
  // $1 and $2 repeat what the name's lists gave this picture, here y and 08 with its leading zero.
  // A # within quotes starts no comment.
  EXPECT_THAT(pictures[3].layers[0].words, ElementsAre("plate", "\"y, # 08\""));
  EXPECT_EQ(std::tuple(pictures[3].sheet, pictures[3].width, pictures[3].height), std::tuple("pl1", 4, 7));
}

TEST(PictureTable, ReportsEachMistakeWithItsPlace) {
  // Each text is read after an a.txt that sets a sheet of its own. The second case shows that this
  // setting ends with its file, and the first that a name must be unique across sheets.
  const std::pair<const char*, const char*> kCases[]{
      {"@sheet dom\ntaken.png 1x1 plate", "b.txt:2: 'taken.png' is already defined at a.txt:2"},
      {"new.png 1x1 plate", "b.txt:1: a picture needs an @sheet"},
      {"+ plate", "b.txt:1: expected"},
      {"@sheet pl9", "b.txt:1: unknown sheet"},
      {"@sheet dom\nnew.png 0x5 plate", "b.txt:2: '0x5' is not a size"},
      {"@sheet dom\nn{1..3}.png 1x1 plate color={red,blue}", "b.txt:2: a list of 2 items for 3 pictures"},
      {"@sheet dom\nnew.png 1x1 plate \"open", "b.txt:2: a quote is not closed"},
      {"@sheet loose\n../new.png 1x1 plate", "b.txt:2: '../new.png' lies outside"},
      {"\nnew.png = missing.png", "b.txt:2: no picture is drawn as 'missing.png'"},
  };
  for (const auto& mistake : kCases) {
    const auto parse = [&] { parsePictures({{"a.txt", "@sheet pl0\ntaken.png 1x1 plate"}, {"b.txt", mistake.first}}); };
    EXPECT_THAT(parse, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }
}

TEST(Sheet, PacksTightlyWithoutOverlapOrRefuses) {
  // A fixed seed, and % instead of a distribution, give the same sizes with every standard
  // library.
  std::mt19937 random(1);
  std::vector<Picture> pictures(200);
  std::vector<const Picture*> all;
  for (Picture& picture : pictures) {
    picture.width = 1 + random() % 300;
    picture.height = 1 + random() % 150;
    all.push_back(&picture);
  }

  const Sheet sheet = packSheet(all);
  ASSERT_EQ(sheet.frames.size(), pictures.size());
  // Counts, row by row, how many frames cover each pixel, borders included.
  std::vector<char> uses(sheet.width * sheet.height);
  for (const auto& [picture, left, top] : sheet.frames) {
    ASSERT_GE(std::min(left, top), kFrameBorder);
    // A frame too far right would be counted in the next row unnoticed, so the width is checked
    // here. One too far down makes at() throw.
    ASSERT_LE(left + picture->width + kFrameBorder, sheet.width);
    for (int y = top - kFrameBorder; y < top + picture->height + kFrameBorder; ++y) {
      for (int x = left - kFrameBorder; x < left + picture->width + kFrameBorder; ++x) ++uses.at(y * sheet.width + x);
    }
  }
  EXPECT_EQ(std::ranges::max(uses), 1);
  // Less than a fifth of the sheet may stay empty.
  EXPECT_LT(std::ranges::count(uses, 0), std::ssize(uses) / 5);

  const Picture huge{.width = 3000, .height = 3000};
  EXPECT_THROW(packSheet({&huge, &huge}), std::runtime_error);
}

TEST(TextTable, MergesFilesAndNamesBothOwnersOfAKey) {
  const SourceFile first{"a.json", R"({"hello": "Xin chào"})"};
  EXPECT_EQ(mergeTexts({first, {"b.json", R"({"levels": [0, 5]})"}}),
            R"({"ConfigClient":{"hello":"Xin chào","levels":[0,5]}})");

  const std::pair<const char*, const char*> kCases[]{
      {R"({"hello": ""})", "b.json: 'hello' is already defined in a.json"},
      {"{\n\"comma\": \"\",\n}", "b.json:3: "},
      {"[]", "b.json: expected an object"},
  };
  for (const auto& mistake : kCases) {
    const auto merge = [&] { mergeTexts({first, {"b.json", mistake.first}}); };
    EXPECT_THAT(merge, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }
}

TEST(Sound, ANoteHasItsPitchAndLength) {
  const auto samples = synthesise(parseSounds({"s.txt", "a.mp3 sine pitch=F#5 at=0.5 length=1"})[0]);
  int rises = 0;
  // A sine crosses zero upwards once per period, so one second of F#5, about 740 Hz, gives about
  // 740 rises. Half a second of silence and one of sound make 1.5 * 44100 = 66150 samples.
  for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] <= 0 && samples[i] > 0;
  EXPECT_NEAR(rises, 740, 1);
  EXPECT_EQ(samples.size(), 66150u);
}

TEST(Sound, EveryEffectIsShortAudibleAndEndsWithoutAClick) {
  const auto sounds = parseSounds({"sounds.txt", readFile(THEME_SOURCES "/sounds.txt")});
  EXPECT_EQ(sounds.size(), 21u);
  for (const Sound& sound : sounds) {
    SCOPED_TRACE(sound.name);
    const auto samples = synthesise(sound);
    EXPECT_LT(samples.size(), 2 * 44100u);
    EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(0.2), testing::Lt(0.8)));
    // A sound cut off away from zero would end in an audible jump.
    EXPECT_NEAR(samples.back(), 0, 0.002);
  }
}

}  // namespace
}  // namespace cardhall::theme
