/*
 * Sends requests through the one shared HttpClient to a server scripted per test by path. A
 * request goes out either by get, whose callback waits for a Scheduler tick, or by fetch, which
 * blocks for the response. Because the client is shared, a request can still be pending when a
 * test body ends.
 */
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Scheduler.h"
#include "tests/standins/ScriptedHttpServer.h"
#include "tests/wire/WaitUntil.h"

namespace cardhall::test {
namespace {

using namespace std::chrono_literals;
using Reply = ScriptedHttpServer::Reply;

class Http : public testing::Test {
 protected:
  static HttpResponse fetch(HttpRequest request) { return HttpClient::getInstance().sendAndWait(std::move(request)); }

  ScriptedHttpServer server;
};

TEST_F(Http, AnswersOnceOnTheMainThreadInALaterFrame) {
  // The length is passed because the literal holds a zero byte; without it the string would end
  // after "a".
  const std::string binary("a\0\xFF", 3);
  server.reply("/file", binary);
  std::vector<std::string> bodies;
  HttpClient::getInstance().get(server.url("/file"),
                                [&, main = std::this_thread::get_id()](const HttpResponse& response) {
                                  EXPECT_EQ(std::this_thread::get_id(), main);
                                  bodies.push_back(response.body);
                                });

  // The count reaches zero before the callback has run: the answer is ready, but only the tick
  // hands it over.
  waitUntil("it is answered", [] { return HttpClient::getInstance().getPendingCount() == 0; });
  EXPECT_TRUE(bodies.empty());
  Scheduler::getInstance().tick(0);
  EXPECT_THAT(bodies, testing::ElementsAre(binary));
}

TEST_F(Http, ASlowServerHoldsUpNobodyElseAndTimesOut) {
  server.reply("/slow", Reply{.delay = 60s});
  server.reply("/quick", "here");
  HttpClient::getInstance().get(server.url("/slow"), {});

  EXPECT_EQ(fetch({.url = server.url("/quick")}).body, "here");
  EXPECT_FALSE(fetch({.url = server.url("/slow"), .timeout = 50ms}).isSucceed);
  // The first /slow request still counts, as its reply takes 60 s and the 50 ms limit belonged to
  // another request.
  EXPECT_GE(HttpClient::getInstance().getPendingCount(), 1);
}

TEST_F(Http, FollowsRedirectsPostsFormsAndPassesByAProxyOnLoopback) {
  // A client that used this proxy could not get the replies below. Both spellings of no_proxy are
  // cleared so that the environment cannot be what exempts loopback.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  server.reply("/old", Reply{.status = 302, .location = "/new"});
  server.reply("/new", "moved");
  EXPECT_EQ(fetch({.url = server.url("/old")}).body, "moved");

  const std::string value = "é &=+%\"~";
  // In UTF-8 é is two bytes, C3 A9, hence two escapes; the space becomes %20, not +.
  EXPECT_EQ(percentEncode(value), "%C3%A9%20%26%3D%2B%25%22~");
  EXPECT_TRUE(fetch({.url = server.url("/new"), .form = "a=" + percentEncode(value)}).isSucceed);
  const auto post = server.takeRequests().back();
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.params.at("a"), value);
}

TEST_F(Http, FailuresHaveNoBodyAndKeepTheQueryOutOfTheLog) {
  std::string logged;
  log::setSink([&](log::Level, std::string_view line) { logged += line; });
  server.reply("/fine", "fine");
  server.reply("/broken", Reply{.body = "oops", .status = 500});
  // One byte over the maxBodySize of 100 set below.
  server.reply("/large", std::string(101, 'x'));
  server.reply("/loop", Reply{.status = 302, .location = "/loop"});
  server.reply("/escape", Reply{.status = 302, .location = "file:///etc/passwd"});

  // The last two URLs lack a host and a scheme. Both lead to /fine, so a client that repaired them
  // would succeed and be noticed.
  for (const std::string& url :
       {server.url("/broken"), server.url("/large"), server.url("/loop"), server.url("/escape"),
        std::string("file://localhost/etc/passwd"), std::string("http://127.0.0.1:1/"),
        "http:///" + server.host() + "/fine", server.host() + "/fine"}) {
    const HttpResponse response = fetch({.url = url + "?pin=1234secret", .maxBodySize = 100});
    EXPECT_FALSE(response.isSucceed) << url;
    EXPECT_EQ(response.body, "") << url;
  }
  // The sink refers to the local string, so it is removed before that string goes.
  log::setSink({});
  EXPECT_THAT(logged, testing::HasSubstr("/broken failed: status 500"));
  EXPECT_THAT(logged, testing::Not(testing::HasSubstr("1234secret")));
}

}  // namespace
}  // namespace cardhall::test
