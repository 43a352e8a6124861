/*
 * Plays the account forms as a player would: registering, logging in by password, stored token or
 * social login, and changing the password. The LoginDriver types and taps; the checks then read
 * the screen, the requests that the sandbox recorded and the static state of the model classes. A
 * refusal with no recorded request was decided by the client, one with a request by the answer.
 * Two tests leave the sandbox's portal aside: one points ApiPortal::domain at a scripted server,
 * the other hands login data straight to account::openSession.
 */
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "core/model/EmailVO.h"
#include "core/model/NewsVO.h"
#include "core/model/PaymentVO.h"
#include "core/model/UserVO.h"
#include "core/portal/ApiPortal.h"
#include "lobby/login/Account.h"
#include "lobby/login/ChangePasswordLayout.h"
#include "lobby/login/RegisterLayout.h"
#include "tests/lobby/login/LoginDriver.h"
#include "tests/standins/ScriptedHttpServer.h"
#include "tests/support/Environment.h"

namespace cardhall::test {
namespace {

using sandbox::Sandbox;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

constexpr std::string_view kRegisterButton = "btn-dangKy.png";
constexpr std::string_view kOkButton = "dialog_1.png";

// One row of a form check. The texts go into the boxes from the top, and their number must equal
// the number of boxes, or the driver's fillIn fails. The views point at string literals, so a row
// owns no text.
struct Refusal {
  std::vector<std::string_view> texts;
  std::string_view textKey;
};

// Looks for the exact bytes in the log and in the regular files at any depth below the folder. An
// empty secret is turned away first, since it is a substring of any content and the search would
// then say nothing.
void expectNowhereInTheClear(const LoginDriver& app, const std::string& folder, const std::string& secret) {
  ASSERT_FALSE(secret.empty());
  EXPECT_FALSE(app.hasLogged(secret));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}), Not(HasSubstr(secret))) << entry.path();
  }
}

TEST(Account, RegistersComesBackByTokenAndChangesThePassword) {
  const TemporaryFolder folder;
  const AppOptions options{.start = StartAt::LoginForm, .dataFolder = folder.path()};
  // The first run has its own process, so the static model state ends with it. The second run
  // below fills in no form: it can log in only by what the first one left in the shared folder.
  runInOwnProcess([&] {
    LoginDriver app(options);
    app.tapPicture(kRegisterButton);
    // The spaces around the name must be gone from the request, while the & in the password must
    // arrive as part of the value and not split the form data.
    app.submit({" lan_anh ", "first&secret", "first&secret"}, kRegisterButton);
    app.waitForLogin();
    EXPECT_FALSE(app.find<RegisterLayout>());
    EXPECT_TRUE(app.showsText(textOf("c_m31")));
    EXPECT_THAT(app.sandbox().webRequests("register").at(0).parameters,
                IsSupersetOf({Pair("username", "lan_anh"), Pair("password", "first&secret"), Pair("type", "1"),
                              Pair("osname", "Test phone"), Pair("osversion", "14")}));
    EXPECT_THAT(app.host().socialRequests, ElementsAre(SocialRequest::NoteRegistration));
    // Only the word "secret" is searched for, not the whole password, because it would also turn
    // up in a percent-encoded copy such as first%26secret.
    for (const std::string& secret : {std::string("secret"), UserVO::getToken()}) {
      expectNowhereInTheClear(app, folder.path(), secret);
    }
  });

  LoginDriver app(options);
  app.waitForLogin();
  EXPECT_TRUE(app.findText("lan_anh"));
  EXPECT_TRUE(app.findText("500K"));
  EXPECT_THAT(PaymentVO::listCard, Not(IsEmpty()));

  // Kept before the change, which replaces the token; the search below covers the old token as
  // well as the new one.
  const std::string firstToken = UserVO::getToken();
  ChangePasswordLayout::open();
  app.submit({"first&secret", "next_secret", "next_secret"}, kOkButton);
  app.acknowledge("t_m49");
  EXPECT_FALSE(app.find<ChangePasswordLayout>());
  EXPECT_NE(UserVO::getToken(), firstToken);
  // The word "secret" is part of both first&secret and next_secret, so one search covers the old
  // and the new password.
  for (const std::string& secret : {std::string("secret"), firstToken, UserVO::getToken()}) {
    expectNowhereInTheClear(app, folder.path(), secret);
  }
  // Entering a lobby shows that the session still works after its token was replaced.
  app.enterLobby(game_id::kSam);
}

TEST(Account, LogsInOnlyWithTheRightPassword) {
  LoginDriver app({.start = StartAt::LoginForm});
  const int userId = app.sandbox().createAccount("lan", "hoa sen").userId;

  app.logIn("lan", "");
  app.acknowledge("c_m23");
  EXPECT_THAT(app.sandbox().webRequests("login"), IsEmpty());

  app.logIn("lan", "hoa mai");
  app.acknowledge("c_m32");
  EXPECT_TRUE(app.showsLoginForm());

  // Outer spaces do not count, but the inner one does: "hoa sen " passes for the account's "hoa
  // sen".
  app.logIn(" lan ", "hoa sen ");
  app.waitForLogin();
  EXPECT_TRUE(app.showsText(textOf("c_m33")));
  EXPECT_EQ(UserVO::userId, userId);
  EXPECT_EQ(UserVO::loginType, LoginType::Account);
}

TEST(Account, LeavesTheFormUsableWhateverThePortalAnswers) {
  LoginDriver app({.start = StartAt::LoginForm});
  ScriptedHttpServer portal;
  ApiPortal::domain = portal.host();
  // Four kinds of bad answer: an error status, a body that is not JSON, a refusal with its own
  // message, and a success without a session. The second brings no dialog. The third must show its
  // %s unchanged, so the message may not be used as a format string.
  const std::vector<std::pair<ScriptedHttpServer::Reply, std::string>> cases{
      {{.status = 500}, textOf("c_m12a")},
      {{.body = "<html>"}, ""},
      {{.body = R"({"ec":-5,"msg":"Thử lại %s"})"}, "Thử lại %s"},
      {{.body = R"({"ec":0,"da":{"user_info":{"displayName":"Lan"}}})"}, textOf("c_m12a")},
  };
  for (const auto& [reply, dialog] : cases) {
    SCOPED_TRACE(reply.body);
    portal.reply("/mapi/authen", reply);
    app.logIn("lan", "secret");
    app.run(6);
    // Taking the requests also empties the list, so a size of one in each round means that one tap
    // sent one request, with no retry.
    EXPECT_THAT(portal.takeRequests(), SizeIs(1));
    EXPECT_EQ(app.dialogText(), dialog);
    EXPECT_TRUE(app.showsLoginForm());
    // A dialog left open would still be there when the next case is judged.
    app.closePopups();
  }
}

TEST(Account, ForgetsAnExpiredToken) {
  LoginDriver app({.start = StartAt::Preloader});
  // The token is stored and then expired before loading finishes, because that is when the client
  // tries it.
  UserVO::setToken(app.sandbox().createAccount("lan").token);
  app.sandbox().expireTokens();
  app.finishLoading();
  EXPECT_THAT(app.dialogText(), HasSubstr("hết hạn"));
  EXPECT_TRUE(app.showsLoginForm());
  EXPECT_EQ(UserVO::getToken(), "");
}

TEST(Account, SignsInThroughTheSocialLogin) {
  LoginDriver app({.start = StartAt::LoginForm});
  // Each answer lacks something that a login needs: the first is not OPENED although it has a
  // token, the second has an empty token, and the third is cut-off JSON. None may lead to a login
  // request, so the guest's request below is the first, at(0).
  for (const char* answer : {R"({"status":"CLOSED","token":"guest:a"})", R"({"status":"OPENED","token":""})", "["}) {
    Host::answerSocial(2, answer);
    app.run(0.1F);
  }
  EXPECT_THAT(app.sandbox().webRequests("login"), IsEmpty());

  app.signInAsGuest();
  EXPECT_EQ(UserVO::loginType, LoginType::Social);
  EXPECT_FALSE(app.hasLogged(app.sandbox().webRequests("login").at(0).parameters.at("token")));

  // Only the first login counts as a registration.
  UserVO::logout();
  app.signInAsGuest();
  EXPECT_THAT(app.host().socialRequests,
              ElementsAre(SocialRequest::Login, SocialRequest::NoteRegistration, SocialRequest::Login));
}

// A login over a session that ended without a logout, as the stored token's can at a slow start: the new session has
// its own notices, mails and events, not the earlier player's beside them.
TEST(Account, OpensEachSessionWithItsOwnNoticesMailsAndEvents) {
  LoginDriver app({.start = StartAt::LoginForm});
  // Doubled braces are fmt's escape for literal ones; the single pairs take the values, with
  // userId used twice. For (1, "-1", "true") the text holds user_id 1, token t1, mail status -1
  // and event_rewards {"2":true}.
  const auto loginData = [](int userId, std::string_view mailStatus, std::string_view isVoteTaken) {
    return Json::parse(fmt::format(R"({{"session":{{"user_id":{},"token":"t{}"}},"user_info":{{"displayName":"p"}},)"
                                   R"("news":[{{"id":7,"status":{}}}],"noti_ids":[1,2,3],)"
                                   R"("event_rewards":{{"2":{}}}}})",
                                   userId, userId, mailStatus, isVoteTaken));
  };
  account::openSession(loginData(1, "-1", "true"));
  // The ids are the same as in the first session; only the mail status and the vote flag differ.
  // Anything kept from before would show as six notices, two mails, a vote already taken or mail 7
  // already read.
  account::openSession(loginData(2, "0", "false"));
  EXPECT_THAT(NewsVO::notifyIds, ElementsAre(1, 2, 3));
  EXPECT_FALSE(NewsVO::isVoteRate(NewsVO::kVoteEvent));
  ASSERT_THAT(EmailVO::emailData, SizeIs(1));
  EXPECT_FALSE(EmailVO::isReadEmailId(7));
}

TEST(Account, ChecksTheRegistrationForm) {
  LoginDriver app({.start = StartAt::LoginForm});
  // The name is taken in advance for the last row of the table. That row alone passes the form's
  // own checks and is refused by the answer, which explains the single register request counted
  // below.
  app.sandbox().createAccount("mai");
  app.tapPicture(kRegisterButton);
  app.saveScreen("register");

  // The first name is three characters long as typed but one without its spaces, so it gets c_m26.
  // A letter outside ASCII and a space inside the name both get c_m27.
  for (const Refusal& refusal : std::vector<Refusal>{{{" a ", "x", "x"}, "c_m26"},
                                                     {{"an", "  ", "  "}, "c_m28"},
                                                     {{"an", "x ", "x "}, "c_m29"},
                                                     {{"lân", "x", "x"}, "c_m27"},
                                                     {{"an b", "x", "x"}, "c_m27"},
                                                     {{"mai", "x", "x"}, "c_m30"}}) {
    app.submit(refusal.texts, kRegisterButton);
    app.acknowledge(refusal.textKey);
  }
  EXPECT_THAT(app.sandbox().webRequests("register"), SizeIs(1));

  app.tapPicture("icon_close.png");
  EXPECT_FALSE(app.find<RegisterLayout>());
}

TEST(Account, ChecksThePasswordForm) {
  LoginDriver app({.start = StartAt::LoginForm});
  app.sandbox().createAccount("lan", "?!");
  app.logIn("lan", "?!");
  app.waitForLogin();
  app.run(4);
  ChangePasswordLayout::open();
  app.saveScreen("change-password");

  // The new password is held to the characters of a new account's name; the current one may have any.
  for (const Refusal& refusal : std::vector<Refusal>{{{" ", "x", "x"}, "t_m50"},
                                                     {{"?!", "", ""}, "c_m28"},
                                                     {{"?!", "x", "y"}, "c_m29"},
                                                     {{"?!", "mật_khẩu", "mật_khẩu"}, "c_m27"},
                                                     {{"?!", "a b", "a b"}, "c_m27"}}) {
    app.submit(refusal.texts, kOkButton);
    app.acknowledge(refusal.textKey);
  }
  EXPECT_THAT(app.sandbox().webRequests("change_password"), IsEmpty());

  const std::string token = UserVO::getToken();
  app.submit({"wrong", "x", "x"}, kOkButton);
  // The refusal is worded by the answer and has no text key here, so the test waits for the text
  // itself instead of calling acknowledge.
  app.waitFor("the refusal", [&] { return app.dialogText() == "Mật khẩu hiện tại không đúng."; });
  app.tapOk();
  // A refused change must leave the session as it was.
  EXPECT_EQ(UserVO::getToken(), token);

  // A current password is sent whatever its characters.
  app.sandbox().expireTokens();
  app.submit({"?!", "x", "x"}, kOkButton);
  // The dialog is about the expired session, not about the characters, so "?!" got past the form's
  // checks. The client then leaves the form and returns to the login.
  app.acknowledge("c_m1012");
  EXPECT_FALSE(app.find<ChangePasswordLayout>());
  EXPECT_TRUE(app.showsLoginForm());
}

}  // namespace
}  // namespace cardhall::test
