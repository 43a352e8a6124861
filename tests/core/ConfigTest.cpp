/*
 * Runs ConfigLoader and Deployment against two scripted web servers and files in temporary
 * folders, then checks the shared state they fill. Remote loads go through load(), which asks the
 * hosts named in the current Deployment, while other tests hand JSON straight to the loader.
 * Text-table tests first write the asset file, then call loadLookupData, and only then read
 * through CFS. An error the loader logs stays in the base fixture's list, so a test that provokes
 * one has to take it out before it ends.
 */
#include "core/crypto/XorUtil.h"
#include "core/model/TaiXiuVO.h"
#include "core/portal/ApiAuthen.h"
#include "tests/core/CoreFixture.h"

namespace cardhall::test {
namespace {

constexpr const char* kInfoPath = "/cp/info.php";

class Config : public CoreFixture {
 protected:
  // The base constructor has just replaced the whole Deployment, naming neither of these hosts, so
  // they can only be filled in here.
  Config() {
    Deployment::current().configHost = server.host();
    Deployment::current().alternateConfigHost = alternate.host();
  }

  // Returns one entry per call of the callback, so ElementsAre(true) also proves that it was
  // called exactly once. The requests must settle before the return, because the callback writes
  // to a local vector by reference.
  std::vector<bool> load() {
    std::vector<bool> results;
    config.loadRemoteConfig([&](bool isLoaded) { results.push_back(isLoaded); });
    settleHttp();
    return results;
  }

  // Gives "none" when nothing is thrown, so a fault that goes unnoticed shows up as a text
  // mismatch. Other exception types pass through and fail the test.
  static std::string complaintAbout(const Callback& loadDeployment) {
    try {
      loadDeployment();
      return "none";
    } catch (const DeploymentError& error) {
      return error.what();
    }
  }

  ScriptedHttpServer alternate;
};

TEST_F(Config, FallsBackToTheAlternateHostAndLoadsOnlyOnce) {
  host->deviceId = "a b&c";
  // The body breaks off in mid-string, so the host answers but its JSON cannot be parsed, and that
  // is enough to move on to the alternate.
  server.reply(kInfoPath, R"({"md":"cut off)");
  alternate.reply(kInfoPath, R"({"md":"portal","ad":"accounts","p":1,"g1":"20","m":{"m":2,"msg":"new","l":"link"}})");

  EXPECT_THAT(load(), ElementsAre(true));
  EXPECT_THAT(load(), ElementsAre(true));
  // One request per host after two loads: the second load reported success without asking again.
  // The device id "a b&c" has to arrive escaped as a%20b%26c, or its ampersand would start a new
  // parameter.
  for (ScriptedHttpServer* each : {&server, &alternate}) {
    EXPECT_THAT(fieldOf(each->takeRequests(), &ScriptedHttpServer::Request::target),
                ElementsAre("/cp/info.php?os=1&dv=a%20b%26c&v=7"));
  }
  EXPECT_EQ(ApiPortal::domain, "portal");
  EXPECT_EQ(ApiAuthen::domain, "accounts");
  EXPECT_TRUE(config.enable_payment());
  EXPECT_EQ(config.getRemoteConfig().supportGift, 0);
  EXPECT_EQ(config.getRemoteConfig().gate, RemoteConfig::Gate::OptionalUpdate);
  EXPECT_EQ(config.getRemoteConfig().gateLink, "link");
}

TEST_F(Config, GivesUpAfterBothHostsAndLaterAsksOnlyTheAlternate) {
  // An empty object is valid JSON but still counts as a failed load.
  alternate.reply(kInfoPath, " {}");
  EXPECT_THAT(load(), ElementsAre(false));
  EXPECT_THAT(load(), ElementsAre(false));
  // The first load asks both hosts and the second only the alternate, which makes one request here
  // and two there.
  EXPECT_EQ(server.takeRequests().size(), 1U);
  EXPECT_EQ(alternate.takeRequests().size(), 2U);
}

TEST_F(Config, ReadsServersAndMiniGamesAndKeepsThemPastASocketConfig) {
  config.acceptRemoteConfig(
      R"({"info":{"server":{"Binh":"h:7:9000","Lieng":"h:9000","BaCay":"h","Tala":4,"Samloc":"a:b:c:d:e"},
                                        "MiniGame":{"TaiXiu":{"Binh":1,"Lieng":0,"BaCay":"1","Time":[50,2.5]}}}})");
  config.loadSocketConfig(R"({"Shop_VI":{"num":2}})");

  // The second part of an address is dropped: "h:7:9000" gives h and 9000, and "a:b:c:d:e" gives
  // a, c, d and e.
  EXPECT_THAT(config.getServerAddr("Binh"), ElementsAre("h", "9000"));
  EXPECT_THAT(config.getServerAddr("Samloc"), ElementsAre("a", "c", "d", "e"));
  EXPECT_TRUE(config.isGameEnabled("TaiXiu", "Binh"));
  // Addresses with fewer than three parts, a number in place of a string and an absent game all
  // give an empty list. For the mini game, 0, the string "1" and a missing entry all count as
  // disabled.
  for (const char* game : {"Lieng", "BaCay", "Tala", "XocDia"}) {
    EXPECT_THAT(config.getServerAddr(game), ElementsAre()) << game;
    EXPECT_FALSE(config.isGameEnabled("TaiXiu", game)) << game;
  }
  EXPECT_EQ(TaiXiuVO::getBetTime(), 50);
  // The second time, 2.5, is not a whole number and reads as 0, while the 50 beside it is kept.
  EXPECT_EQ(TaiXiuVO::getResultTime(), 0);
  EXPECT_EQ(config.getSocketConfig().shop["num"].asInt(), 2);
}

TEST_F(Config, UnscramblesTheTextTableWithTheDeploymentsKeyOrElseTheThemes) {
  // XOR undoes itself, so the function that unscrambles a table also serves to scramble one for
  // the test.
  const auto install = [this](const std::string& text, const char* key) {
    writePrivateFile(assets.path() + "/vi", XorUtil::encryptionFunc(R"({"ConfigClient":{"t":")" + text + "\"}}", key));
    config.loadLookupData();
  };
  // The key repeats over the text: 0x61^1 and 0x62^2 both give 0x60, a backtick, and 0x63^1 gives
  // 0x62, the letter b.
  EXPECT_EQ(XorUtil::encryptionFunc("abc", "\x01\x02"), "``b");
  // The line break at the end of the key file must not become part of the key, since the table is
  // scrambled with "t" alone.
  writePrivateFile(assets.path() + "/text.key", "t\n");
  install("%s có %d", "t");
  // Five thousand million does not fit in 32 bits, so this also shows that %d takes a full Gold
  // value.
  EXPECT_EQ(ConfigLoader::CFS("t", "An", Gold{5'000'000'000}), "An có 5000000000");

  // The theme's text.key still holds "t", so reading the next table proves that the deployment's
  // key goes first.
  Deployment::current().textKey = "operator";
  install("theirs", "operator");
  EXPECT_EQ(ConfigLoader::CFS("t"), "theirs");

  EXPECT_EQ(ConfigLoader::CFS("t_absent"), "");
  EXPECT_THAT(std::exchange(errors, {}), HasSubstr("t_absent"));
  install("unreadable", "other");
  EXPECT_THAT(std::exchange(errors, {}), HasSubstr("text key does not fit"));
}

TEST_F(Config, TheBundledTextTableLoads) {
  FileUtils::getInstance().setAssetRoot(themeFolder());
  FileUtils::getInstance().setSearchPaths({"vi", "soundmp3", "ctzip"});
  config.loadLookupData();
  // The wording is left open, and only a missing or empty text fails.
  EXPECT_NE(ConfigLoader::CFS("c_m1012"), "");
  EXPECT_NE(ConfigLoader::CFS("c_lo_1"), "");
  EXPECT_NE(ConfigLoader::CFS("c_m0"), "");
  EXPECT_GT(ConfigLoader::getLevelByExp(1'000'000), 1);
}

TEST_F(Config, ALevelIsTheNumberOfThresholdsReached) {
  // The fixture's thresholds are 0, 100 and 300. Reaching one exactly counts, so 100 gives level 2
  // where 99 gives 1; -1 reaches none, and 5000 stays at 3.
  for (const auto& [exp, level] : std::map<int, int>{{-1, 0}, {0, 1}, {99, 1}, {100, 2}, {5000, 3}}) {
    EXPECT_EQ(ConfigLoader::getLevelByExp(exp), level) << exp;
  }
}

TEST_F(Config, ADeploymentIsReadOrItsFaultNamed) {
  // Of two members with one name the first counts.
  const auto with = [](const std::string& member) {
    return "{" + member +
           R"(,"configHost":"a.example:80","alternateConfigHost":"[::1]","webHost":"w","portalSecret":"s"})";
  };
  writePrivateFile(assets.path() + "/deployment.json", with(R"("textureKey":"00000001deadBEEF0000000300000004")"));
  const Deployment deployment = Deployment::loadFromSearchPaths();
  EXPECT_EQ(deployment.configHost, "a.example:80");
  // The 32 digits are read as four words of eight, in either letter case: 00000001 becomes 1 and
  // deadBEEF becomes 0xDEADBEEF.
  EXPECT_EQ(deployment.textureKey, (TextureKey{1, 0xDEADBEEF, 3, 4}));
  EXPECT_FALSE(deployment.sandbox);

  // An empty string counts as missing, 65536 is one above the highest port, and "true" in quotes
  // is not a boolean.
  const std::pair<std::string, const char*> faults[] = {
      {"[]", "is not a JSON object"},
      {"{}", R"("configHost" is missing)"},
      {with(R"("portalSecret":"")"), R"("portalSecret" is missing)"},
      {with(R"("webHost":"http://w/")"), R"("webHost" must be host[:port])"},
      {with(R"("webHost":"w:65536")"), R"("webHost" must be host[:port])"},
      {with(R"("textKey":7)"), R"("textKey" must be a string)"},
      {with(R"("textureKey":"12")"), R"("textureKey" must be 32 hexadecimal digits)"},
      {with(R"("sandbox":"true")"), R"("sandbox" must be true or false)"},
  };
  for (const auto& fault : faults) EXPECT_EQ(complaintAbout([&] { Deployment::parse(fault.first); }), fault.second);
  EXPECT_EQ(complaintAbout([] { Deployment::load("/no/such.json"); }), "deployment file /no/such.json: cannot be read");
}

}  // namespace
}  // namespace cardhall::test
