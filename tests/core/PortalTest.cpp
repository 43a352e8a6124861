/*
 * Runs the portal calls against a scripted server and checks what is sent, what the screens are
 * told and what stays on disk. A test scripts a reply, makes the call, settles the traffic and
 * then takes the recorded events or requests; taking them also empties the record, so each check
 * sees only what came since the last one. Purchase receipts get the most attention: they are kept
 * sealed until the portal settles them, and must survive failed requests, damaged storage, a full
 * disk and a restart, imitated by copying the data files to another folder.
 */
#include <csignal>

#include <sys/resource.h>

#include "core/crypto/Crypto.h"
#include "core/crypto/TokenStore.h"
#include "core/model/EmailVO.h"
#include "core/model/HistoryVO.h"
#include "core/model/UserVO.h"
#include "core/portal/ApiAuthen.h"
#include "core/portal/ApiCallBatcher.h"
#include "core/portal/ApiEmail.h"
#include "core/portal/ApiPayment.h"
#include "core/portal/KeptReceipts.h"
#include "core/text/Hex.h"
#include "tests/core/CoreFixture.h"

namespace cardhall::test {
namespace {

using testing::IsSupersetOf;
using Params = std::map<std::string, std::string>;

class Portal : public CoreFixture {
 protected:
  // What the screens are told when `call` is answered with `body`.
  Texts exchange(const Callback& call, const std::string& path, const std::string& body) {
    // The reply has to be in place before the call, and the events are complete only after
    // settling.
    server.reply(path, body);
    call();
    settleHttp();
    return takeEvents();
  }

  // Takes all recorded requests and returns the params of the newest, so at least one must have
  // arrived since they were last taken.
  Params lastParams() { return server.takeRequests().back().params; }

  static void pass(int seconds) {
    // Advances in steps of one second, so that a timer falls due at its own second. With 0 seconds
    // only the traffic is settled.
    for (int i = 0; i < seconds; ++i) Scheduler::getInstance().tick(1);
    settleHttp();
  }
};

TEST_F(Portal, SignsTheRawValuesInKeyOrderWithASecretThatIsNotSent) {
  ApiPortal::domain = "portal.example";
  UserVO::deviceId = "__abc";
  UserVO::setToken("tok");
  // The fixed call number keeps the signature reproducible.
  ApiPortal request(ApiPortal::kAward, "history", 42);
  // The second "a" is ignored, the first value stays. Values are signed raw, "x y" and "é", but
  // appear encoded in the address.
  request.putParams("c", "é").putParams("b", "x y").putParams("a", 1).putParams("a", 2);

  // The MD5 of "a=1b=x yc=écall_id=42dv=__abck=0123456789abcdefmethod=historyos=1sk=tokv=7".
  EXPECT_EQ(request.getUrl(),
            "http://portal.example/mapi/award?&a=1&b=x%20y&c=%C3%A9&call_id=42&dv=__abc&method=history&os=1&sk=tok&v=7"
            "&sig=a53f22e75b0f7b0e0316054f9d5f4426");
}

TEST_F(Portal, TheLogCarriesNoSecret) {
  UserVO::setToken("SECRET");
  ApiPortal request(ApiPortal::kAuthen, "login");
  for (const char* key : {"password", "curPass", "newPass", "pin", "iapSign", "iapToken", "token", "gcm", "seri"}) {
    request.putParams(key, "SECRET");
  }
  // No reply is scripted for this path, so the answer reports that it was not delivered.
  request.putParams("username", "an").sendRequest([](const PortalAnswer& answer) { EXPECT_FALSE(answer.isDelivered); });
  settleHttp();

  // The signature is left out of the log as well.
  EXPECT_THAT(logged, HasSubstr("&username=an&v=7&sig=\n"));
  EXPECT_THAT(logged, Not(HasSubstr("SECRET")));
  EXPECT_THAT(logged, Not(HasSubstr(Deployment::current().portalSecret)));
  // The masking concerns the log alone; the server still receives the real value.
  EXPECT_EQ(lastParams()["password"], "SECRET");
}

TEST_F(Portal, ACardCountsOnlyWithCodeOne) {
  const struct {
    const char* body;
    Texts events;
    Gold gold;
  } cases[] = {
      {R"({"ec":1,"msg":"m","da":{"g":5000000000.7}})", {"dialog m", "profile"}, 5'000'000'000},
      {R"({"ec":1,"msg":"m"})", {"dialog m", "profile"}, 10},
      {R"({"ec":0,"msg":"m","da":{"g":99}})", {"dialog m"}, 10},
      {R"({"ec":-7,"msg":"m"})", {"dialog m", "dialog expired", "acknowledged"}, 10},
      {"<html>", {}, 10},
  };
  // Copies each case because its events are extended below. Gold of 5000000000.7 loses its
  // fraction, code 1 without an amount keeps the balance, and code 0, a success for other calls,
  // credits nothing here.
  for (auto [body, events, gold] : cases) {
    UserVO::gold = 10;
    // These three come first whatever the answer; for "<html>" nothing follows them.
    events.insert(events.begin(), {"wait 30", "stop", "unblock"});
    EXPECT_EQ(exchange([] { ApiPayment::payCard(2, "11 22", "S9"); }, "/mapi/payment", body), events) << body;
    EXPECT_EQ(UserVO::gold, gold) << body;
  }
  EXPECT_THAT(lastParams(),
              IsSupersetOf(Params{{"method", "pay_card"}, {"card_type", "2"}, {"pin", "11 22"}, {"seri", "S9"}}));
}

TEST_F(Portal, AMissingOrMistypedCodeIsNoSuccess) {
  const auto change = [] { ApiPayment::changeReward(5, 3); };
  // A loose conversion would turn each of these into 0, the code for success: 4294967296 is 2^32
  // and leaves 0 in 32 bits, and 0.5 would be cut to 0. The empty entry leaves the code out
  // altogether.
  for (const std::string code :
       {"", R"("ec":"0",)", R"("ec":null,)", R"("ec":false,)", R"("ec":0.5,)", R"("ec":4294967296,)"}) {
    exchange(change, "/mapi/award", "{" + code + R"("da":{"g":99}})");
    EXPECT_EQ(UserVO::gold, 0) << code;
  }
  exchange(change, "/mapi/award", R"({"ec":0,"da":{"g":99}})");
  EXPECT_EQ(UserVO::gold, 99);
  EXPECT_THAT(lastParams(), IsSupersetOf(Params{{"method", "change_award"}, {"award_id", "5"}, {"vendor_id", "3"}}));
}

TEST_F(Portal, AStoreReceiptIsKeptSealedUntilThePortalCreditsOrRefusesIt) {
  // Sends the same receipt each time, so a count that stays at 1 also shows that it is not kept
  // twice.
  const auto keptAfter = [this](const ScriptedHttpServer::Reply& reply) {
    server.reply("/mapi/payment", reply);
    ApiPayment::sendIAP("SIGN", "RECEIPT");
    settleHttp();
    return KeptReceipts::of(7).size();
  };
  UserVO::userId = 7;
  UserVO::setToken("tok");
  // Lost on the way, or refused for the token and not for the receipt: it is kept.
  EXPECT_EQ(keptAfter({.body = R"({"ec":-7,"msg":"m"})"}), 1U);
  EXPECT_EQ(keptAfter({.body = "<html>"}), 1U);
  EXPECT_EQ(keptAfter({.body = R"({"msg":"m"})"}), 1U);
  EXPECT_EQ(keptAfter({.status = 503}), 1U);
  // The hex digits spell "SIGN", so an encoded but unsealed copy would be found too.
  EXPECT_THAT(*readFile(data.path() + "/defaults.json"), Not(testing::ContainsRegex("SIGN|RECEIPT|5349474E")));
  // Settled: credited, or refused as credited already.
  EXPECT_EQ(keptAfter({.body = R"({"ec":0,"msg":"m","da":{"g":1}})"}), 0U);
  EXPECT_EQ(keptAfter({.body = R"({"ec":-1,"msg":"m"})"}), 0U);
  takeEvents();

  // Another player's receipt and this one's outlast the run, and the next login sends this one alone, under its token.
  server.reply("/mapi/payment", {.status = 503});
  // Bought by player 8 while player 7 is logged in: the receipt belongs to the player of the
  // purchase.
  ApiPayment::sendIAP("SIGN", "THEIRS", {.number = -1, .token = "theirs", .userId = 8});
  ApiPayment::sendIAP("SIGN", "MINE");
  settleHttp();
  // From here on only the resent receipt is to be counted.
  server.takeRequests();
  takeEvents();
  const TemporaryFolder nextRun;
  // Both files are needed: the first holds the sealed receipts, the second the key that opens
  // them.
  for (const char* file : {"/defaults.json", "/token.key"}) {
    writePrivateFile(nextRun.path() + file, *readFile(data.path() + file));
  }
  UserDefault::getInstance().setDirectory(nextRun.path());
  UserVO::setToken("new");
  UserVO::gold = 10;
  server.reply("/mapi/payment", R"({"ec":0,"msg":"bought","da":{"g":90}})");
  ApiPayment::resendKeptReceipts();
  settleHttp();
  const auto resent = server.takeRequests();
  ASSERT_EQ(resent.size(), 1U);
  // The request goes out under the new token, although the receipt was bought under "tok".
  EXPECT_THAT(resent[0].params, IsSupersetOf(Params{{"sk", "new"}, {"iapToken", "MINE"}, {"iapSign", "SIGN"}}));
  EXPECT_THAT(takeEvents(), ElementsAre("dialog bought", "profile"));
  // The amount in the answer is the new balance and replaces the 10.
  EXPECT_EQ(UserVO::gold, 90);
  EXPECT_THAT(KeptReceipts::of(7), testing::IsEmpty());
  EXPECT_EQ(KeptReceipts::of(8).size(), 1U);
}

TEST_F(Portal, KeptReceiptsThatCannotBeReadAreSetAsideAndTheNextPurchaseStartsAFreshList) {
  UserDefault& defaults = UserDefault::getInstance();
  UserVO::userId = 7;
  UserVO::setToken("tok");
  // Sealed with the right key, but an object where a list is expected. It serves as the last case
  // below.
  TokenStore::saveSealed("scratch", R"({"u":7,"s":"SIGN","t":"OLD"})");
  const struct {
    std::string stored;
    std::string keptAs;
  } cases[] = {
      {"", ""},
      {"plain", "kReceipts.damaged"},
      {toHex(crypto::seal(R"([{"u":7,"s":"SIGN","t":"OLD"}])", std::string(crypto::kKeySize, 'k'))),
       "kReceipts.damaged-2"},
      {defaults.getStringForKey("scratch"), "kReceipts.damaged-3"},
  };
  server.reply("/mapi/payment", {.status = 503});
  // The stored texts are in turn empty, not sealed, sealed under another key, and sealed properly
  // with the wrong content. All cases share one data folder, so the texts set aside pile up and
  // get "-2" and "-3"; the empty one is not worth keeping.
  for (const auto& [stored, keptAs] : cases) {
    defaults.setStringForKey("kReceipts", stored);
    ApiPayment::sendIAP("SIGN", "NEW");
    settleHttp();
    EXPECT_THAT(fieldOf(KeptReceipts::of(7), &KeptReceipt::token), ElementsAre("NEW")) << keptAs;
    // Empties the log while reading it, so each case is judged by its own messages.
    const std::string said = std::exchange(logged, {});
    if (keptAs.empty()) {
      EXPECT_THAT(said, Not(HasSubstr("damaged")));
    } else {
      // The unreadable text is moved as it was, byte for byte.
      EXPECT_EQ(defaults.getStringForKey(keptAs), stored);
      EXPECT_THAT(said, HasSubstr("kept as " + keptAs + "\n"));
    }
  }
  // What decrypts can still be rescued.
  EXPECT_EQ(TokenStore::loadSealed("kReceipts.damaged-3"), R"({"u":7,"s":"SIGN","t":"OLD"})");
}

TEST_F(Portal, NothingSealedReachesTheDiskBeforeItsKeyAndAFailedKeyIsWrittenAtTheNextSave) {
  const std::string keyFile = data.path() + "/token.key";
  const std::string settings = data.path() + "/defaults.json";
  UserVO::userId = 7;
  // Every write to a file fails, as on a full disk, in this process alone.
  rlimit sizes{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &sizes), 0);
  // Lowers only the soft limit. The hard one stays, so the process may raise the limit again
  // afterwards.
  const rlimit full{0, sizes.rlim_max};
  // Writing beyond the limit raises this signal, which would end the process by default. Ignored,
  // it lets the write fail with an error instead.
  const auto signalled = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  UserVO::setToken("tok");
  // Restored before anything is checked, since the test's own output may go to a file too.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &sizes), 0);
  std::signal(SIGXFSZ, signalled);

  // The login holds for this run, and only the settings that need no key reach the disk.
  EXPECT_EQ(UserVO::getToken(), "tok");
  EXPECT_THAT(logged, testing::ContainsRegex("token.key cannot be written; .* this run"));
  // Saves the settings while writing works again. The key is still not on disk, so the sealed
  // token must be held back from the file.
  UserVO::storeUserName("an");
  EXPECT_FALSE(std::filesystem::exists(keyFile));
  EXPECT_THAT(readFile(settings).value_or(""), Not(HasSubstr("kToken")));

  server.reply("/mapi/payment", {.status = 503});
  // Keeping the receipt saves a sealed value, which writes the missing key first; after that the
  // token can follow.
  ApiPayment::sendIAP("SIGN", "MINE");
  settleHttp();
  const TemporaryFolder nextRun;
  for (const std::string& file : {keyFile, settings}) {
    // A missing file is copied as empty, so the checks below fail instead of the test crashing
    // here.
    writePrivateFile(nextRun.path() + "/" + std::filesystem::path(file).filename().string(),
                     readFile(file).value_or(""));
  }
  UserDefault::getInstance().setDirectory(nextRun.path());
  EXPECT_EQ(UserVO::getToken(), "tok");
  EXPECT_THAT(fieldOf(KeptReceipts::of(7), &KeptReceipt::token), ElementsAre("MINE"));
}

TEST_F(Portal, FetchesHistoryAndMailsAndLogoutForgetsThem) {
  UserVO::setToken("tok");
  EXPECT_THAT(exchange(ApiPayment::getHistory, "/mapi/award", R"({"ec":-7,"msg":"m"})"),
              ElementsAre("dialog m", "dialog expired", "acknowledged"));
  EXPECT_THAT(exchange(ApiPayment::getHistory, "/mapi/award", R"({"ec":0,"da":[{"id":1,"pin":"777"}]})"),
              ElementsAre("history"));
  EXPECT_THAT(fieldOf(HistoryVO::data, &st_History::pin), ElementsAre("777"));

  EXPECT_THAT(exchange(ApiEmail::getEmailNotify, "/mapi/news", R"({"ec":3,"msg":"m"})"), ElementsAre("dialog m"));
  // Unlike the history call, the mail call shows no message of the portal's when the login has
  // expired.
  EXPECT_THAT(exchange(ApiEmail::getEmailNotify, "/mapi/news", R"({"ec":-7,"msg":"m"})"),
              ElementsAre("dialog expired", "acknowledged"));
  EXPECT_THAT(
      exchange(ApiEmail::getEmailNotify, "/mapi/news", R"({"ec":0,"da":[{"id":3},{"id":9},{"id":5},{"id":9}]})"),
      ElementsAre("badges"));
  // The highest id comes first, and the repeated 9 is listed once.
  EXPECT_THAT(fieldOf(EmailVO::emailData, &st_emaildata::id), ElementsAre(9, 5, 3));

  EXPECT_THAT(exchange(ApiAuthen::logout, "/mapi/authen", R"({"ec":4})"),
              ElementsAre("wait 15", "stop", "dialog no logout"));
  // A refused logout leaves the player logged in.
  EXPECT_EQ(UserVO::getToken(), "tok");
  EXPECT_THAT(exchange(ApiAuthen::logout, "/mapi/authen", R"({"ec":0})"),
              ElementsAre("wait 15", "stop", "logged out", "badges"));
  EXPECT_EQ(UserVO::getToken(), "");
  EXPECT_TRUE(HistoryVO::data.empty());
  EXPECT_TRUE(EmailVO::emailData.empty());
}

TEST_F(Portal, WithoutAPortalHostTheFailurePathRuns) {
  ApiPortal::domain.clear();
  // The scripted success must never be used: the waiting ends, but nobody is logged out.
  EXPECT_THAT(exchange(ApiAuthen::logout, "/mapi/authen", R"({"ec":0})"), ElementsAre("wait 15", "stop"));
}

TEST_F(Portal, ABatchLeavesFourSecondsAfterItsLatestCallOrWithItsTenth) {
  ApiCallBatcher batcher;
  // Every call starts the four seconds anew, so with one call every three seconds nothing leaves
  // in 27 seconds. One more second then completes the wait after the ninth.
  for (int i = 0; i < 9; ++i) {
    batcher.addCall("f", {i});
    pass(3);
  }
  EXPECT_TRUE(server.takeRequests().empty());
  pass(1);
  EXPECT_EQ(Json::parse(lastParams()["p"]).elements().size(), 9U);

  for (int i = 0; i < 10; ++i) batcher.addCall("f", {i});
  // No time passes here: the tenth call itself sends the batch.
  pass(0);
  EXPECT_EQ(server.takeRequests().size(), 1U);
  // The wait begun by the earlier calls must not send a second batch afterwards.
  pass(5);
  EXPECT_TRUE(server.takeRequests().empty());
}

TEST_F(Portal, ABatchIsAnEncodedFormThatMarksTheFirstOfAPlayer) {
  ApiCallBatcher batcher;
  const auto send = [&] {
    // Unencoded, the "&r=9" in this value would read as a form field of its own.
    batcher.addCall("f", {"a&r=9"});
    batcher.sendBatch();
    pass(0);
    return server.takeRequests().back().body;
  };
  EXPECT_EQ(send(), "u=0&a=&p=%5B%7B%22functionName%22%3A%22f%22%2C%22params%22%3A%5B%22a%26r%3D9%22%5D%7D%5D&r=1&o=0");
  // A change of player sets r to 1 once more; the next batch of the same player has 0.
  UserVO::userId = 8;
  EXPECT_THAT(send(), testing::EndsWith("&r=1&o=0"));
  EXPECT_THAT(send(), testing::EndsWith("&r=0&o=0"));
}

}  // namespace
}  // namespace cardhall::test
