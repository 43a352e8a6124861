/*
 * Checks the JSON values, the folder lock and the stored settings against real files in temporary
 * folders. Outsider plays another process by trying the lock through a file it opens itself. The
 * settings tests make a new UserDefault for each step, so a value they read back has been through
 * the file. One test even dies in the middle of a save, in a child process, and looks at what is
 * left.
 */
#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/assets/FileUtils.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Json.h"
#include "engine/storage/PrivateFile.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/Environment.h"

namespace cardhall::test {
namespace {

TEST(Json, WhatIsAbsentOrOfAnotherTypeReadsAsMissing) {
  const Json json = Json::parse(R"({"n":-7.9,"s":"5","big":5000000000,"huge":1e30,"list":[1,"x"],"flag":true})");
  // Fractions are cut towards zero. A value of another type, or one too large for the result,
  // gives the fallback instead of a conversion.
  EXPECT_EQ(json["n"].asInt(), -7);
  EXPECT_EQ(json["n"].asString("none"), "none");
  EXPECT_EQ(json["s"].asInt(9), 9);
  EXPECT_EQ(json["flag"].asInt(9), 9);
  EXPECT_EQ(json["big"].asInt(9), 9);
  EXPECT_EQ(json["big"].asInt64(), 5'000'000'000);
  EXPECT_EQ(json["huge"].asInt64(9), 9);
  // Reading past the end gives a missing value that can itself be indexed, so a long path needs no
  // check at each step.
  EXPECT_TRUE(json["list"][2]["deeper"][0].isMissing());
  EXPECT_TRUE(json["list"].members().empty());
  EXPECT_TRUE(json.elements().empty());

  // The parsed whole is a temporary that is gone after this line, so the part taken from it must
  // keep its data alive.
  const Json kept = Json::parse(R"({"a":{"b":"still here"}})")["a"];
  EXPECT_EQ(kept["b"].asString(), "still here");
}

TEST(Json, BrokenAndHostileTextsAreHarmless) {
  for (const std::string& text :
       {std::string(), std::string("{"), std::string(R"({"a":1}x)"), std::string(R"({"a":})"),
        std::string(1'000'000, '[') + std::string(1'000'000, ']'), std::string("0.00000000000000000001e-2147483639")}) {
    EXPECT_TRUE(Json::parse(text).isMissing()) << text.substr(0, 40);
  }
}

TEST(Json, WritesCompactlyAndReadsItBack) {
  // The length is given because the text holds a zero byte, where a plain C string would end; é
  // counts for two of the six.
  const std::string awkward("\"\\\n\0é", 6);
  const std::string text =
      Json::object({{"z", awkward}, {"a", Json::array({-1, 2.5, true, {}, Json::object(), Json::array()})}}).dump();
  // Members keep the order they were given in, z before a, and an empty initialiser is written as
  // null.
  EXPECT_EQ(text, R"({"z":"\"\\\n\u0000é","a":[-1,2.5,true,null,{},[]]})");
  EXPECT_EQ(Json::parse(text).dump(), text);
  // The two escapes are halves of one character and must be joined.
  EXPECT_EQ(Json::parse(R"("\ud83d\ude00")").asString(), "😀");
}

// A hold of a folder's lock file through an open file of its own: how another process's hold looks from here.
class Outsider {
 public:
  // flock ties a lock to the opened file and not to the process, which is why a second open here
  // can be refused. The file is created if the folder has none yet.
  explicit Outsider(const std::string& folder)
      : descriptor_(::open((std::filesystem::path(folder) / FolderLock::kFileName).c_str(),
                           O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  Outsider(const Outsider&) = delete;
  Outsider& operator=(const Outsider&) = delete;
  // Closing the descriptor also gives up the lock, if it was taken.
  ~Outsider() { ::close(descriptor_); }

  // Returns at once instead of waiting when someone else holds the lock. On success the hold lasts
  // as long as this object.
  bool takes() const { return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0; }

 private:
  int descriptor_;
};

// The Outsider ends with the expression, so asking does not leave the folder locked.
bool isFree(const std::string& folder) { return Outsider(folder).takes(); }

TEST(FolderLock, HoldsTheFolderUntilTheLastLockOfItInTheProcessEnds) {
  const TemporaryFolder folder;
  const TemporaryFolder another;
  const std::string link = another.path() + "/link";
  std::filesystem::create_directory_symlink(folder.path(), link);
  EXPECT_TRUE(isFree(folder.path()));
  {
    const FolderLock lock(folder.path());
    EXPECT_FALSE(isFree(folder.path()));
    {
      // By another path: a lock of its own on the same file would be refused, as another process's is.
      const FolderLock again(link);
      const FolderLock other(another.path());
      EXPECT_FALSE(isFree(another.path()));
    }
    // The inner lock has ended, but the outer one still holds the folder; the other folder had no
    // second lock and is free.
    EXPECT_FALSE(isFree(folder.path()));
    EXPECT_TRUE(isFree(another.path()));
  }
  EXPECT_TRUE(isFree(folder.path()));
}

class Defaults : public testing::Test {
 protected:
  // Stands for a new run: nothing is carried over in memory, and the values come from the folder's
  // file.
  UserDefault restart() const {
    UserDefault defaults;
    defaults.setDirectory(folder.path());
    return defaults;
  }

  TemporaryFolder folder;
  // Built from folder, which therefore has to be declared before it.
  std::string file = folder.path() + "/defaults.json";
};

TEST_F(Defaults, OutliveTheRunInAPrivateFile) {
  restart().setStringForKey("name", "Tấn \"Tài\"");
  restart().setIntegerForKey("avatar", 4);
  restart().setBoolForKey("read", true);

  EXPECT_EQ(restart().getStringForKey("name"), "Tấn \"Tài\"");
  EXPECT_EQ(restart().getIntegerForKey("avatar"), 4);
  EXPECT_TRUE(restart().getBoolForKey("read"));
  // A stored text read as a number gives the fallback.
  EXPECT_EQ(restart().getIntegerForKey("name", 3), 3);
  EXPECT_EQ(std::filesystem::status(file).permissions(), static_cast<std::filesystem::perms>(0600));
}

TEST_F(Defaults, EveryDamagedFileIsSetAside) {
  // One file is cut off in the middle; the other is sound JSON but a list, not an object.
  for (const char* damaged : {"{\"first", "[\"second\"]"}) {
    writePrivateFile(file, damaged);
    restart().setIntegerForKey("fresh", 1);
    EXPECT_EQ(restart().getIntegerForKey("fresh"), 1);
  }
  EXPECT_EQ(readFile(file + ".damaged"), "{\"first");
  // The second file gets a number, so it does not overwrite the one set aside earlier.
  EXPECT_EQ(readFile(file + ".damaged-2"), "[\"second\"]");
}

TEST_F(Defaults, AFolderHeldElsewhereIsRefusedAndLeftAsItIs) {
  const TemporaryFolder mine;
  UserDefault defaults;
  defaults.setDirectory(mine.path());
  defaults.setStringForKey("name", "mine");
  writePrivateFile(file, "{\"torn");
  {
    const Outsider holder(folder.path());
    ASSERT_TRUE(holder.takes());
    try {
      defaults.setDirectory(folder.path());
      ADD_FAILURE() << "the folder was taken";
    } catch (const FolderInUse& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(folder.path()));
    }
    // Not even set aside, which is for the folder's holder to do.
    EXPECT_EQ(readFile(file), "{\"torn");
    // The refused move must leave everything as it was: the old folder, its values and the hold on
    // it.
    EXPECT_EQ(defaults.getDirectory(), mine.path());
    EXPECT_EQ(defaults.getStringForKey("name"), "mine");
    EXPECT_FALSE(isFree(mine.path()));
  }

  // Once it is free, moving there lets go of the first folder, and setting the same folder again keeps it.
  for (int time = 0; time < 2; ++time) {
    defaults.setDirectory(folder.path());
    EXPECT_FALSE(isFree(folder.path()));
    EXPECT_TRUE(isFree(mine.path()));
  }
  EXPECT_EQ(readFile(file + ".damaged"), "{\"torn");
}

TEST_F(Defaults, AKillDuringASaveLosesNothingStoredEarlier) {
  restart().setStringForKey("name", "kept");
  // EXPECT_EXIT runs this in a child process, so the limits and the death do not touch the test
  // itself.
  const auto dieWhileSaving = [this] {
    // No file may grow past 100 bytes, so writing the 1000 letters is stopped partway by SIGXFSZ.
    const rlimit tinyFiles{100, 100};
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &tinyFiles);
    // The signal must have its default action, which kills; if it were ignored, the write would
    // merely fail.
    std::signal(SIGXFSZ, SIG_DFL);
    restart().setStringForKey("long", std::string(1000, 'x'));
  };
  EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGXFSZ), "");
  // The old value can survive only if the save did not write over the existing file in place.
  EXPECT_EQ(restart().getStringForKey("name"), "kept");
}

}  // namespace
}  // namespace cardhall::test
