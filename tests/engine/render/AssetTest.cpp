/*
 * Checks how asset names turn into files, images, sheet frames and textures, from the bytes read
 * up to the pixels drawn. The tests write small files into the fixture's own folder, load them
 * through the file and cache singletons, and compare the screen with rows of letters. Since a
 * letter stands for one pixel, a wrong cut, turn or offset shows as a misplaced letter. Errors go
 * to the captured log, and a test that expects some has to take them before the fixture is torn
 * down.
 */
#include "engine/render/Animation.h"
#include "engine/render/NinePatch.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/DrawingTest.h"

namespace cardhall::test {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Assets = DrawingTest;

// Mid-grey, 8 pixels wide and 4 high.
std::string tinyJpeg() {
  // The s suffix keeps the zero bytes inside these literals; read as plain C strings they would
  // end at the first one.
  const std::string oneCode = "\x01"s + std::string(16, '\0');
  return "\xFF\xD8\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01') +
         "\xFF\xC0\x00\x0B\x08\x00\x04\x00\x08\x01\x01\x11\x00"s + "\xFF\xC4\x00\x14\x00"s + oneCode +
         "\xFF\xC4\x00\x14\x10"s + oneCode + "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9"s;
}

std::string sheetOf(std::string_view frames, std::string_view metadata = "") {
  return fmt::format("<plist><dict><key>frames</key><dict>{}</dict><key>metadata</key><dict>{}</dict></dict></plist>",
                     frames, metadata);
}

// The rect is text of the form {{x,y},{width,height}}; further keys of the same frame go into
// more.
std::string frameOf(std::string_view name, std::string_view rect, std::string_view more = "") {
  return fmt::format("<key>{}</key><dict><key>frame</key><string>{}</string>{}</dict>", name, rect, more);
}

TEST_F(Assets, NamesAreTriedUnderTheSearchPathsThenTheRootAndNeverOutside) {
  auto& files = FileUtils::getInstance();
  // Each file holds its own name, so the bytes read tell which candidate was found.
  for (const char* name : {"secret", "root/vi/vi", "root/vi/both", "root/both", "root/plain"}) writeFile(name, name);
  files.setAssetRoot(pathOf("root"));
  // So far vi is only a folder under the root, and a folder does not count as a file.
  EXPECT_FALSE(files.exists("vi"));

  files.addSearchPath("vi");
  EXPECT_EQ(files.read("vi"), "root/vi/vi");
  EXPECT_EQ(files.read("both"), "root/vi/both");
  EXPECT_EQ(files.read("plain"), "root/plain");
  // The first three lead to a file that does exist, but outside the root. The fourth would become
  // the existing plain if it were cut at its zero byte.
  for (const std::string& name : {"../secret"s, "vi/../../secret"s, pathOf("secret"), "plain\0.png"s, ""s}) {
    EXPECT_EQ(files.read(name), std::nullopt) << name;
  }
}

TEST_F(Assets, ImagesAreToldByContentAndCappedBeforeDecoding) {
  const Rows rows{"RG-", "B.W"};
  const std::string png = *FileUtils::getInstance().read(writePicture("named.jpg", rows));
  EXPECT_EQ(Image::decode(png), imageOf(rows));
  EXPECT_EQ(Image::decode(tinyJpeg()), Image(8, 4, {128, 128, 128, 255}));

  // The PNG is 3 pixels wide and the JPEG 8, so both limits lie one below the width.
  EXPECT_FALSE(Image::measure(png, 2));
  EXPECT_FALSE(Image::decode(tinyJpeg(), 7));
  // A PNG keeps its width in bytes 16 to 19, so this one claims 4294967295 pixels.
  EXPECT_FALSE(Image::measure(std::string(png).replace(16, 4, "\xFF\xFF\xFF\xFF")));
  EXPECT_FALSE(Image::decode("GIF89a, which is not read"));
  // The closing chunk of a PNG takes 12 bytes, so leaving off at least 20 reaches into the chunk
  // before it. Without that, a length beyond this tiny file would leave it whole.
  for (const std::size_t length : {0, 3, 20, 30, 45, 75}) {
    EXPECT_FALSE(Texture::createFromBytes(png.substr(0, std::min(length, png.size() - 20)))) << length;
    EXPECT_FALSE(Texture::createFromBytes(tinyJpeg().substr(0, length))) << length;
  }
}

TEST_F(Assets, SheetsMayBeRotatedAndTrimmedAndHideFilesOfTheSameName) {
  writePicture("sheets/packed.png", {"RGYR", "..WG", "...B"});
  writePicture("plain", {"WWW"});
  // The texture is named relative to the sheet: packed.png is found as sheets/packed.png. The
  // frame with nan in its size is dropped without spoiling the others.
  writeFile("sheets/a.plist", sheetOf(frameOf("plain", "{{0,0},{2,1}}") +
                                          frameOf("turned", "{{3,0},{3,1}}", "<key>rotated</key><true/>") +
                                          frameOf("trimmed", "{{2,0},{1,2}}",
                                                  "<key>offset</key><string>{1,-0.5}</string>"
                                                  "<key>sourceSize</key><string>{3,3}</string>") +
                                          frameOf("senseless", "{{0,0},{nan,1}}"),
                                      "<key>textureFileName</key><string>packed.png</string>"));
  ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheets/a.plist"));
  EXPECT_FALSE(pictureExists("senseless"));
  EXPECT_EQ(pictureSize("trimmed"), Size(3, 3));

  const auto sprite = scene->addAt(Sprite::create("plain"), anchor::kBottomLeft, {});
  // Sizes come from the sheet alone; the texture is read when something is first drawn with it.
  EXPECT_FALSE(sprite->getTexture()->isLoaded());
  expectScreen({"RG."});
  // A rotated frame gives its size as it was before turning: 3 by 1 here, which takes up the last
  // column of the sheet, R, G and B from the top down.
  sprite->setPicture("turned");
  expectScreen({"RGB"});
  // The offset runs from the centre of the untrimmed 3 by 3 picture, with y upwards. The centre of
  // the 1 by 2 piece lands on (1.5 + 1, 1.5 - 0.5), which is the last column and the lower two
  // rows.
  sprite->setPicture("trimmed");
  expectScreen({"...", "..Y", "..W"});
  // The flip mirrors the untrimmed picture, so the piece moves to the first column.
  sprite->setFlipX(true);
  expectScreen({"...", "Y..", "W.."});

  SpriteFrameCache::getInstance().removeSpriteFramesFromFile("sheets/a.plist");
  EXPECT_EQ(pictureSize("plain"), Size(3, 1));
}

TEST_F(Assets, BadOnesAreLoggedOnceByNameAndDrawingGoesOn) {
  writeFile("broken.plist", "<plist><dict><key>frames");
  // This sheet names no texture, so its own name with .png is tried, and that is the name logged.
  writeFile("orphan.plist", sheetOf(frameOf("a", "{{0,0},{1,1}}")));
  // The header of a PNG ends after 33 bytes, so at 40 the size can be read but the pixels cannot.
  writeFile("cut.png", FileUtils::getInstance().read(writePicture("good.png", {"GG"}))->substr(0, 40));
  EXPECT_FALSE(pictureExists("unasked.png"));
  // The second round asks for the same broken things again and must add nothing to the log.
  for (int round = 0; round < 2; ++round) {
    for (const char* sheet : {"absent.plist", "broken.plist", "orphan.plist"}) {
      EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet));
    }
    EXPECT_EQ(scene->addChild(Sprite::create("absent.png"))->getContentSize(), Size());
    scene->addChild(NinePatch::create("absent.png", {2, 1}));
    scene->addChild(ProgressTimer::create("absent.png"))->setPercentage(50);
    scene->addAt(Sprite::create("good.png"), {1, 0.5});
    scene->addAt(Sprite::create("cut.png"), {1, 0.5});
    expectScreen({"GG"});
  }
  EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("absent.plist"), HasSubstr("broken.plist"), HasSubstr("orphan.png"),
                                     HasSubstr("absent.png"), HasSubstr("cut.png")));
}

TEST_F(Assets, PreloadedTexturesNeedNoFileAndUnusedOnesAreFreed) {
  auto& cache = TextureCache::getInstance();
  const int before = Texture::getLiveCount();
  for (int i = 0; i < 7; ++i) cache.addImage(writePicture(std::to_string(i), {i == 6 ? "R" : "G"}));
  scene->addAt(Sprite::create("6"), {0.5, 0.5});
  // Preloading comes before the first drawing here, so the context that draw would otherwise
  // create has to exist already.
  context = GlContext::createOffscreen({8, 8});
  cache.preload();
  std::filesystem::remove(pathOf("6"));

  // Six of the seven textures have no user left; the one held by the sprite stays, and is drawn
  // although its file is gone.
  cache.removeUnusedTextures();
  EXPECT_EQ(Texture::getLiveCount(), before + 1);
  expectScreen({"R"});
}

TEST_F(Assets, AnimationShowsEachFrameForItsDelayAndMayRestoreTheFirstPicture) {
  const auto animation = Animation::create({writePicture("a", {"R"}), writePicture("b", {"G"})}, 0.1F);
  for (const bool restores : {false, true}) {
    animation->restoresOriginalFrame = restores;
    const auto sprite = scene->addChild(Sprite::create(writePicture("rest", {"W"})));
    sprite->runAction(animate(animation));
    Rows shown;
    // Two steps of 0.05 make up one delay of 0.1, so b shows from the second step on. The fourth
    // step ends the animation, and only then may the first picture return.
    for (int step = 0; step < 4; ++step) {
      Director::getInstance().update(0.05F);
      shown.push_back(sprite->getPictureName());
    }
    EXPECT_THAT(shown, ElementsAre("a", "b", "b", restores ? "rest" : "b"));
  }
}

}  // namespace
}  // namespace cardhall::test
