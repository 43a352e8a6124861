/*
 * Checks how pictures are fetched, shared, cached and cut, and which sounds are played at what
 * volume. Each picture has a telling width, so a seat's list of widths shows which pictures
 * reached it and in what order. Downloads finish in settleHttp, whereas a picture already cached
 * is delivered inside the request itself.
 */
#include <gmock/gmock.h>

#include "core/media/ImageCropUtil.h"
#include "core/media/ImageSync.h"
#include "core/media/ImageUrlLoaderUtil.h"
#include "core/media/SoundManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "tests/standins/ScriptedHttpServer.h"
#include "tests/support/Driver.h"
#include "tests/support/Environment.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;

std::string png(int width, int height) {
  // The folder lives until the function returns, after the file has been read back into memory.
  const TemporaryFolder folder;
  const std::string file = folder.path() + "/picture.png";
  Image(width, height, {255, 0, 0, 255}).savePng(file);
  return *readFile(file);
}

// Tells the pictures it was given apart by their widths.
struct Seat : Object {
  void ask(const std::string& url, const std::string& key = "avatar") {
    ImageSync::getIns().createAsyncWithUrl(url, this, &Seat::show, key);
  }
  void show(const AsyncData& data) { widths.push_back(data.texture->getWidth()); }

  std::vector<float> widths;
};

class RemoteImages : public testing::Test {
 protected:
  RemoteImages() {
    server.reply("/one.jpg", png(1, 1));
    server.reply("/two.jpg", png(2, 1));
  }

  // Must stay declared before the two addresses, whose initializers call it.
  ScriptedHttpServer server;
  std::string one = server.url("/one.jpg");
  std::string two = server.url("/two.jpg");
};

TEST_F(RemoteImages, EachRequestIsAnsweredOnceFromOneDownload) {
  Seat first;
  Seat second;
  Seat late;
  Seat later;
  first.ask(one);
  second.ask(one);
  settleHttp();
  late.ask(one);
  // Checked before settling: the cached picture has to arrive during the call.
  EXPECT_THAT(late.widths, ElementsAre(1));
  later.ask(one);
  settleHttp();

  for (const Seat* seat : {&first, &second, &late, &later}) EXPECT_THAT(seat->widths, ElementsAre(1));
  EXPECT_EQ(server.takeRequests().size(), 1U);
}

TEST_F(RemoteImages, OnlyTheLatestRequestOfALivingTargetCounts) {
  Seat reseated;
  Seat emptied;
  Seat twoKeys;
  auto gone = make<Seat>();
  // Puts the second picture in the cache, so that the later request for it is answered at once,
  // ahead of the download of the first. That is why twoKeys ends with 2, 2, 1.
  twoKeys.ask(two, "other");
  settleHttp();

  for (Seat* seat : {&reseated, &emptied, &twoKeys, gone.get()}) seat->ask(one);
  // Same target and same key, so this replaces the request for the first picture; twoKeys uses
  // another key and keeps both.
  reseated.ask(two);
  twoKeys.ask(two, "other");
  ImageSync::getIns().unregisterDelegate(&emptied);
  gone.reset();
  settleHttp();

  EXPECT_THAT(reseated.widths, ElementsAre(2));
  EXPECT_THAT(emptied.widths, ElementsAre());
  EXPECT_THAT(twoKeys.widths, ElementsAre(2, 2, 1));
}

TEST_F(RemoteImages, WhatIsNoUsablePictureIsNeitherDeliveredNorCached) {
  Seat seat;
  // Not a picture, a PNG cut after 50 bytes, one that is too wide, then a good one. The address
  // stays the same, so the last can only arrive if no failure was cached.
  for (const std::string& body : {std::string("<html>"), png(64, 64).substr(0, 50), png(3000, 1), png(5, 5)}) {
    server.reply("/one.jpg", body);
    seat.ask(one);
    settleHttp();
  }
  EXPECT_THAT(seat.widths, ElementsAre(5));
}

TEST_F(RemoteImages, AreCutSquareOrRound) {
  Driver driver;
  server.reply("/wide", png(120, 90));
  const auto texture = ImageUrlLoaderUtil::createWithUrl(server.url("/wide"))->getTexture();
  // The square takes the full height of 90 and is centred: (120 - 90) / 2 = 15.
  EXPECT_EQ(ImageCropUtil::getSquareSprite(texture)->getFrame()->rect, (Rect{{15, 0}, {90, 90}}));

  const auto round = driver.show(ImageCropUtil::getCycleSprite(Texture::createFromBytes(png(10, 10))));
  const int side = static_cast<int>(round->getContentSize().width);
  const Image screen = driver.drawScreen();
  const auto isShown = [&](int x, int y) { return screen.at(x, screen.getHeight() - 1 - y).color() == color::kRed; };
  EXPECT_TRUE(isShown(side / 2, side / 2));
  // A third of the side away from the centre is still inside the circle, while the corner tested
  // next is outside it.
  EXPECT_TRUE(isShown(side / 6, side / 2));
  EXPECT_FALSE(isShown(2, 2));
}

TEST(SoundManager, OnlyDrawingACardIsQuieter) {
  Driver driver;
  std::vector<float> volumes;
  AudioEngine::getInstance().effectPlayed.connect([&](std::string_view, float volume) { volumes.push_back(volume); });
  // Loading must play nothing, since only the three sounds below are expected.
  SoundManager::cacheAllSound();
  SoundManager::playGetCard();
  SoundManager::playButtonClick();
  SoundManager::playLost();

  EXPECT_THAT(driver.takeSounds(), ElementsAre("d16.mp3", "d11.mp3", "d23.mp3"));
  EXPECT_THAT(volumes, ElementsAre(0.8F, 1, 1));
}

}  // namespace
}  // namespace cardhall::test
