/*
 * Feeds the models the JSON they get from logins, sockets and remote configuration, and checks
 * what they keep of it. The models hold their state in static fields or singletons, so a second
 * update within a test shows whether old values are replaced, merged or left alone. Several inputs
 * sit on a limit, exceed 32 bits, or are incomplete, duplicated or of the wrong type. The first
 * two tests cover the sealed login token, moving between data folders to imitate a later run of
 * the game.
 */
#include "core/crypto/Crypto.h"
#include "core/model/BetConfigVO.h"
#include "core/model/EmailVO.h"
#include "core/model/MessageVO.h"
#include "core/model/NewsVO.h"
#include "core/model/PaymentVO.h"
#include "core/model/RoomVO.h"
#include "core/model/TaiXiuVO.h"
#include "core/model/UserVO.h"
#include "core/portal/ApiRank.h"
#include "tests/core/CoreFixture.h"

namespace cardhall::test {
namespace {

using Model = CoreFixture;

TEST_F(Model, TheTokenIsEncryptedAtRestAndReadsAsNoneWhenTamperedWith) {
  UserDefault& defaults = UserDefault::getInstance();
  const std::string keyFile = data.path() + "/token.key";
  UserVO::setToken("SECRET");
  const std::string stored = defaults.getStringForKey("kToken");
  // The digits are "SECRET" in hex, so neither the plain nor the hex-encoded token may be in the
  // file.
  EXPECT_THAT(*readFile(data.path() + "/defaults.json"), Not(testing::ContainsRegex("SECRET|534543524554")));
  // Only the owner may read or write the key.
  EXPECT_EQ(std::filesystem::status(keyFile).permissions(), static_cast<std::filesystem::perms>(0600));
  UserVO::setToken("SECRET");
  // Sealing the same token twice gives different texts, so stored values do not show whether the
  // token changed.
  EXPECT_NE(defaults.getStringForKey("kToken"), stored);

  // A copy of the data folder stands for the next run.
  const auto tokenInCopy = [&](const std::string& sealed, const std::string& key) {
    const TemporaryFolder copy;
    writePrivateFile(copy.path() + "/token.key", key);
    // The key file is already in place here, and the sealed text is set afterwards so that it
    // lands in the copy.
    defaults.setDirectory(copy.path());
    defaults.setStringForKey("kToken", sealed);
    return UserVO::getToken();
  };
  const std::string key = *readFile(keyFile);
  std::string flipped = stored;
  // The changed digit is still valid hex, so it is the decryption that must notice the change.
  flipped[30] = flipped[30] == '0' ? '1' : '0';
  EXPECT_EQ(tokenInCopy(stored, key), "SECRET");
  EXPECT_EQ(tokenInCopy(flipped, key), "");
  // Hex too short to hold a sealed text, text that is not hex, a wrong key and a key of the wrong
  // length all read as no token, without an exception.
  EXPECT_EQ(tokenInCopy("00", key), "");
  EXPECT_EQ(tokenInCopy("plain", key), "");
  EXPECT_EQ(tokenInCopy(stored, std::string(32, 'k')), "");
  EXPECT_EQ(tokenInCopy(stored, "short"), "");
}

TEST_F(Model, AKeyFileThatCannotBeReadIsKeptAsideAndWhatItSealedReadsAsNone) {
  UserDefault& defaults = UserDefault::getInstance();
  UserVO::setToken("SECRET");
  const std::string key = *readFile(data.path() + "/token.key");
  const std::string sealed = defaults.getStringForKey("kToken");

  // Each in a copy of the data folder that stands for the next run; the second holds an earlier one kept aside.
  const struct {
    // Spoils the key file at the given path. The first case adds a newline, which makes the key
    // one byte too long; the second puts a directory in its place.
    std::function<void(const std::string& keyFile)> damage;
    std::string keptAs;
  } cases[] = {
      {[&key](const std::string& keyFile) { writePrivateFile(keyFile, key + "\n"); }, "token.key.unreadable"},
      {[](const std::string& keyFile) {
         std::filesystem::create_directory(keyFile);
         // The first name for keeping a file aside is taken, so the next must get "-2" and leave
         // this one untouched.
         writePrivateFile(keyFile + ".unreadable", "earlier");
       },
       "token.key.unreadable-2"},
  };
  for (const auto& [damage, keptAs] : cases) {
    const TemporaryFolder copy;
    // Brings the sealed token along, so that there is something the lost key had sealed.
    writePrivateFile(copy.path() + "/defaults.json", *readFile(data.path() + "/defaults.json"));
    damage(copy.path() + "/token.key");
    // Leaves only what this case logs for the check below.
    logged.clear();
    defaults.setDirectory(copy.path());
    EXPECT_EQ(UserVO::getToken(), "") << keptAs;
    EXPECT_TRUE(std::filesystem::exists(copy.path() + "/" + keptAs)) << keptAs;
    EXPECT_THAT(logged, HasSubstr("kept as " + copy.path() + "/" + keptAs + "\n"));

    // A new key takes the old one's place, and what was sealed under the old one is still there to rescue.
    UserVO::setToken("NEW");
    EXPECT_EQ(readFile(copy.path() + "/token.key").value_or("").size(), crypto::kKeySize);
    // Saving the new token moved the old sealed text here unchanged; with the key kept aside it
    // can still be opened.
    EXPECT_EQ(defaults.getStringForKey("kToken.damaged"), sealed);
  }
}

TEST_F(Model, ChannelsComeFromTheSocketConfigAndSortTheirTables) {
  const auto receive = [this](const std::string& count) {
    config.loadSocketConfig(R"({"chankenh":{"1":[7]},"Channel":{"maxChannel":)" + count +
                            R"(,"0":{"name":"A","maxGold":5000000000,"bets":[1,2]},"1":{"name":"B","maxGold":9}}})");
    RoomVO::updateBySocketConfig(config.getSocketConfig());
  };
  // The announced count is far beyond the two channels described, and the list must not grow to
  // it.
  receive("2000000000");
  EXPECT_EQ(RoomVO::channels.size(), 2U);
  receive("2");
  // 5,000,000,000 does not fit in 32 bits and must survive. The second channel's 9 gives way to
  // -1.
  ASSERT_THAT(fieldOf(RoomVO::channels, &st_channelData::maxGold), ElementsAre(5'000'000'000, -1));
  EXPECT_THAT(RoomVO::channels[0].bets, ElementsAre(1, 2));
  EXPECT_THAT(RoomVO::channels[1].chankenh, ElementsAre(7));
  // Channels are numbered from 0, so with two of them 2 is one past the end and yields null.
  EXPECT_EQ(RoomVO::findChannel(2), nullptr);

  st_channelData& channel = *RoomVO::findChannel(0);
  channel.tables = {
      {.id = 1, .playerCount = 4, .stake = 20}, {.id = 2, .stake = 30}, {.id = 3, .playerCount = 1, .stake = 10}};
  // Sorts in place, each time starting from the order the previous sort left. No two tables share
  // a value in a sorted field, so the result does not depend on that. Table 2 names no player
  // count and comes first as the emptiest.
  const auto order = [&](auto sort) {
    sort(channel);
    return fieldOf(channel.tables, &st_Table::id);
  };
  EXPECT_THAT(order(RoomVO::sortByPlayersInc), ElementsAre(2, 3, 1));
  EXPECT_THAT(order(RoomVO::sortByStakeDesc), ElementsAre(2, 1, 3));
  EXPECT_THAT(order(RoomVO::sortByIdDesc), ElementsAre(3, 2, 1));
}

TEST_F(Model, ABetLevelWithoutAStatusIsUnavailable) {
  BetConfigVO::updateByJSON(R"({"status":[1,1,1,1],"bets":[1,2,3,4]})");
  // Has three bets but only two statuses. The third must read as false and not keep the true left
  // by the update before.
  BetConfigVO::updateByJSON(R"({"status":[1,0],"ver":3,"bets":[100,500,5000000000]})");
  // An empty text changes nothing.
  BetConfigVO::updateByJSON("");
  EXPECT_THAT(BetConfigVO::bet, ElementsAre(100, 500, 5'000'000'000));
  EXPECT_EQ(BetConfigVO::status, (std::vector{true, false, false}));
  EXPECT_EQ(BetConfigVO::releaseStatus, BetConfigVO::status);

  // For this game the bound is six times the last argument: with 100, 600 passes and 599 does not.
  // The other game is refused however large the amount.
  EXPECT_TRUE(BetConfigVO::betConfigByGame("TienLenTT", 600, 100));
  EXPECT_FALSE(BetConfigVO::betConfigByGame("TienLenTT", 599, 100));
  EXPECT_FALSE(BetConfigVO::betConfigByGame("Chan", 1'000'000, 1));
}

TEST_F(Model, TaiXiuKnowsItsSidesAndResets) {
  // The sides part between 10 and 11: 6 + 4 + 1 = 11 is Tai, 5 + 4 + 1 = 10 is not.
  EXPECT_TRUE(TaiXiuVO::isTai({6, 4, 1}));
  EXPECT_FALSE(TaiXiuVO::isTai({5, 4, 1}));
  EXPECT_THAT(TaiXiuVO::gameInfo.ownBets, ElementsAre(0, 0));

  TaiXiuVO::gameResult = {.turnId = 5, .date = "1/2", .dice = {1, 2, 3}, .side = TaiXiuSide::Xiu, .result = 9};
  TaiXiuVO::gameInfo.history = {0, 1, 1};
  // Clears the turn's dice, side and own bets, but keeps the history and the date of the last
  // result.
  TaiXiuVO::reset();
  EXPECT_THAT(TaiXiuVO::gameInfo.history, ElementsAre(0, 1, 1));
  EXPECT_EQ(TaiXiuVO::gameResult.date, "1/2");
  EXPECT_EQ(TaiXiuVO::gameResult.side, TaiXiuSide::None);
  EXPECT_TRUE(TaiXiuVO::gameResult.dice.empty());
  EXPECT_TRUE(TaiXiuVO::gameInfo.ownBets.empty());
}

TEST_F(Model, ASecondLoginReplacesThePaymentListsButNotTheEventRewards) {
  // Two logins that differ only in the reward for event 1.
  for (const std::string reward : {"500", "900"}) {
    PaymentVO::updateByJSON(R"({"list":[{"p":10000,"g":7}],"vendor":[{"t":2,"n":"Vina"}],
                                "award":[{"id":4,"p":50000,"g":1e18}],"event_reward":{"1":)" +
                            reward + "}}");
  }
  // One entry after two logins means that the lists are replaced, not appended to.
  EXPECT_EQ(PaymentVO::listIAP.size(), 1U);
  EXPECT_THAT(fieldOf(PaymentVO::listCard, &st_Payment::price), ElementsAre(10'000));
  // The award of 1e18 is cut down to the largest amount allowed.
  EXPECT_THAT(fieldOf(PaymentVO::listAward, &st_Payment::gold), ElementsAre(kMaxGold));
  // The label is made from the price: 50000 becomes "50K".
  EXPECT_THAT(fieldOf(PaymentVO::listAwardSelect, &st_Vendor::name), ElementsAre("50K"));
  EXPECT_EQ(PaymentVO::getVendorName(2), "Vina");
  EXPECT_EQ(PaymentVO::getVendorName(3), "Unknow");
  EXPECT_EQ(PaymentVO::getPriceOfItem(4), 50'000);
  // The reward of the first login stands; the 900 of the second is ignored.
  EXPECT_EQ(PaymentVO::getEventReward(1), 500);
}

TEST_F(Model, BadgesCountWhatIsUnreadOrNotTaken) {
  const Json login = Json::parse(R"({"noti_ids":[4,5],"event_rewards":{"1":false,"2":false,"3":true},
                                     "news":[{"id":1,"status":0},{"id":2,"status":-1},{"id":1,"status":0}]})");
  NewsVO::updateJSON(login);
  EmailVO::updateJSON(login);
  NewsVO::saveNotifyIdKey(5, true);

  EXPECT_TRUE(UserDefault::getInstance().getBoolForKey("NOTIFY_ID_KEY_5"));
  // Of 4 and 5 only 4 is left, as 5 was just saved as read.
  EXPECT_EQ(NewsVO::getNumNotifysUnread(), 1);
  // Mail 1 is listed twice but counted once, and mail 2 with status -1 counts as read.
  EXPECT_EQ(EmailVO::getNumEmailUnread(), 1);
  EXPECT_TRUE(EmailVO::isReadEmailId(2));
  // Two rewards are not taken yet, but only one counts until the player has a social login.
  EXPECT_EQ(NewsVO::getNumNotifysEvent(), 1);
  UserVO::loginType = LoginType::Social;
  EXPECT_EQ(NewsVO::getNumNotifysEvent(), 2);

  UserVO::logout();
  EXPECT_EQ(NewsVO::getNumNotifysUnread() + NewsVO::getNumNotifysEvent(), 0);
}

TEST_F(Model, TickerMessagesAreListedOnceInTheDocumentsOrder) {
  // "z" stands before "a", so sorting by key would swap the messages. "x" is no object and is
  // skipped.
  config.acceptRemoteConfig(R"({"info":{"news":{"z":{"id":7,"des":"first"},"a":{"id":2,"des":"second"},"x":5}}})");
  UserDefault::getInstance().setBoolForKey("messkey_7", true);
  MessageVO& ticker = MessageVO::getInst();
  ticker.startLoadMessage();
  // Loading again must not list the messages twice.
  ticker.startLoadMessage();

  EXPECT_THAT(fieldOf(ticker.getMessages(), &st_NotifyMessage::description), ElementsAre("first", "second"));
  EXPECT_THAT(fieldOf(ticker.getUnreadMessages(), &st_NotifyMessage::id), ElementsAre(2));
  ticker.markAsRead(2);
  EXPECT_TRUE(ticker.getUnreadMessages().empty());
}

TEST_F(Model, TheRankingPutsTheRichestFirst) {
  // 4294967297 is 2^32 + 1; cut to 32 bits it would be 1 and rank below 9.
  ApiRank::onHttpRequestCompleted({.isSucceed = true, .body = R"([{"uId":1,"gold":9},{"uId":2,"gold":4294967297}])"});
  EXPECT_THAT(fieldOf(RankVO::ranks_arr, &st_Rank::userId), ElementsAre(2, 1));
  EXPECT_THAT(takeEvents(), ElementsAre("ranking"));
}

TEST_F(Model, TheOlderProfileBoundsItsLandAndAnnouncesALevelOnce) {
  UserVO::updateByJSON(Json::parse(R"({"land":40,"gold":10,"exp":90})"));
  // The amount is a change and not a new balance: 10 - 3 = 7.
  UserVO::updateMoney(Json::parse(R"({"gold":-3})"));
  UserVO::addExp(10);
  // The first call brings exp from 90 to 100 and announces the level; this one reaches 110 and
  // must stay silent.
  UserVO::addExp(10);

  EXPECT_EQ(UserVO::gold, 7);
  // Land of 40 is capped at 36 trees, while numLand comes out as 50.
  EXPECT_EQ(UserVO::homestead.maxTreeNum, 36);
  EXPECT_EQ(UserVO::homestead.numLand, 50);
  EXPECT_THAT(host->requests, ElementsAre(R"({"functionName":5,"params":[2,2,""]})"));
}

}  // namespace
}  // namespace cardhall::test
