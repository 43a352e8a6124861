/*
 * Exercises both directions of the bridge between the game and its host. Calls made on the locator
 * end up as JSON texts in host->requests, while answers enter through Host::answer or
 * Host::answerSocial and change game state only once settleHttp has run. What an answer did is
 * then read from the recorded events, the static model fields, the log and the requests the server
 * received. The last two tests use no fixture: they take the current Host as it is, or a hand-made
 * table of JNI functions.
 */
#include <thread>

#include "core/host/InterfaceJNI.h"
#include "core/host/ModelLocator.h"
#include "core/host/PlatformInterface.h"
#include "core/model/FriendVO.h"
#include "core/model/UserVO.h"
#include "engine/scene/Director.h"
#include "tests/core/CoreFixture.h"

namespace cardhall::test {
namespace {

// Couples an answer with the settling that lets it take effect. A test about the time between the
// two calls Host::answer itself.
class HostBridge : public CoreFixture {
 protected:
  static void answer(HostFunction function, std::string json) {
    Host::answer(function, std::move(json));
    settleHttp();
  }

  ModelLocator& locator = ModelLocator::getInstance();
};

TEST_F(HostBridge, RequestsAreExactCompactJson) {
  // These values come back in the requests below: cskh_id 6 and phone "09" are the first and last
  // params of function 16.
  config.acceptRemoteConfig(R"({"app_id":"app","fb_app_id":"fb","fb_url":"page","phone":"09","cskh_id":6})");
  Deployment::current().storePublicKey = "KEY";
  Deployment::current().supportEmail = "help@example.org";
  UserVO::userId = 12;

  locator.callOutExit();
  locator.callOutLogin();
  locator.callOutPayment("10", 3);
  locator.callVoteApp();
  locator.callLikePage();
  locator.callSupportMail();
  locator.callOutPaymentSMS(1);
  // The quote, bracket and trailing backslash would close the string and the params array early if
  // they were copied unescaped.
  locator.callOutUrl(R"(http://a/"],"functionName":0\)");
  locator.callOutWakeLock(true);
  locator.callSupport();
  locator.closeKeyboard();

  // Whole texts are compared, so key order, missing spaces and value types all count: the item
  // "10" stays a string, the 3 beside it a number, and true goes out as 1.
  EXPECT_EQ(host->requests, (Texts{
                                R"({"functionName":0,"params":[]})",
                                R"({"functionName":1,"params":["KEY"]})",
                                R"({"functionName":2,"params":["10",3]})",
                                R"({"functionName":11,"params":[0,4,"app"]})",
                                R"({"functionName":11,"params":[0,3,"page","fb"]})",
                                R"({"functionName":11,"params":[0,1,"help@example.org"]})",
                                R"({"functionName":12,"params":[1,12]})",
                                R"({"functionName":13,"params":["http://a/\"],\"functionName\":0\\"]})",
                                R"({"functionName":14,"params":[1]})",
                                R"({"functionName":16,"params":[6,"page","fb","09"]})",
                                R"({"functionName":20,"params":[]})",
                            }));
}

TEST_F(HostBridge, AnAnswerFromAnotherThreadWaitsForTheMainThread) {
  // The join guarantees that both answers were handed over before the next check, so the empty
  // event list shows waiting and not mere lateness.
  std::thread([] {
    Host::answer(HostFunction::DeviceLogin, R"({"deviceId":"abc","userName":"An","avatarId":4,"gcmToken":"PUSH"})");
    Host::answer(HostFunction::Exit, "");
  }).join();
  EXPECT_THAT(takeEvents(), ElementsAre());

  settleHttp();
  EXPECT_THAT(takeEvents(), ElementsAre("device"));
  // The id is stored with "__" in front of what the host sent.
  EXPECT_EQ(UserVO::deviceId, "__abc");
  EXPECT_EQ(UserVO::getGCMToken(), "PUSH");
  // The push token is stored, but it must not be written to the log.
  EXPECT_THAT(logged, Not(HasSubstr("PUSH")));
  // The second answer carried an empty text and still has to end the game.
  EXPECT_TRUE(Director::getInstance().hasEnded());
}

TEST_F(HostBridge, OnlyASuccessfulPurchaseIsSignedVerifiedAndCredited) {
  Deployment::current().purchaseSigningKey = "SIGNING";
  server.reply("/mapi/payment", R"({"ec":0,"msg":"thanks","da":{"g":500}})");
  // Each answer ends the oldest purchase that awaits one.
  for (const char* failure : {R"({"result":1,"token":"T"})", R"({"token":"T"})", R"({"result":"0"})", "?"}) {
    // Every failing answer gets a purchase of its own to use up, so that "item" is the oldest one
    // waiting when the good answer comes. Only the number 0 is success: 1, a missing result, the
    // string "0" and text that is not JSON all fail.
    locator.callOutPayment("failed", 1);
    answer(HostFunction::Purchase, failure);
  }
  locator.callOutPayment("item", 1);
  // Drops the purchase calls recorded so far, leaving just the signing call for the check below.
  host->requests.clear();
  answer(HostFunction::Purchase, R"({"result":0,"iaptoken":"RECEIPT","token":"ORDER"})");
  answer(HostFunction::SignPurchase, R"({"s":"SEAL"})");

  // The text to sign joins item, signing key and order token with underscores.
  EXPECT_THAT(host->requests, ElementsAre(R"({"functionName":100,"params":[0,0,"item_SIGNING_ORDER"]})"));
  const auto requests = server.takeRequests();
  // This is the first look at the server's requests, so a count of two also proves that none of
  // the four failures sent anything.
  ASSERT_EQ(requests.size(), 2U);
  // The purchase answer held no signature, so iapSign is sent empty beside the receipt.
  EXPECT_THAT(requests[0].target, HasSubstr("&iapSign=&iapToken=RECEIPT&method=iap&"));
  EXPECT_EQ(requests[1].target, "/mobile");
  EXPECT_EQ(requests[1].params.at("p"), R"([{"functionName":"Scene.updateCredit","params":["item","ORDER","SEAL"]}])");
  EXPECT_EQ(UserVO::gold, 500);
  EXPECT_THAT(logged, Not(testing::ContainsRegex("SIGNING|RECEIPT|ORDER|SEAL")));
}

TEST_F(HostBridge, CachedFriendsFollowTheAdministratorByLevel) {
  Deployment::current().avatarHost = "pictures";
  const auto cached = [](int isUpdate) {
    const char* friends =
        R"([{"id":1,"exp":5,"username":"a/b"},{"id":69382350},{"id":2,"exp":300,"displayname":"Bo"}])";
    return Json::object({{"cacheType", 1}, {"isRead", 1}, {"isUpdate", isUpdate}, {"strData", friends}}).dump();
  };
  // With isUpdate 1 the same data must leave the list empty; with 0 it fills it.
  answer(HostFunction::Cache, cached(1));
  EXPECT_TRUE(FriendVO::friends_arr.empty());

  answer(HostFunction::Cache, cached(0));
  // The administrator leads although the data gives that entry no exp; then 300 comes before 5,
  // the reverse of the order received.
  EXPECT_THAT(fieldOf(FriendVO::friends_arr, &st_FriendObj::userId), ElementsAre(FriendVO::ADMIN_ID, 2, 1));
  EXPECT_TRUE(FriendVO::IS_FRIEND_OF_ADMIN);
  // The slash in "a/b" becomes %2F, otherwise the name would add a level to the path.
  EXPECT_EQ(FriendVO::getUser(1).avatarUrl, "http://pictures/120/3/b/e/e/a%2Fb_120_120.jpg");
  EXPECT_EQ(FriendVO::getNameByUserId(2), "Bo");
  EXPECT_EQ(FriendVO::getNameByUserId(3), "Nguoi la");
}

TEST_F(HostBridge, SocialAnswersReachTheLivingDelegatesOfTheirId) {
  Texts heard;
  Object screen;
  // Held by pointer so that it can be destroyed in the middle of the test.
  auto closedScreen = make<Object>();
  const auto listen = [&](int callbackId, Object* owner, const std::string& name) {
    PlatformInterface::getIns().registerDelegate(
        callbackId, owner, [&heard, name](const std::string& text) { heard.push_back(name + text); });
  };
  listen(2, &screen, "first ");
  listen(2, closedScreen.get(), "closed ");
  listen(2, &screen, "second ");
  // Id 0 can be registered, but an answer to it reaches nobody.
  listen(0, &screen, "no id ");
  listen(3, &screen, "other ");

  Host::answerSocial(2, "yes");
  Host::answerSocial(0, "never");
  // The owner goes after the answer was given and before it is delivered, so its life has to be
  // checked at delivery.
  closedScreen.reset();
  settleHttp();
  EXPECT_THAT(heard, ElementsAre("first yes", "second yes"));
}

TEST(InterfaceJNI, WithoutAVirtualMachineCallsAreSkipped) {
  // Both calls must simply return, and the queries fall back to fixed texts.
  Host& host = Host::current();
  host.callOut("{}");
  host.callSocial(SocialRequest::Login, 2, "");
  EXPECT_EQ((Texts{host.getVersionCode(), host.getDeviceId(), host.getVersionOS(), host.getDeviceName()}),
            (Texts{"", "Android", "Unknow", "AndroidUnknow"}));
}

TEST(InterfaceJNI, TextsCrossAsRealUtf8AndDamageIsReplaced) {
  // Static because the functions below become plain function pointers, which cannot capture
  // locals.
  static std::u16string java;
  static _jstring handle;
  // The entries not set below stay null, so the conversions can use only these three JNI
  // functions.
  JNINativeInterface_ functions{};
  functions.NewString = [](JNIEnv*, const jchar* units, jsize length) {
    java.assign(units, units + length);
    return &handle;
  };
  functions.GetStringLength = [](JNIEnv*, jstring) { return static_cast<jsize>(java.size()); };
  // Ignores the start offset and so serves only reads that begin at 0.
  functions.GetStringRegion = [](JNIEnv*, jstring, jsize, jsize length, jchar* units) {
    std::copy_n(java.begin(), length, units);
  };
  JNIEnv env{&functions};

  // The emoji needs two UTF-16 units and four UTF-8 bytes. JNI's own modified UTF-8 would spell it
  // in six, which is not real UTF-8.
  EXPECT_EQ(InterfaceJNI::toUtf8(env, InterfaceJNI::toJavaString(env, "Việt 😀")), "Việt 😀");
  EXPECT_EQ(java, u"Việt 😀");
  // 0xFF can never occur in UTF-8, and F0 9F is a four-byte sequence cut short; each damaged run
  // becomes one replacement character.
  InterfaceJNI::toJavaString(env, "\xFF!\xF0\x9F");
  EXPECT_EQ(java, u"\uFFFD!\uFFFD");
  // A low surrogate with nothing before it and a high one with nothing after it are replaced one
  // by one.
  java = {0xDE00, u'!', 0xD83D};
  EXPECT_EQ(InterfaceJNI::toUtf8(env, &handle), "\uFFFD!\uFFFD");
  EXPECT_EQ(InterfaceJNI::toUtf8(env, nullptr), "");
}

}  // namespace
}  // namespace cardhall::test
