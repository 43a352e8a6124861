// A small stage with an asset folder of its own, for tests that look at pixels.
#pragma once

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tests/support/Environment.h"

namespace cardhall {

inline void PrintTo(Size size, std::ostream* out) { *out << size.width << 'x' << size.height; }
inline void PrintTo(Color c, std::ostream* out) { *out << fmt::format("rgb({}, {}, {})", c.r, c.g, c.b); }

namespace test {

using Rows = std::vector<std::string>;

// Pictures are written as rows of letters, from the top down. A dot is transparent in a picture and black on screen.
inline constexpr std::pair<char, Pixel> kPalette[] = {
    {'.', {0, 0, 0, 0}},       {'R', {255, 0, 0, 255}},     {'G', {0, 255, 0, 255}},   {'B', {0, 0, 255, 255}},
    {'Y', {255, 255, 0, 255}}, {'W', {255, 255, 255, 255}}, {'-', {255, 255, 255, 20}}};

inline Image imageOf(const Rows& rows) {
  Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < image.getHeight(); ++y) {
    for (int x = 0; x < image.getWidth(); ++x) {
      for (const auto& [letter, pixel] : kPalette) {
        if (letter == rows[y][x]) image.at(x, y) = pixel;
      }
    }
  }
  return image;
}

class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() {
    useHeadlessDrivers();
    FileUtils::getInstance().setAssetRoot(assets.path());
    log::setSink([this](log::Level, std::string_view line) { logged_.emplace_back(line); });
    Director::getInstance().pushScene(scene);
    Director::getInstance().update(0);
  }

  ~DrawingTest() override {
    log::setSink(nullptr);
    EXPECT_THAT(logged_, ::testing::IsEmpty());
  }

  std::string pathOf(const std::string& name) const {
    const auto path = std::filesystem::path(assets.path()) / name;
    std::filesystem::create_directories(path.parent_path());
    return path;
  }
  void writeFile(const std::string& name, std::string_view bytes) const { std::ofstream(pathOf(name)) << bytes; }
  // Answers the name.
  std::string writePicture(const std::string& name, const Rows& rows) const {
    EXPECT_TRUE(imageOf(rows).savePng(pathOf(name)));
    return name;
  }

  // Whatever is logged and not taken fails the test.
  Rows takeLog() { return std::exchange(logged_, {}); }

  Image draw(Size design, float pixelsPerUnit = 1) {
    if (!context) context = GlContext::createOffscreen({800, 600});
    Director::getInstance().setDesignResolution(design);
    Director::getInstance().setFrameSize(design * pixelsPerUnit);
    Renderer::getInstance().drawFrame({3, 5});
    return Renderer::getInstance().readPixels();
  }

  // A colour that is not exactly one of the palette's is a question mark.
  Rows drawRows(Size design) {
    const Image image = draw(design);
    Rows rows(image.getHeight(), std::string(image.getWidth(), '?'));
    for (int y = 0; y < image.getHeight(); ++y) {
      for (int x = 0; x < image.getWidth(); ++x) {
        for (const auto& [letter, pixel] : kPalette) {
          if (rows[y][x] == '?' && pixel.color() == image.at(x, y).color()) rows[y][x] = letter;
        }
      }
    }
    return rows;
  }

  void expectScreen(const Rows& expected) { EXPECT_EQ(drawRows({expected.front().size(), expected.size()}), expected); }

  TemporaryFolder assets;
  Ref<Scene> scene = Scene::create();
  std::unique_ptr<GlContext> context;

 private:
  Rows logged_;
};

}  // namespace test
}  // namespace cardhall
