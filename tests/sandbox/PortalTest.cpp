/*
 * Calls the sandbox's web side, mostly through signed GET requests, and checks the JSON codes
 * along with the gold in the account. callPortal signs and sends, call adds the method and the
 * fixture's token, and code keeps just the result. Answers come without stepping the box, except
 * that delayed ones wait for its clock; those calls run on a second thread while the test steps. A
 * new account holds 500,000, which the sums below build on.
 */
#include <filesystem>
#include <fstream>
#include <future>

#include <gmock/gmock.h>

#include "sandbox/players/Secrets.h"
#include "tests/sandbox/Peer.h"
#include "tests/wire/WaitUntil.h"

namespace cardhall::test {
namespace {

using sandbox::Sandbox;
using testing::HasSubstr;
using testing::Not;
using Parameters = std::map<std::string, std::string>;

Json signIn(const Sandbox& box, const char* method, const char* name, const char* password) {
  return callPortal(box, "authen", {{"method", method}, {"username", name}, {"password", password}, {"type", "3"}});
}

std::string tokenOf(const Json& answer) { return answer["da"]["session"]["token"].asString(); }

class PortalTest : public testing::Test {
 protected:
  // insert keeps a parameter the caller gave, so a test can pass its own sk. The token is read
  // from lan at each call: assigning lan.token changes who is calling.
  Json call(const std::string& path, const std::string& method, Parameters parameters = {}) {
    parameters.insert({{"method", method}, {"sk", lan.token}});
    return callPortal(box, path, parameters);
  }
  // 99 stands in for a missing ec, so an answer without one cannot pass for 0.
  int code(const std::string& path, const std::string& method, const Parameters& parameters = {}) {
    return call(path, method, parameters)["ec"].asInt(99);
  }
  WebReply get(const std::string& target, const char* host = "webHost") {
    return fetch(box.deployment()[host].asString(), target);
  }

  Sandbox box;
  Sandbox::Login lan = box.createAccount("lan");
};

TEST_F(PortalTest, BothHostsNameAWorkingServerForEveryGame) {
  for (const char* host : {"configHost", "alternateConfigHost"}) {
    const Json config = get("/cp/info.php?os=1&dv=x&v=1", host).json();
    EXPECT_EQ(config["md"].asString(), box.deployment()["webHost"].asString());
    for (const char* game : {"TienLenTT", "TienLenDL", "Samloc", "BaCay", "Lieng", "Binh", "XocDia", "MiniGame"}) {
      EXPECT_EQ(config["info"]["server"][game].asString(), "127.0.0.1:0:" + std::to_string(box.port(game)));
      EXPECT_EQ(config["info"]["MiniGame"]["TaiXiu"][game].asInt(), 1);
      // An answered request shows that a server really listens at the port named above.
      GamePeer(box, game).ask(0);
    }
  }
}

TEST_F(PortalTest, ChecksTheSignatureOverEveryParameter) {
  // A known digest comes first, so that a failure below points to the signing and not to md5.
  ASSERT_EQ(sandbox::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  const std::string secret = box.deployment()["portalSecret"].asString();
  // The signature covers decoded values in key order: %20%C3%A9 counts as a space and é, and the
  // secret takes its place as k without being sent.
  const std::string query = "/mapi/award?&a=x%20%C3%A9&method=history&sk=" + lan.token;
  const std::string signature = "&sig=" + sandbox::md5("a=x ék=" + secret + "method=historysk=" + lan.token);
  EXPECT_EQ(get(query + signature).json()["ec"].asInt(99), 0);

  const std::string ownSecret = "&k=mine&sig=" + sandbox::md5("a=x ék=minemethod=historysk=" + lan.token);
  // Refused in turn: no signature, an empty one, a parameter added after signing, and a k of the
  // caller's choosing that its signature does match.
  for (const std::string& target : {query, query + "&sig=", query + "&z=1" + signature, query + ownSecret}) {
    EXPECT_EQ(get(target).json()["ec"].asInt(), -2) << target;
  }
}

TEST_F(PortalTest, FollowsAnAccountFromRegistrationToLogout) {
  // Ampersand, space and plus have meanings of their own in a query, so this password shows that
  // they survive the trip.
  const Json registered = signIn(box, "register", "minh", "p&ss w+rd");
  EXPECT_EQ(registered["da"]["user_info"]["gold"].asInt(), 500'000);
  EXPECT_EQ(Json::parse(registered["da"]["conf"].asString())["vendor"][0]["n"].asString(), "Viettel");
  EXPECT_EQ(signIn(box, "register", "minh", "other")["ec"].asInt(), -23);
  EXPECT_EQ(signIn(box, "register", "mi nh", "other")["ec"].asInt(), -1);
  EXPECT_EQ(signIn(box, "login", "minh", "wrong")["ec"].asInt(), -24);
  // An unknown name gets the same -24 as a wrong password.
  EXPECT_EQ(signIn(box, "login", "nobody", "")["ec"].asInt(), -24);

  // From here on the fixture's calls are made as minh.
  lan.token = tokenOf(signIn(box, "login", "minh", "p&ss w+rd"));
  EXPECT_EQ(call("authen", "get_info")["da"]["user_info"]["displayName"].asString(), "minh");
  EXPECT_EQ(code("authen", "change_password", {{"curPass", "wrong"}, {"newPass", "new"}}), -1);
  const Json changed = call("authen", "change_password", {{"curPass", "p&ss w+rd"}, {"newPass", "new"}});
  // A new password voids the old token and hands out another in da. The wrong attempt before it
  // left the token valid, or the change itself would have been refused.
  EXPECT_EQ(code("authen", "get_info"), -7);
  lan.token = changed["da"].asString();
  EXPECT_EQ(code("authen", "logout"), 0);
  EXPECT_EQ(code("authen", "get_info"), -7);
  EXPECT_EQ(code("authen", "get_info", {{"sk", ""}}), -7);
  EXPECT_EQ(signIn(box, "login", "minh", "new")["ec"].asInt(99), 0);
}

TEST_F(PortalTest, KnowsAGuestAgainByTheDevice) {
  const auto guest = [&](const char* token) { return call("authen", "login", {{"type", "2"}, {"token", token}}); };
  const Json first = guest("guest:a")["da"];
  const Json again = guest("guest:a")["da"];
  EXPECT_EQ(first["in"].asInt(), 1);
  EXPECT_EQ(again["in"].asInt(99), 0);
  // The unequal fallbacks keep two missing ids from comparing equal.
  EXPECT_EQ(again["session"]["user_id"].asInt(), first["session"]["user_id"].asInt(99));
  EXPECT_NE(guest("guest:b")["da"]["session"]["user_id"].asInt(), first["session"]["user_id"].asInt());
  EXPECT_EQ(guest("forged")["ec"].asInt(), -24);
  // A guest's account cannot be entered as a named one, with the token's digest for a name and no
  // password.
  EXPECT_EQ(signIn(box, "login", sandbox::sha256("guest:a").c_str(), "")["ec"].asInt(), -24);
}

TEST_F(PortalTest, MailedAndExchangedCardsWorkOnce) {
  const Json listed = call("news", "get_news")["da"][0];
  EXPECT_EQ(listed["status"].asInt(99), 0);
  const Json mail = call("news", "get_news_detail", {{"new_id", listed["id"].dump()}})["da"];
  EXPECT_EQ(mail["type"].asInt(), 2);
  EXPECT_EQ(call("news", "get_news")["da"][0]["status"].asInt(), -1);

  const auto pay = [&](const Json& vendor, const Json& pin, const Json& serial) {
    return code("payment", "pay_card",
                {{"card_type", vendor.dump()}, {"pin", pin.asString()}, {"seri", serial.asString()}});
  };
  // Wrong attempts do not use the card up: the right one still succeeds after them, with code 1
  // and not 0, and adds 200,000 once.
  EXPECT_EQ(pay(3, mail["pin"], mail["seri"]), -1);
  EXPECT_EQ(pay(mail["vendor"], "1", mail["seri"]), -1);
  EXPECT_EQ(pay(mail["vendor"], mail["pin"], mail["seri"]), 1);
  EXPECT_EQ(pay(mail["vendor"], mail["pin"], mail["seri"]), -1);
  EXPECT_EQ(box.gold(lan.userId), 700'000);

  for (const char* award : {"0", "4", "7"}) {
    EXPECT_EQ(code("award", "change_award", {{"award_id", award}, {"vendor_id", "2"}}), -1) << award;
  }
  // The exchange costs 120,000, from 700,000 down to 580,000, and its card brings back 100,000.
  EXPECT_EQ(call("award", "change_award", {{"award_id", "1"}, {"vendor_id", "2"}})["da"]["g"].asInt(), 580'000);
  const Json history = call("award", "history")["da"];
  ASSERT_EQ(history.elements().size(), 1u);
  EXPECT_EQ(pay(history[0]["vendor_id"], history[0]["pin"], history[0]["serial"]), 1);
  EXPECT_EQ(box.gold(lan.userId), 680'000);
}

TEST_F(PortalTest, CreditsEachPurchaseAndEventOnce) {
  const auto buy = [&](const char* sign, const char* token) {
    return code("payment", "iap", {{"iapSign", sign}, {"iapToken", token}});
  };
  EXPECT_EQ(buy("sandbox", "p3:a"), 0);
  // The first is a repeat of the purchase above; the others name another product or lack a part.
  for (const char* token : {"p3:a", "p9:b", ":b", "p3", ""}) EXPECT_EQ(buy("sandbox", token), -1) << token;
  EXPECT_EQ(buy("", "p3:b"), -1);
  EXPECT_EQ(fetch(box.deployment()["webHost"].asString(), "/mobile", "u=1001&p=%5B%5D").json()["ec"].asInt(99), 0);
  EXPECT_EQ(box.webRequests(Sandbox::kBatch).at(0).parameters.at("p"), "[]");
  // The one accepted purchase brought 500,000, and the refused ones nothing.
  EXPECT_EQ(box.gold(lan.userId), 1'000'000);

  EXPECT_EQ(call("minigame", "event_reward", {{"action_id", "1"}})["da"]["cgold"].asInt(), 1'020'000);
  EXPECT_EQ(code("minigame", "event_reward", {{"action_id", "1"}}), -1);
  EXPECT_EQ(call("authen", "get_info")["da"]["event_rewards"].dump(), R"({"1":true,"2":false})");
}

TEST_F(PortalTest, NoticesNeedATokenButNoSignature) {
  const std::string query = "/mapi/authen?deviceId=custome&os=1&sk=" + lan.token;
  const Json id = get(query + "&method=get_notify").json()["da"][1]["id"];
  EXPECT_EQ(get(query + "&method=get_notify_detail&notify_id=" + id.dump()).json()["da"]["id"].dump(), id.dump());
  box.expireTokens();
  EXPECT_EQ(get(query + "&method=get_notify").json()["ec"].asInt(), -7);
}

TEST_F(PortalTest, AFaultSpoilsOnlyItsOwnMethodAndChangesNothing) {
  // One signed claim is repeated under each fault. The reward is paid once, so the 530,000 at the
  // end shows that no fault had carried the claim out.
  const std::string claim =
      signedTarget("minigame", {{"method", "event_reward"}, {"action_id", "2"}, {"sk", lan.token}},
                   box.deployment()["portalSecret"].asString());
  const auto under = [&](Sandbox::WebFault fault) {
    box.setWebFault("event_reward", fault);
    return get(claim);
  };
  EXPECT_EQ(under(Sandbox::WebFault::Failing).status, 500);
  EXPECT_EQ(under(Sandbox::WebFault::Silent).body, "");
  EXPECT_TRUE(under(Sandbox::WebFault::Malformed).json().isMissing());
  EXPECT_EQ(under(Sandbox::WebFault::Refusing).json()["msg"].asString(), Sandbox::kRefusal);
  EXPECT_EQ(code("authen", "get_info"), 0);
  EXPECT_EQ(under(Sandbox::WebFault::None).json()["da"]["g"].asInt(), 530'000);

  box.setConfigHostsDown(true, false);
  box.setGate(Sandbox::Gate::OptionalUpdate, "new", "http://x");
  box.setConfig({"info", "server", "BaCay"}, "odd");
  EXPECT_EQ(get("/cp/info.php", "configHost").status, 500);
  const Json config = get("/cp/info.php", "alternateConfigHost").json();
  EXPECT_EQ(config["m"].dump(), R"({"m":2,"msg":"new","l":"http://x"})");
  EXPECT_EQ(config["info"]["server"]["BaCay"].asString(), "odd");
  EXPECT_TRUE(config["info"]["server"]["Lieng"].isString());
}

// A slow host does the work when the request comes, and answers when the sandbox's clock says so.
TEST_F(PortalTest, ASlowMethodIsServedAtOnceAndAnsweredOnTheClock) {
  const auto held = [this] { return box.heldWebAnswers().waiting; };
  box.setWebDelay("logout", 2);
  // fetch blocks until the answer arrives, so it needs its own thread while this one steps the
  // clock.
  auto logout = std::async(std::launch::async, [this] { return code("authen", "logout"); });
  waitUntil("the logout is held", [&] { return held() == 1; });
  EXPECT_EQ(code("authen", "get_info"), -7);
  // 1.9 seconds stay short of the delay of 2, and the 0.2 below pass it. The real wait in between
  // shows that the answer is held and not merely on its way.
  box.step(1.9);
  EXPECT_EQ(logout.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
  box.step(0.2);
  EXPECT_EQ(held(), 0);
  EXPECT_EQ(logout.get(), 0);

  box.setWebDelay("get_info", 1'000);
  auto info = std::async(std::launch::async, [this] { return code("authen", "get_info"); });
  waitUntil("the token check is held", [&] { return held() == 1; });
  box.releaseWebAnswers();
  EXPECT_EQ(info.get(), -7);
  // Nobody steps the clock for this call, so releasing the answers has to lift the delay as well.
  EXPECT_EQ(code("authen", "get_info"), -7);
  EXPECT_EQ(box.heldWebAnswers().overdue, 0);
}

TEST(SandboxData, OutlivesARestartWithoutSecretsInTheClear) {
  const std::string folder = testing::TempDir() + "cardhall-sandbox-" + sandbox::randomHex(8);
  const std::string file = folder + "/accounts.json";
  Sandbox::Login lan;
  std::string before;
  {
    // The scope ends this box, so the next one reads what it left in the folder. That one is not
    // given these password rounds, and the login with the old password must still succeed.
    Sandbox box({.dataDir = folder, .passwordRounds = 3});
    lan = box.createAccount("lan", "hunter2");
    const int twin = box.createAccount("twin", "hunter2").userId;
    // Equal passwords must not be recognisable by equal hashes.
    EXPECT_NE(box.account(lan.userId).passwordHash, box.account(twin).passwordHash);
    // Beyond 32 bits, hence asInt64 below.
    box.setGold(lan.userId, 9'000'000'000);
    before = box.account(lan.userId).toJson().dump();
  }
  {
    Sandbox box({.dataDir = folder});
    EXPECT_EQ(box.account(lan.userId).toJson().dump(), before);
    const Json info = callPortal(box, "authen", {{"method", "get_info"}, {"sk", lan.token}});
    EXPECT_EQ(info["da"]["user_info"]["gold"].asInt64(), 9'000'000'000);
    std::string stored;
    std::getline(std::ifstream(file), stored);
    // Finding twin shows that account data was really read; the two negative checks alone would
    // also pass on an empty line.
    EXPECT_THAT(stored, testing::AllOf(HasSubstr("twin"), Not(HasSubstr("hunter2")), Not(HasSubstr(lan.token))));
    EXPECT_EQ(signIn(box, "login", "lan", "hunter2")["ec"].asInt(99), 0);
  }
  // The temporary stream closes at the end of the statement, so the broken JSON is on disk before
  // the sandbox starts. It must throw and not begin with empty accounts.
  std::ofstream(file) << "[{";
  EXPECT_THROW(Sandbox({.dataDir = folder}), std::runtime_error);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace cardhall::test
