/*
 * Plays effects through SDL drivers chosen by environment variable, one that writes to a file and
 * one that does not exist. The variables are set before openDevice, because SDL reads them when it
 * opens the audio driver. Results are read from the recording, the log or the driver's list of
 * sounds.
 */
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "tests/support/Driver.h"
#include "tests/wire/WaitUntil.h"

namespace cardhall {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(AudioTest, AnEffectReachesTheDevice) {
  test::Driver driver;
  const std::string recording = driver.dataFolder() + "/heard.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  AudioEngine::getInstance().openDevice();
  AudioEngine::getInstance().playEffect("d3.mp3");

  // Silence is written as zero bytes, so the first other byte means sound. Until the file exists
  // it counts as empty.
  const auto isHeard = [&] { return readFile(recording).value_or("").find_first_not_of('\0') != std::string::npos; };
  test::waitUntil("the effect is heard", isHeard);
}

TEST(AudioTest, BrokenSoundsAreReportedOnceEach) {
  test::Driver driver;
  // The driver would otherwise fail the test for the errors logged here.
  driver.allowErrors();
  std::ofstream(driver.dataFolder() + "/noise.mp3") << "not a sound";
  FileUtils::getInstance().setAssetRoot(driver.dataFolder());
  AudioEngine::getInstance().openDevice();
  // The repeated noise.mp3 must add no second line to the log.
  for (const char* name : {"noise.mp3", "absent.mp3", "noise.mp3"}) AudioEngine::getInstance().playEffect(name);
  EXPECT_THAT(driver.logLines(), ElementsAre(HasSubstr("noise.mp3"), HasSubstr("absent.mp3")));
}

TEST(AudioTest, WithoutADeviceTheGameGoesOn) {
  test::Driver driver;
  // SDL has no driver of this name, so no device opens; the request to play is still recorded.
  setenv("SDL_AUDIODRIVER", "none", 1);
  AudioEngine::getInstance().openDevice();
  AudioEngine::getInstance().playEffect("d11.mp3");
  EXPECT_THAT(driver.takeSounds(), ElementsAre("d11.mp3"));
}

}  // namespace
}  // namespace cardhall
