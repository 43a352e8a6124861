// The core services with a recording host, a scripted web server, a small text table and a data folder of their own.
#pragma once

#include <gmock/gmock.h>

#include "core/CoreEvents.h"
#include "core/config/ConfigLoader.h"
#include "core/config/Deployment.h"
#include "core/portal/ApiPortal.h"
#include "engine/base/Log.h"
#include "engine/storage/PrivateFile.h"
#include "engine/storage/UserDefault.h"
#include "tests/standins/RecordingHost.h"
#include "tests/standins/ScriptedHttpServer.h"
#include "tests/support/Environment.h"

namespace cardhall::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Texts = std::vector<std::string>;

// One field of each record in a list.
template <class Records, class Record, class Field>
std::vector<Field> fieldOf(const Records& records, Field Record::*field) {
  // The values are copied, so the result stays valid when the list was a temporary, as with
  // takeRequests().
  std::vector<Field> values;
  for (const Record& record : records) values.push_back(record.*field);
  return values;
}

// Points the shared services at folders and a server that belong to one test. The order in the
// constructor matters: the sink comes first to catch errors from the set-up, and the asset root
// and text table must be in place before loadLookupData reads them.
class CoreFixture : public testing::Test {
 protected:
  CoreFixture() {
    log::setSink([this](log::Level level, std::string_view line) {
      (level == log::Level::Error ? errors : logged) += fmt::format("{}\n", line);
    });
    UserDefault::getInstance().setDirectory(data.path());
    // Assigning the whole object returns every field not named here to its default, so a host or
    // text key set by an earlier test does not carry over.
    Deployment::current() = {.webHost = server.host(), .portalSecret = "0123456789abcdef"};
    ApiPortal::domain = server.host();

    FileUtils::getInstance().setAssetRoot(assets.path());
    // These three thresholds are what getLevelByExp counts against in the tests.
    writePrivateFile(assets.path() + "/vi", R"({"ConfigClient":{"c_m1012":"expired","c_lo_1":"no logout",
                                                "c_m0":"Admin","GAME_LEVEL":[0,100,300]}})");
    config.loadLookupData();
    noteEvents();
  }

  ~CoreFixture() override {
    // The sink holds a pointer to this fixture, so it has to go before the members it writes to
    // are destroyed.
    log::setSink({});
    // An error that no test has taken out of the list fails the test here.
    EXPECT_EQ(errors, "");
  }

  // What the screens were told since this was last asked.
  Texts takeEvents() { return std::exchange(events_, {}); }

  TemporaryFolder assets;
  TemporaryFolder data;
  ScriptedHttpServer server;
  Ref<RecordingHost> host = RecordingHost::createAndInstall();
  ConfigLoader& config = ConfigLoader::getInstance();
  std::string logged;
  std::string errors;

 private:
  // Every dialog's OK is pressed at once.
  void noteEvents() {
    CoreEvents& core = CoreEvents::getInstance();
    core.messageRaised.connect([this](const std::string& text, const Callback& onOk) {
      // Noted before OK is pressed, so whatever the callback raises comes after its dialog in the
      // list.
      events_.push_back("dialog " + text);
      // A dialog may come without a callback, and calling an empty std::function would throw.
      if (onOk) onOk();
    });
    core.waitingStarted.connect(
        [this](float seconds, WaitTicket) { events_.push_back(fmt::format("wait {}", seconds)); });
    core.waitingEnded.connect([this](WaitTicket) { events_.emplace_back("stop"); });
    const auto note = [this](Signal<>& signal, const char* name) {
      // The handler outlives this function, so it copies the name pointer, which refers to a
      // string literal and stays valid.
      signal.connect([this, name] { events_.emplace_back(name); });
    };
    note(core.paymentEnded, "unblock");
    note(core.profileChanged, "profile");
    note(core.badgesChanged, "badges");
    note(core.historyChanged, "history");
    note(core.rankingChanged, "ranking");
    note(core.deviceLoginDone, "device");
    note(core.tokenExpiryAcknowledged, "acknowledged");
    note(core.loggedOut, "logged out");
  }

  Texts events_;
};

}  // namespace cardhall::test
