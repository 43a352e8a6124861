// The real tool, run on small source folders.
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <png.h>
#include <pugixml.hpp>
#include <unistd.h>

#include "theme/tool/TextTable.h"

namespace cardhall::theme {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Decodes a PNG into one 32-bit number per pixel, row by row from the top. On a little-endian
// machine the BGRA bytes read as 0xAARRGGBB, the form in which the tests write their colours.
struct Png {
  explicit Png(const std::string& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_file(&png, file.c_str())) << file;
    // Has to be read before the format is overwritten below, since the requested format has alpha
    // whatever the file holds.
    hasAlpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    width = png.width;
    png.format = PNG_FORMAT_BGRA;
    pixels.resize(png.width * png.height);
    png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr);
  }

  std::uint32_t at(int x, int y) const { return pixels.at(y * width + x); }

  bool hasAlpha;
  int width;
  std::vector<std::uint32_t> pixels;
};

// Gives each test a source folder that already has a text and a sound, so that a test supplies
// just its picture table. Results go to out/ within the same folder and last from one build to the
// next, until the destructor removes everything.
class ThemeTool : public testing::Test {
 protected:
  ThemeTool() {
    writeFile(root_ + "/texts/a.json", R"({"key": "Tứ quý"})");
    writeFile(root_ + "/sounds.txt", "d1.mp3 sine length=0.05");
  }
  ~ThemeTool() override { fs::remove_all(root_); }

  // Answers what the tool complained of, which is nothing when it succeeds.
  std::string run(const std::string& arguments) {
    const int status = std::system(fmt::format("'{}' {} 2>'{}/errors'", THEME_TOOL, arguments, root_).c_str());
    std::string errors = readFile(root_ + "/errors");
    // Checked both ways: a failure must explain itself, and a success must print nothing on
    // standard error.
    EXPECT_EQ(status == 0, errors.empty()) << errors;
    return errors;
  }

  // Replaces the whole table but leaves earlier results in place, so a second call within a test
  // is an incremental build.
  std::string build(const std::string& table) {
    writeFile(root_ + "/pictures/a.txt", table);
    return run(fmt::format("--sources '{}' -o '{}'", root_, output("")));
  }

  std::string output(const std::string& name) const { return root_ + "/out/" + name; }

  std::string frameOf(const std::string& sheet, const std::string& name) const {
    pugi::xml_document list;
    list.load_file(output(sheet + ".plist").c_str());
    // Finds the key with the picture's name, then the first "frame" key after it, then the string
    // after that. An unknown name or an unreadable list gives an empty string.
    const auto query = fmt::format("/plist/dict/dict/key[.='{}']/following::key[.='frame']/following::string", name);
    return list.select_node(query.c_str()).node().text().get();
  }

  // The process id keeps test processes that run at once out of each other's folders.
  const std::string root_ = fs::temp_directory_path() / fmt::format("cardhall-theme-{}", getpid());
};

TEST_F(ThemeTool, WritesWhatTheClientReads) {
  ASSERT_EQ(build(R"(
    @sheet pl0
    ui/flag.png 8x4 plate color=#ff0000/0.5 radius=0 box=0,0,4,4
      + plate color=#0000ff radius=0 box=4,0,4,4
    ui/same.png = ui/flag.png
    @sheet bg1
    ground{1,2}.png {9x9,4x5} plate color=white radius=0
    @sheet loose
    ui/alone.png 3x3 plate color=#00ff00 radius=0)"),
            "");

  // The origin is 1,1 because a border of one pixel surrounds the picture. The alias shares the
  // frame, so it takes no room of its own.
  EXPECT_EQ(frameOf("pl0", "ui/flag.png"), "{{1,1},{8,4}}");
  EXPECT_EQ(frameOf("pl0", "ui/same.png"), "{{1,1},{8,4}}");
  const Png sheet(output("pl0.png"));
  EXPECT_EQ(sheet.at(1, 1), 0x80ff0000) << "alpha is straight, not premultiplied";
  EXPECT_EQ(sheet.at(0, 0), 0x80ff0000) << "edges are extruded";
  // The picture covers x 1 to 8 and y 1 to 4, so 9,5 is the border's corner, filled from the blue
  // half.
  EXPECT_EQ(sheet.at(9, 5), 0xff0000ff);
  EXPECT_FALSE(Png(output("bg1.png")).hasAlpha);
  EXPECT_EQ(Png(output("ui/alone.png")).at(2, 2), 0xff00ff00);

  // Applying scramble with the first byte of text.key must turn the written file back into plain
  // JSON.
  EXPECT_EQ(scramble(readFile(output("vi/vi")), readFile(output("vi/text.key")).at(0)),
            R"({"ConfigClient":{"key":"Tứ quý"}})");
  EXPECT_NE(readFile(output("vi/vi")).front(), '{');
  // The table puts nothing on the sheet dom, yet its two files must exist.
  for (const char* name :
       {"dom.plist", "dom.png", "ctzip/fz.TTF", "ctzip/f3.ttf", "ctzip/d10.ttf", "soundmp3/d1.mp3"}) {
    EXPECT_GT(fs::file_size(output(name)), 0u) << name;
  }
}

TEST_F(ThemeTool, RendersOnlyWhatChangedAndRemovesWhatIsGone) {
  const std::string kept = "@sheet pl0\nkept.png 4x4 plate\n@sheet loose\n";
  ASSERT_EQ(build(kept + "edited.png 2x2 plate color=black radius=0\ngone.png 2x2 plate"), "");
  // A marker that would be lost if the unchanged sheet were drawn again.
  writeFile(output("pl0.png"), "untouched");
  fs::remove(output("vi/vi"));

  // The added first line moves all the others down by one, which must not count as a change to
  // kept.png.
  ASSERT_EQ(build("# Lines move.\n" + kept + "edited.png 2x2 plate color=white radius=0"), "");
  EXPECT_EQ(readFile(output("pl0.png")), "untouched");
  EXPECT_EQ(Png(output("edited.png")).at(0, 0), 0xffffffff);
  EXPECT_FALSE(fs::exists(output("gone.png")));
  EXPECT_TRUE(fs::exists(output("vi/vi")));
}

TEST_F(ThemeTool, UndoingAFailedEditRestoresThePictures) {
  const std::string original = "@sheet loose\na.png 2x2 plate color=white radius=0\n";
  ASSERT_EQ(build(original), "");
  // The edit of a.png is valid and the mistake comes after it. Whether or not the black picture
  // was written, the next build must not take the white one for up to date by mistake.
  ASSERT_NE(build("@sheet loose\na.png 2x2 plate color=black radius=0\nb.png 2x2 nonsense"), "");
  ASSERT_EQ(build(original), "");
  EXPECT_EQ(Png(output("a.png")).at(0, 0), 0xffffffff);
}

TEST_F(ThemeTool, StopsAtAMistakeInADrawing) {
  // In the last case M takes 0 0 as its point, and the 5 then starts a second pair that has no y.
  const std::pair<const char*, const char*> kCases[]{
      {"buton", "no style is called 'buton'"},
      {"button colour=red", "'colour' has no effect here"},
      {"button color=rde", "unknown colour 'rde'"},
      {"button icon=nothing", "unknown icon 'nothing'"},
      {"text \"\U0010fffd\"", "no font has the characters"},
      {"path \"M0 0 5\"", "a path ends where a number is needed"},
  };
  for (const auto& [style, message] : kCases) {
    EXPECT_THAT(build(fmt::format("@sheet dom\na.png 90x40 {}", style)),
                HasSubstr(fmt::format("a.txt:2: {}", message)));
  }
}

TEST_F(ThemeTool, CaptionsStayInsideTheirPictures) {
  // Eight names share eight sizes, so each style is tried at more than one size. The capitals
  // stack marks above or below, and "gậy" adds descenders, which makes the line as tall as
  // Vietnamese gets here.
  ASSERT_EQ(
      build("@sheet loose\n{text,title,ribbon,banner}{0,1}.png {90x40,300x60,90x40,300x60,90x40,300x60,90x40,300x60} "
            "$1 \"{Ẵ,Ệ,Ẫ,Ự,Ổ,Ộ,Ễ,Ậ} THẮNG TRẮNG gậy\""),
      "");
  for (const auto& entry : fs::directory_iterator(output(""))) {
    const std::string name = entry.path().filename();
    if (!name.starts_with('t') && !name.starts_with("ribbon") && !name.starts_with("banner")) continue;
    const Png png(entry.path());
    std::uint32_t inside = 0;
    std::uint32_t onEdge = 0;
    for (int i = 0; i < std::ssize(png.pixels); ++i) {
      // The edge is the first and last row and the outer columns. With a width of 90, i = 89 gives
      // 0 and i = 90 gives 1, the last pixel of one row and the first of the next.
      const bool isEdge = i < png.width || i >= std::ssize(png.pixels) - png.width || (i + 1) % png.width < 2;
      std::uint32_t& densest = isEdge ? onEdge : inside;
      densest = std::max(densest, png.pixels[i] >> 24);
    }
    // Some pixel inside must be nearly opaque, or an empty picture would pass. On the edge, faint
    // traces below half opacity are allowed.
    EXPECT_GT(inside, 200u) << name;
    EXPECT_LT(onEdge, 128u) << name;
  }
}

TEST_F(ThemeTool, DrawsEveryStyleOfTheSampler) {
  EXPECT_EQ(run("--sources '" THEME_SOURCES "/sampler' --contact . --on wine -o '" SCREENS_DIR "/theme-styles.png'"),
            "");
}

}  // namespace
}  // namespace cardhall::theme
