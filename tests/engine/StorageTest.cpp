#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/assets/FileUtils.h"
#include "engine/storage/Json.h"
#include "engine/storage/PrivateFile.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/Environment.h"

namespace cardhall::test {
namespace {

TEST(Json, WhatIsAbsentOrOfAnotherTypeReadsAsMissing) {
  const Json json = Json::parse(R"({"n":-7.9,"s":"5","big":5000000000,"huge":1e30,"list":[1,"x"],"flag":true})");
  EXPECT_EQ(json["n"].asInt(), -7);
  EXPECT_EQ(json["n"].asString("none"), "none");
  EXPECT_EQ(json["s"].asInt(9), 9);
  EXPECT_EQ(json["flag"].asInt(9), 9);
  EXPECT_EQ(json["big"].asInt(9), 9);
  EXPECT_EQ(json["big"].asInt64(), 5'000'000'000);
  EXPECT_EQ(json["huge"].asInt64(9), 9);
  EXPECT_TRUE(json["list"][2]["deeper"][0].isMissing());
  EXPECT_TRUE(json["list"].members().empty());
  EXPECT_TRUE(json.elements().empty());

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
  const std::string awkward("\"\\\n\0é", 6);
  const std::string text =
      Json::object({{"z", awkward}, {"a", Json::array({-1, 2.5, true, {}, Json::object(), Json::array()})}}).dump();
  EXPECT_EQ(text, R"({"z":"\"\\\n\u0000é","a":[-1,2.5,true,null,{},[]]})");
  EXPECT_EQ(Json::parse(text).dump(), text);
  EXPECT_EQ(Json::parse(R"("\ud83d\ude00")").asString(), "😀");
}

class Defaults : public testing::Test {
 protected:
  UserDefault restart() const {
    UserDefault defaults;
    defaults.setDirectory(folder.path());
    return defaults;
  }

  TemporaryFolder folder;
  std::string file = folder.path() + "/defaults.json";
};

TEST_F(Defaults, OutliveTheRunInAPrivateFile) {
  restart().setStringForKey("name", "Tấn \"Tài\"");
  restart().setIntegerForKey("avatar", 4);
  restart().setBoolForKey("read", true);

  EXPECT_EQ(restart().getStringForKey("name"), "Tấn \"Tài\"");
  EXPECT_EQ(restart().getIntegerForKey("avatar"), 4);
  EXPECT_TRUE(restart().getBoolForKey("read"));
  EXPECT_EQ(restart().getIntegerForKey("name", 3), 3);
  EXPECT_EQ(std::filesystem::status(file).permissions(), static_cast<std::filesystem::perms>(0600));
}

TEST_F(Defaults, EveryDamagedFileIsSetAside) {
  for (const char* damaged : {"{\"first", "[\"second\"]"}) {
    writePrivateFile(file, damaged);
    restart().setIntegerForKey("fresh", 1);
    EXPECT_EQ(restart().getIntegerForKey("fresh"), 1);
  }
  EXPECT_EQ(readFile(file + ".damaged"), "{\"first");
  EXPECT_EQ(readFile(file + ".damaged-2"), "[\"second\"]");
}

TEST_F(Defaults, AKillDuringASaveLosesNothingStoredEarlier) {
  restart().setStringForKey("name", "kept");
  const auto dieWhileSaving = [this] {
    const rlimit tinyFiles{100, 100};
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &tinyFiles);
    std::signal(SIGXFSZ, SIG_DFL);
    restart().setStringForKey("long", std::string(1000, 'x'));
  };
  EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(restart().getStringForKey("name"), "kept");
}

}  // namespace
}  // namespace cardhall::test
