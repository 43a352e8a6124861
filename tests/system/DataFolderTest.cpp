// Desktop clients, offscreen, that take turns at one data folder.
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>

#include <gmock/gmock.h>

#include "engine/assets/FileUtils.h"
#include "engine/storage/PrivateFile.h"
#include "tests/system/SystemFixture.h"

namespace cardhall::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr int kKilledBySigkill = 128 + SIGKILL;

// Every file of the folder, with what it holds.
std::map<std::string, std::string> filesOf(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename()] = readFile(entry.path()).value_or("");
  }
  return files;
}

class DataFolder : public SystemFixture {
 protected:
  std::unique_ptr<Process> startClient() {
    return std::make_unique<Process>(
        std::vector<std::string>{CARDHALL_CLIENT, "--deployment", deployment_, "--data-dir", data_.path()});
  }

  // Serves until the client has asked for the configuration, which it does once it has its folder. False when it has
  // ended first.
  [[nodiscard]] bool serveUntilStarted(Process& client) {
    const std::size_t before = configRequests();
    return serveUntil([&] { return configRequests() > before || client.hasEnded(); }) && !client.hasEnded();
  }

  std::size_t configRequests() const { return sandbox_.webRequests(sandbox::Sandbox::kConfig).size(); }

  std::string deployment_ = writeDeployment(sandbox_.deployment().dump());
};

TEST_F(DataFolder, IsHeldByOneClientAtATimeAndLetGoWhenItDies) {
  writePrivateFile(data_.path() + "/defaults.json", R"({"kUserName":"lananh","kAvatarID":5})");
  const auto first = startClient();
  ASSERT_TRUE(serveUntilStarted(*first)) << first->output();
  const auto kept = filesOf(data_.path());

  const std::size_t requestsBefore = configRequests();
  const auto second = startClient();
  ASSERT_TRUE(serveUntil([&] { return second->hasEnded(); }, std::chrono::seconds(30))) << second->output();
  EXPECT_EQ(second->wait(), EXIT_FAILURE);
  EXPECT_THAT(second->output(), ::testing::AllOf(::testing::MatchesRegex("cardhall: [^\n]*\n"), HasSubstr(data_.path()),
                                                 HasSubstr("--data-dir")));
  // It ended before it asked for anything, and the first plays on with its folder as it left it.
  EXPECT_EQ(configRequests(), requestsBefore);
  EXPECT_FALSE(first->hasEnded()) << first->output();
  EXPECT_EQ(filesOf(data_.path()), kept);

  // A client that dies leaves the folder free for the next.
  first->sendSignal(SIGKILL);
  EXPECT_EQ(first->wait(), kKilledBySigkill);
  const auto next = startClient();
  ASSERT_TRUE(serveUntilStarted(*next)) << next->output();
  EXPECT_THAT(next->output(), ::testing::Not(HasSubstr("cardhall:")));
}

}  // namespace
}  // namespace cardhall::test
