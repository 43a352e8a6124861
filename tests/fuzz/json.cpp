// One text through every reader of JSON that comes from outside: configurations, portal answers and host answers.
#include <cstdlib>

#include "core/config/ConfigLoader.h"
#include "core/config/Deployment.h"
#include "core/host/ModelLocator.h"
#include "core/model/BetConfigVO.h"
#include "core/model/EmailVO.h"
#include "core/model/MessageVO.h"
#include "core/model/NewsVO.h"
#include "core/model/OwnerVO.h"
#include "core/model/PaymentVO.h"
#include "core/model/RoomVO.h"
#include "core/model/TaiXiuVO.h"
#include "core/model/UserVO.h"
#include "core/portal/ApiAuthen.h"
#include "core/portal/ApiEmail.h"
#include "core/portal/ApiPayment.h"
#include "core/portal/ApiPortal.h"
#include "core/portal/ApiRank.h"
#include "tests/standins/RecordingHost.h"
#include "tests/support/Environment.h"

namespace cardhall {
namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void readConfigurations(std::string_view text) {
  ConfigLoader& config = ConfigLoader::getInstance();
  config.acceptRemoteConfig(text);
  require(config.getServerAddr("Binh").size() != 1);
  config.isGameEnabled("TaiXiu", "GameList");
  config.mustUpdate();
  TaiXiuVO::getResultTime();
  MessageVO().startLoadMessage();

  config.loadSocketConfig(text);
  RoomVO::updateBySocketConfig(config.getSocketConfig());
  // A channel takes at least one character to write, so a longer list would hold some that the
  // text never named.
  require(RoomVO::channels.size() <= text.size());

  BetConfigVO::updateByJSON(text);
  // One status for each bet, also when the text gives lists of different lengths.
  require(BetConfigVO::status.size() == BetConfigVO::bet.size());
  PaymentVO::updateByJSON(text);

  // A text that is no deployment may fail only with DeploymentError; another exception would leave
  // the function and end the run. The message must stay on one line whatever the text contains.
  try {
    Deployment::parse(text);
  } catch (const DeploymentError& error) {
    require(std::string_view(error.what()).find('\n') == std::string_view::npos);
  }
}

void readPortalAnswers(std::string_view text) {
  // Marked as succeeded, so the body and not a failed transfer decides what the readers do.
  const HttpResponse response{.isSucceed = true, .body = std::string(text)};
  const PortalAnswer answer = PortalAnswer::read(response);
  ApiPayment::onPayCardResponse(answer);
  ApiPayment::onChangeRewardResponse(answer);
  ApiPayment::onHistoryResponse(answer);
  ApiEmail::onEmailNotifyResponse(answer);
  ApiRank::onHttpRequestCompleted(response);
  EmailVO::updateJSON(answer.data);
  NewsVO::updateJSON(answer.data);
  UserVO::updateByJSON(answer.data);
  UserVO::updateMoney(answer.data);
  OwnerVO::updateByJSON(answer.data);
  ApiAuthen::onLogoutResponse(answer);
  // Comes last, as gold must be within its bounds after whatever the calls above have stored.
  require(UserVO::gold == clampGold(UserVO::gold));
}

void readHostAnswers(std::string_view text) {
  // With no hosts to go to, the requests that a purchase causes fail before they reach the network.
  ApiPortal::domain.clear();
  for (const HostFunction function : {HostFunction::DeviceLogin, HostFunction::Cache, HostFunction::Purchase}) {
    ModelLocator::getInstance().callOutCallback(function, text);
  }
}

void read(std::string_view text) {
  const std::string written = Json::parse(text).dump();
  // A missing value is written as null; anything else has to survive being written and parsed
  // again.
  require(written == "null" || !Json::parse(written).isMissing());

  test::RecordingHost::createAndInstall();
  readConfigurations(text);
  readPortalAnswers(text);
  readHostAnswers(text);

  // These models are static and outlive the input, so the login and the rewards are dropped here.
  // The tick of 0 gives callbacks that are already due their turn before the next input.
  UserVO::logout();
  PaymentVO::listEventReward.clear();
  Scheduler::getInstance().tick(0);
}

}  // namespace
}  // namespace cardhall

// libFuzzer calls this once before the first input, so the asset paths and the lookup data are set
// up a single time for all of them.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  cardhall::FileUtils::getInstance().setAssetRoot(cardhall::test::themeFolder());
  cardhall::FileUtils::getInstance().setSearchPaths({"vi"});
  cardhall::ConfigLoader::getInstance().loadLookupData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cardhall::read({reinterpret_cast<const char*>(data), size});
  return 0;
}
