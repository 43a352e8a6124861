// The client's saving killed with SIGKILL at seeded random moments, and a fresh start after each kill.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/storage/Json.h"
#include "engine/storage/PrivateFile.h"
#include "tests/support/Process.h"
#include "tests/system/saver/SaverSteps.h"

namespace cardhall::test {
namespace {

namespace fs = std::filesystem;
using saver::nameOf;
using saver::slotOf;
using saver::tokenOf;

constexpr unsigned kSeed = 20261229;
constexpr int kKilledBySigkill = 128 + SIGKILL;

// What a fresh start reads from the folder.
Json show(const std::string& folder) {
  Process reader({CARDHALL_SAVER, "show", folder});
  EXPECT_EQ(reader.wait(), 0) << reader.output();
  return Json::parse(reader.output());
}

// Starts the saver from step `first` and kills it `delay` after it has begun to save, or after its start. The answer is
// the last step it told as finished, or `first` - 1, and whether it was saving by then.
std::pair<int, bool> saveUntilKilled(const std::string& folder, int first, std::chrono::microseconds delay,
                                     bool isFromStart = false) {
  Process saver({CARDHALL_SAVER, "save", folder, std::to_string(first)});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!isFromStart && !saver.output().starts_with("ready") && !saver.hasEnded() &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  std::this_thread::sleep_for(delay);
  saver.sendSignal(SIGKILL);
  EXPECT_EQ(saver.wait(), kKilledBySigkill) << saver.output();

  int told = first - 1;
  bool isSaving = false;
  std::istringstream lines(saver.output());
  // A line cut by the kill has no end and is not counted.
  for (std::string line; std::getline(lines, line) && !lines.eof();) {
    if (line == "ready") {
      isSaving = true;
    } else {
      told = std::stoi(line);
    }
  }
  return {told, isSaving};
}

// The files whose names begin with `start`.
std::vector<fs::path> filesOf(const std::string& folder, std::string_view start) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(start)) found.push_back(entry.path());
  }
  return found;
}

// The longest wait before a kill: some four steps of the saver's, on this disk as it is now, so that the kills fall
// across several steps whether a durable save takes a tenth of a millisecond or tens of them.
std::chrono::microseconds longestDelay() {
  using std::chrono::milliseconds;
  constexpr milliseconds kWatched(200);
  const TemporaryFolder scratch;
  const int told = saveUntilKilled(scratch.path(), 0, kWatched).first;
  const auto step = std::chrono::duration_cast<std::chrono::microseconds>(kWatched) / std::max(told + 1, 1);
  return std::clamp<std::chrono::microseconds>(4 * step, milliseconds(10), milliseconds(200));
}

TEST(Saving, AKillAtAnyMomentLosesNeitherTheLoginNorAnyValueStoredBefore) {
  constexpr int kKills = 300;
  TemporaryFolder data;
  std::mt19937 random(kSeed);
  // A few steps into its saving; one kill in ten counts from its start, and may fall before it.
  const std::chrono::microseconds longest = longestDelay();
  std::uniform_int_distribution<std::int64_t> delayInMicroseconds(0, longest.count());
  std::bernoulli_distribution isFromStart(0.1);

  // The last step that is wholly on disk, and the step last kept in each slot.
  int landed = -1;
  std::vector<int> slots(saver::kSlots, -1);
  int killsWhileSaving = 0;
  std::string token;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(fmt::format("seed {}, kill {}", kSeed, kill));
    const auto [told, isSaving] = saveUntilKilled(
        data.path(), landed + 1, std::chrono::microseconds(delayInMicroseconds(random)), isFromStart(random));
    killsWhileSaving += isSaving ? 1 : 0;
    for (int step = landed + 1; step <= told; ++step) slots[step % saver::kSlots] = step;

    // The step in flight may have landed in part, in the order that the saver stores: token, name, slot.
    const Json stored = show(data.path());
    const int next = told + 1;
    const bool hasNextToken = stored["token"].asString() == tokenOf(next);
    const bool hasNextName = stored["name"].asString() == nameOf(next);
    const bool hasNextSlot = stored["slots"][slotOf(next)].asInt() == next;
    EXPECT_TRUE(hasNextToken || !hasNextName);
    EXPECT_TRUE(hasNextName || !hasNextSlot);
    if (!hasNextToken) {
      EXPECT_EQ(stored["token"].asString(), told < 0 ? "" : tokenOf(told));
    }
    if (!hasNextName) {
      EXPECT_EQ(stored["name"].asString(), told < 0 ? "" : nameOf(told));
    }
    if (hasNextSlot) slots[next % saver::kSlots] = next;
    for (int slot = 0; slot < saver::kSlots; ++slot) EXPECT_EQ(stored["slots"][slotOf(slot)].asInt(), slots[slot]);
    EXPECT_EQ(filesOf(data.path(), "defaults.json.damaged"), std::vector<fs::path>());
    if (HasFailure()) return;
    landed = hasNextSlot ? next : told;
    token = stored["token"].asString();
  }
  EXPECT_GE(killsWhileSaving, kKills * 8 / 10);
  EXPECT_GT(landed, 2 * saver::kSlots);

  // A kill in the middle of a save leaves its draft; the next start clears those that nobody can still be writing.
  const std::vector<fs::path> drafts = filesOf(data.path(), "defaults.json.draft-");
  fmt::print("{} kills of up to {} us, {} of them while saving, {} steps saved, {} drafts left\n", kKills,
             longest.count(), killsWhileSaving, landed + 1, drafts.size());
  ASSERT_FALSE(drafts.empty());
  // One of them is left as new as a save in progress in another process.
  for (const fs::path& draft : drafts) {
    if (draft != drafts.front()) fs::last_write_time(draft, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  EXPECT_EQ(show(data.path())["token"].asString(), token);
  EXPECT_EQ(filesOf(data.path(), "defaults.json.draft-"), std::vector<fs::path>{drafts.front()});
}

TEST(Saving, ATornDefaultsFileIsSetAsideAndNeverSavedOver) {
  TemporaryFolder data;
  const std::string file = data.path() + "/defaults.json";
  std::mt19937 random(kSeed);
  int landed = -1;
  // Saves at least one step more, however slow the disk.
  const auto saveMore = [&data, &landed] {
    const int before = landed;
    for (int attempt = 0; attempt < 100 && landed == before; ++attempt) {
      landed = std::max(landed, saveUntilKilled(data.path(), landed + 1, std::chrono::milliseconds(20)).first);
    }
  };
  for (int round = 0; round < 100 && landed < saver::kSlots; ++round) saveMore();
  ASSERT_GE(landed, saver::kSlots);
  const std::string whole = readFile(file).value_or("");
  ASSERT_FALSE(whole.empty());

  // The file cut where a writer that does not replace it whole could have left it.
  std::uniform_int_distribution<std::size_t> cut(0, whole.size() - 1);
  std::vector<std::string> torn;
  for (int tear = 0; tear < 5; ++tear) {
    SCOPED_TRACE(fmt::format("seed {}, tear {}", kSeed, tear));
    torn.push_back(whole.substr(0, cut(random)));
    ASSERT_TRUE(writePrivateFile(file, torn.back()));
    EXPECT_EQ(show(data.path())["token"].asString(), "");
    const int before = landed;
    saveMore();
    ASSERT_GT(landed, before);
    const std::string name = show(data.path())["name"].asString();
    EXPECT_TRUE(name == nameOf(landed) || name == nameOf(landed + 1)) << name;
  }
  EXPECT_EQ(readFile(file + ".damaged"), torn[0]);
  for (int tear = 1; tear < 5; ++tear) EXPECT_EQ(readFile(fmt::format("{}.damaged-{}", file, tear + 1)), torn[tear]);
}

}  // namespace
}  // namespace cardhall::test
