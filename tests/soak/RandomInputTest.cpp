// Random taps, drags, texts and back keys over every screen a player can reach, while the servers lag, answer late,
// fail, refuse, go quiet and cut the line. A run passes when nothing crashes and the player is never stuck: a busy
// overlay or a scene change always ends, and from wherever the run has got to, the back key and the buttons that close
// things lead to a screen at rest within a bounded number of steps and seconds.
//
// An ordinary run is a few thousand events; CARDHALL_SOAK=long runs 100,000. CARDHALL_MONKEY_SEED and
// CARDHALL_MONKEY_EVENTS replay one case: a failure prints both, and the events that led to it. CARDHALL_MONKEY_TRACE
// prints every event as it comes, with the state of the client and the sandbox.
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <set>
#include <string_view>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "com/security/network/Command.h"
#include "com/security/network/SocketEV.h"
#include "core/model/UserVO.h"
#include "engine/input/TextInput.h"
#include "engine/render/NinePatch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "games/xocdia_taixiu/taixiu/BaseMiniGameView.h"
#include "games/xocdia_taixiu/taixiu/MiniGameButton.h"
#include "games/xocdia_taixiu/taixiu/view/TX_GameView.h"
#include "games/xocdia_taixiu/taixiu/view/TX_HistoryPopup.h"
#include "lobby/GameCatalogue.h"
#include "lobby/login/AccountForm.h"
#include "lobby/login/ChangePasswordLayout.h"
#include "lobby/login/GameList.h"
#include "lobby/login/LoginLayout.h"
#include "lobby/login/PreloaderUtil.h"
#include "lobby/login/RegisterLayout.h"
#include "lobby/profile/ProfileView.h"
#include "lobby/quickjoin/DailyGift.h"
#include "lobby/rank/RankView.h"
#include "lobby/rooms/MakeRoom.h"
#include "lobby/rooms/RoomView.h"
#include "sandbox/Sandbox.h"
#include "shop/EmailView.h"
#include "shop/HistoryView.h"
#include "shop/MenuSubView.h"
#include "shop/NewsView.h"
#include "shop/PaymentPanel.h"
#include "shop/SelectPayDialog.h"
#include "shop/ShopView.h"
#include "shop/VoteView.h"
#include "tests/support/AppDriver.h"
#include "ui/chat/ChatView.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/dialogs/Gift.h"
#include "ui/dialogs/WaitingScreen.h"
#include "ui/leftover/LoadingScene.h"
#include "ui/shell/SceneCommon.h"

namespace cardhall::test {
namespace {

using Clock = std::chrono::steady_clock;

// The pictures of the buttons that close a popup or leave a screen. The daily gift leaves only by its claim.
constexpr std::array<std::string_view, 6> kWaysOut{
    "contentUI/common/profile/icon_close.png", "contentUI/common/ulti/btn_closed.png",   "C_btnClose_D@2x.png",
    "contentUI/common/chat/button_down.png",   "contentUI/contentTL/room/back_icon.png", "dg_btnReceive.png"};

// Longer than any overlay's own time-out (the longest waits thirty seconds for the lobby to let the player go).
constexpr float kLongestBusy = 45;
// A scene slides in within a second; a stuck one would stand for ever.
constexpr float kLongestTransition = 5;
// Steps of the way out, each followed by a short rest, and the client time that they may take together.
constexpr int kWayOutSteps = 40;
constexpr float kWayOutTime = 1'500;
// The longest that the client waits for a web answer before it says that none came.
constexpr float kLongestWebWait = 30;
// Long enough for a game in which the player lets every turn time out.
constexpr float kLongestGame = 600;
constexpr float kStepRest = 0.6F;
// How many events lie between two checks that the player can get out, and between two walks home.
constexpr int kEventsBetweenWaysOut = 60;
constexpr int kEventsBetweenWalksHome = 2'500;
// How often a check that found a way out goes on to a screen that no button opens.
constexpr double kUnlinkedScreenChance = 0.25;
// The servers change their ways, or strike once, only this often.
constexpr int kEventsBetweenWeathers = 40;
// How many events the log keeps for a failure's report.
constexpr std::size_t kEventsRemembered = 40;

// What the quit button asks, and what the menu asks before it logs out (or quits, for a player who is not signed in).
constexpr std::string_view kQuitQuestion = "c_m3022";
constexpr std::string_view kLogoutQuestion = "c_m3022_2";
constexpr std::string_view kLogoutIcon = "contentUI/common/login/logout_icon.png";

constexpr Gold kPlentyOfGold = 500'000'000;

struct Length {
  int events;
  bool expectsEveryScreen;
};

Length length() {
  if (const char* events = std::getenv("CARDHALL_MONKEY_EVENTS")) return {std::atoi(events), false};
  const char* soak = std::getenv("CARDHALL_SOAK");
  if (soak && std::string_view(soak) == "long") return {25'000, true};
  return {1'000, false};
}

std::uint32_t seedOr(std::uint32_t seed) {
  const char* chosen = std::getenv("CARDHALL_MONKEY_SEED");
  return chosen ? static_cast<std::uint32_t>(std::strtoul(chosen, nullptr, 10)) : seed;
}

std::string className(const Node& node) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), &std::free);
  std::string text = status == 0 ? name.get() : typeid(node).name();
  if (text.starts_with("cardhall::")) text.erase(0, std::string_view("cardhall::").size());
  return text;
}

std::string pictureOf(const Node& node) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->getPictureName();
  if (const auto* patch = dynamic_cast<const NinePatch*>(&node)) return patch->getPictureName();
  return {};
}

// A short name for the log: the picture or the caption that a player would see.
std::string describe(const Node& node) {
  std::string picture = pictureOf(node);
  if (const auto* button = dynamic_cast<const Button*>(&node); button && button->getNormalLook()) {
    picture = pictureOf(*button->getNormalLook());
    for (const auto& child : node.getChildren()) {
      if (const auto* caption = dynamic_cast<const Label*>(child.get())) {
        return fmt::format("button \"{}\" {}", caption->getString(), picture);
      }
    }
  }
  if (const auto* label = dynamic_cast<const Label*>(&node)) return fmt::format("\"{}\"", label->getString());
  return picture.empty() ? className(node) : fmt::format("{} {}", className(node), picture);
}

// Keeps a text readable in one line of the log.
std::string printable(std::string_view text) {
  std::string shown;
  for (const unsigned char byte : text.substr(0, 60)) {
    if (byte < 0x20 || byte == 0x7F) {
      shown += fmt::format("\\x{:02x}", byte);
    } else {
      shown += static_cast<char>(byte);
    }
  }
  return text.size() > 60 ? fmt::format("{}... ({} bytes)", shown, text.size()) : shown;
}

bool isWithin(const Node& node, const Node* ancestor) {
  for (const Node* step = &node; step; step = step->getParent()) {
    if (step == ancestor) return true;
  }
  return false;
}

// What lies over a screen and must be closed or waited out before the screen is at rest.
bool isOverlay(const Node& node) {
  return dynamic_cast<const OnTopObjectUtil*>(&node) || dynamic_cast<const BaseMiniGameView*>(&node) ||
         dynamic_cast<const PaymentPanel*>(&node) || dynamic_cast<const AccountForm*>(&node);
}

// Overlays that go by themselves: the player can only wait.
bool isPassing(const Node& node) {
  return dynamic_cast<const WaitingScreen*>(&node) || dynamic_cast<const PreloaderUtil*>(&node) ||
         dynamic_cast<const LoadingScene*>(&node);
}

// Whether a touch there would do something other than hit a cover.
bool isControl(const Node& node) {
  if (const auto* button = dynamic_cast<const Button*>(&node)) {
    return button->isEnabled() && button->getParent() && button->getParent()->isTouchEnabled();
  }
  if (dynamic_cast<const OnTopObjectUtil*>(&node)) return false;
  if (node.isTouchEnabled()) return true;
  // A table's cells and a hand's cards take touches through the layer that holds them.
  for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
    if (dynamic_cast<const OnTopObjectUtil*>(ancestor)) return false;
    if (ancestor->isTouchEnabled() && !dynamic_cast<const Scene*>(ancestor)) return true;
  }
  return false;
}

// Texts that a player, a paste or a broken keyboard might hand an edit box.
std::string oddText(std::mt19937& random) {
  static const std::array<std::string_view, 16> kTexts{"",
                                                       "lananh",
                                                       "Tiến lên miền Nam",
                                                       "Mậu Binh, Liêng, Xóc Đĩa",
                                                       "0",
                                                       "-1",
                                                       "99999999999999999999999",
                                                       "1e309",
                                                       "%s%n%x{}{0}",
                                                       "'; DROP TABLE users; --",
                                                       "🂡🂱🃁🃑 👍🏽‍",
                                                       "a\u0301\u0302\u0303\u0323\u0309",
                                                       "\u202Eabc\u202C",
                                                       "\xFF\xFE\xC0\x80\xED\xA0\x80",
                                                       std::string_view("\0\x01\n\t\r", 5),
                                                       "\u200B\u200D\uFEFF"};
  switch (random() % 4) {
    case 0: return std::string(kTexts[random() % kTexts.size()]);
    case 1: {
      // Long: a line of Vietnamese many times over.
      std::string text;
      for (std::uint32_t count = 50 + random() % 400; count > 0; --count) text += "ạắẫ";
      return text;
    }
    case 2: {
      std::string bytes(1 + random() % 24, '\0');
      for (char& byte : bytes) byte = static_cast<char>(random());
      return bytes;
    }
    default: return std::to_string(static_cast<int>(random() % 2'000'000) - 1'000);
  }
}

// The screens of the hall, each found by what it shows. A long run must see each, but for the few that wait on an
// account with a password or on the server's offer.
struct Screen {
  std::string name;
  std::function<bool(const Driver&)> isShown;
  bool isRare = false;
};

template <class T>
Screen screenOf(std::string name, bool isRare = false) {
  return {std::move(name), [](const Driver& driver) { return driver.find<T>() != nullptr; }, isRare};
}

std::vector<Screen> everyScreen() {
  std::vector<Screen> screens{screenOf<LoginLayout>("login form"),
                              screenOf<RegisterLayout>("registration"),
                              screenOf<ChangePasswordLayout>("password change", /*isRare=*/true),
                              screenOf<GameList>("picker"),
                              screenOf<DailyGift>("daily gift"),
                              screenOf<RoomView>("room browser"),
                              screenOf<MakeRoom>("new table", /*isRare=*/true),
                              screenOf<Gift>("gift", /*isRare=*/true),
                              screenOf<ProfileView>("profile"),
                              screenOf<RankView>("ranking"),
                              screenOf<ShopView>("shop"),
                              screenOf<PaymentPanel>("payment"),
                              screenOf<SupportView>("support"),
                              screenOf<EmailView>("mail"),
                              screenOf<NewsView>("news"),
                              screenOf<MenuSubView>("menu"),
                              screenOf<VoteView>("vote"),
                              screenOf<HistoryView>("award history"),
                              screenOf<ChatView>("chat"),
                              screenOf<TX_GameView>("Tai Xiu board"),
                              screenOf<TX_HistoryPopup>("Tai Xiu history"),
                              screenOf<DialogUtil>("dialog")};
  for (const GameEntry& game : GameCatalogue::games) {
    if (!game.createListener) continue;
    const std::string id = game.id;
    screens.push_back({"lobby " + id, [id](const Driver& driver) {
                         return static_cast<const ClientDriver&>(driver).isInLobby() &&
                                SocketEV::getInstance().gameName == id;
                       }});
    screens.push_back({"table " + id, [id](const Driver& driver) {
                         return static_cast<const ClientDriver&>(driver).isAtTable() &&
                                SocketEV::getInstance().gameName == id;
                       }});
  }
  return screens;
}

// The desktop's answers, less the one to a request to exit, which would end the only run of the client in this process.
class StayingHost : public Host {
 public:
  explicit StayingHost(Ref<Host> answerer) : answerer_(std::move(answerer)) {}

  void callOut(const std::string& request) override {
    if (Json::parse(request)["functionName"].asInt() != static_cast<int>(HostFunction::Exit))
      answerer_->callOut(request);
  }
  void callSocial(SocialRequest request, int callbackId, const std::string& text) override {
    answerer_->callSocial(request, callbackId, text);
  }
  std::string getVersionCode() override { return answerer_->getVersionCode(); }
  std::string getDeviceId() override { return answerer_->getDeviceId(); }
  std::string getVersionOS() override { return answerer_->getVersionOS(); }
  std::string getDeviceName() override { return answerer_->getDeviceName(); }
  std::string getSocialStatus() override { return answerer_->getSocialStatus(); }

 private:
  Ref<Host> answerer_;
};

// What the servers do for a while.
enum class Weather { Clear, WebFault, Silent, Refusing, Ignoring, Lagging, ConfigDown, SlowWeb, SlowGame };
constexpr std::array<std::string_view, 9> kWeatherNames{"clear",
                                                        "failing web hosts",
                                                        "a silent game server",
                                                        "refused connections",
                                                        "one command ignored",
                                                        "a game server that stalls",
                                                        "configuration hosts down",
                                                        "slow web hosts",
                                                        "a slow game server"};

// The web requests that a fault or a delay may meet.
constexpr std::array kWebMethods{"login",           "register", "get_info",     "get_notify",
                                 "get_news",        "history",  "pay_card",     "change_award",
                                 "change_password", "logout",   "event_reward", sandbox::Sandbox::kBatch,
                                 "get_news_detail"};

// The client against the sandbox, driven at random. It also plays the part of a server that stalls: while it lags,
// the game server neither reads nor answers, and on recovery it serves the backlog and catches up with the time.
class Monkey : public AppDriver {
 public:
  Monkey(std::uint32_t seed, Size window)
      : AppDriver({.seed = seed,
                   .window = window,
                   .setUpSandbox = [](sandbox::Options& options) { options.keepsRecords = false; }}),
        random_(seed) {
    host().answerer = make<StayingHost>(host().answerer);
  }

  // Plays `count` events; stops at the first failure, with the seed and the last events in its report.
  void play(int count, std::uint32_t seed) {
    seed_ = seed;
    // The sanitizers end the process on the spot, so every event also goes to a file as it happens.
    eventFile_.reset(std::fopen(fmt::format("random-input-{}.log", seed).c_str(), "w"));
    fmt::print(stderr, "Seed {}; the events go to random-input-{}.log as they happen.\n", seed, seed);
    try {
      playUntilFailure(count);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    if (::testing::Test::HasFailure()) return ADD_FAILURE() << history();
    saveScreen(fmt::format("random-input-{}", seed));
  }

  const std::set<std::string>& screensSeen() const { return seen_; }
  std::vector<std::string> screensMissed(bool isRareToo) const {
    std::vector<std::string> missed;
    for (const Screen& screen : screens_) {
      if (!seen_.contains(screen.name) && (isRareToo || !screen.isRare)) missed.push_back(screen.name);
    }
    return missed;
  }

 protected:
  void beforeFrame(float elapsed) override {
    clientTime_ += elapsed;
    // A stalled server still takes a new connection; the driver counts on it to do so.
    const auto& transport = SocketEV::getInstance();
    const std::size_t sent = transport.getStatistics().bytesSent;
    if (sent < lastBytesSent_ || (transport.isConnecting() && !wasConnecting_)) lagLeft_ = 0;
    lastBytesSent_ = sent;
    wasConnecting_ = transport.isConnecting();
    if (lagLeft_ > 0) {
      lagLeft_ -= elapsed;
      laggedTime_ += elapsed;
      waitForHttp();
    } else {
      AppDriver::beforeFrame(elapsed + std::exchange(laggedTime_, 0.F));
    }
    busyTime_ = isBusy() ? busyTime_ + elapsed : 0;
    transitionTime_ = Director::getInstance().isInTransition() ? transitionTime_ + elapsed : 0;
    if (busyTime_ > kLongestBusy && !hasReportedBusy_) {
      hasReportedBusy_ = true;
      ADD_FAILURE() << fmt::format("The busy overlay has stood for {} s.", busyTime_);
    }
    if (transitionTime_ > kLongestTransition && !hasReportedTransition_) {
      hasReportedTransition_ = true;
      ADD_FAILURE() << fmt::format("A scene has been sliding in for {} s.", transitionTime_);
    }
  }

 private:
  void playUntilFailure(int count) {
    for (event_ = 0; event_ < count && !::testing::Test::HasFailure(); ++event_) {
      changeWeather();
      playOneEvent();
      if (Director::getInstance().hasEnded()) {
        ADD_FAILURE() << "The client has ended, though nobody said yes to its question.";
        break;
      }
      noteScreens();
      if (event_ % kEventsBetweenWaysOut == kEventsBetweenWaysOut - 1 && findWayOut(/*isGoingHome=*/false) &&
          chance(kUnlinkedScreenChance)) {
        openUnlinkedScreen();
      }
      if (event_ % kEventsBetweenWalksHome == kEventsBetweenWalksHome - 1) walkHome();
    }
    if (!::testing::Test::HasFailure()) walkHome();
  }

  int below(int bound) { return static_cast<int>(random_() % static_cast<std::uint32_t>(bound)); }
  float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
  bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

  void note(std::string line) {
    events_.push_back(fmt::format("#{} at {:.1f} s: {}", event_, clientTime_, std::move(line)));
    if (isTracing()) fmt::print(stderr, "{}\n{}\n", state(), events_.back());
    if (eventFile_) {
      fmt::print(eventFile_.get(), "{}\n", events_.back());
      std::fflush(eventFile_.get());
    }
    if (events_.size() > kEventsRemembered) events_.pop_front();
  }

  static bool isTracing() {
    static const bool isTracing = std::getenv("CARDHALL_MONKEY_TRACE") != nullptr;
    return isTracing;
  }

  // Where the client stands, for a trace.
  std::string state() const {
    const auto& transport = SocketEV::getInstance();
    const char* screen = isAtTable() ? "table" : isInLobby() ? "lobby" : isAtLoginScene() ? "login scene" : "elsewhere";
    const auto server = sandbox().traffic();
    const auto client = transport.getStatistics();
    return fmt::format(
        "  at the {}; {} to {} ({} B out, {} B in, {} frames queued; the server's line {}: {} B out, {} B in); {} web "
        "answers held{}{}; {}",
        screen, transport.isConnecting() ? "connected" : "not connected", transport.gameName, client.bytesSent,
        client.bytesReceived, client.queuedFrames, server.connections, server.bytesSent, server.bytesReceived,
        heldHttpAnswers(), isBusy() ? "; busy" : "",
        find<DialogUtil>() ? fmt::format("; dialog \"{}\"", dialogText()) : "", shownOverlays());
  }

  std::string history() const {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return fmt::format(
        "Replay with CARDHALL_MONKEY_SEED={} CARDHALL_MONKEY_EVENTS={} test-soak --gtest_filter='{}.{}'. The last "
        "events:\n  {}\n",
        seed_, event_ + 1, test ? test->test_suite_name() : "", test ? test->name() : "", fmt::join(events_, "\n  "));
  }

  // The next server fault, or an end to the one that lasts. A fault lasts from one to eight turns.
  void changeWeather() {
    if (event_ % kEventsBetweenWeathers != 0) return;
    sandbox::Sandbox& servers = sandbox();
    if (chance(0.25)) strikeOnce();
    // A slow server stalls now and then for a few seconds.
    if (weather_ == Weather::Lagging && lagLeft_ <= 0) lagLeft_ = between(0.5F, 8);
    if (--weatherLeft_ > 0) return;
    clearWeather();
    static constexpr std::array kWeathers{Weather::Clear,    Weather::Clear,    Weather::Clear,    Weather::Clear,
                                          Weather::WebFault, Weather::WebFault, Weather::Silent,   Weather::Refusing,
                                          Weather::Ignoring, Weather::Lagging,  Weather::Lagging,  Weather::SlowWeb,
                                          Weather::SlowWeb,  Weather::SlowGame, Weather::SlowGame, Weather::ConfigDown};
    weather_ = kWeathers[below(kWeathers.size())];
    weatherLeft_ = 1 + below(8);
    switch (weather_) {
      case Weather::Clear: break;
      case Weather::WebFault: {
        static constexpr std::array kFaults{sandbox::Sandbox::WebFault::Failing, sandbox::Sandbox::WebFault::Silent,
                                            sandbox::Sandbox::WebFault::Malformed,
                                            sandbox::Sandbox::WebFault::Refusing};
        for (int count = 1 + below(4); count > 0; --count) {
          const std::string method = kWebMethods[below(kWebMethods.size())];
          faultyMethods_.push_back(method);
          servers.setWebFault(method, kFaults[below(kFaults.size())]);
        }
        break;
      }
      case Weather::SlowWeb: {
        // Now and then slower than the longest that the client waits, so that some answers come after it gave up.
        for (int count = 1 + below(5); count > 0; --count) {
          const std::string method = kWebMethods[below(kWebMethods.size())];
          const float seconds = chance(0.7) ? between(0.2F, 6) : between(kLongestWebWait, kLongestWebWait + 15);
          slowMethods_.push_back(method);
          servers.setWebDelay(method, seconds);
          note(fmt::format("{} is answered after {:.1f} s", method, seconds));
        }
        break;
      }
      case Weather::SlowGame: {
        // Mostly within the time that the client waits for an answer; now and then beyond it.
        const float seconds = chance(0.8) ? between(0.1F, 3) : between(4, 20);
        setGameServerDelay(seconds);
        note(fmt::format("the game server's packets arrive {:.1f} s late", seconds));
        break;
      }
      case Weather::Silent: servers.setSilent(true); break;
      case Weather::Refusing: servers.setRefusingConnections(true); break;
      case Weather::Ignoring: {
        static constexpr std::array kCommands{LobbyCommand::EnterLobby,   LobbyCommand::QuickJoin,
                                              LobbyCommand::LeaveLobby,   LobbyCommand::SelectChannel,
                                              LobbyCommand::GetBetConfig, LobbyCommand::ClaimDailyGift};
        ignored_ = static_cast<int>(kCommands[below(kCommands.size())]);
        if (chance(0.5)) ignored_ = static_cast<int>(TableCommand::UserExitRoom);
        servers.setIgnored(ignored_);
        break;
      }
      case Weather::Lagging: break;
      case Weather::ConfigDown: servers.setConfigHostsDown(true, chance(0.5)); break;
    }
    note(fmt::format("{} for {} turns of {} events", kWeatherNames.at(static_cast<std::size_t>(weather_)), weatherLeft_,
                     kEventsBetweenWeathers));
  }

  void clearWeather() {
    sandbox::Sandbox& servers = sandbox();
    for (const std::string& method : std::exchange(faultyMethods_, {})) {
      servers.setWebFault(method, sandbox::Sandbox::WebFault::None);
    }
    servers.setSilent(false);
    servers.setRefusingConnections(false);
    if (ignored_ != 0) servers.setIgnored(std::exchange(ignored_, 0), false);
    servers.setConfigHostsDown(false, false);
    for (const std::string& method : std::exchange(slowMethods_, {})) servers.setWebDelay(method, 0);
    setGameServerDelay(0);
    // The stalled server catches up before the next fault, which could drop a connection that it has not taken yet.
    lagLeft_ = 0;
    if (laggedTime_ > 0) AppDriver::beforeFrame(std::exchange(laggedTime_, 0.F));
    weather_ = Weather::Clear;
    weatherLeft_ = 0;
  }

  // One blow from a server: a cut line, a kick, a stall, a change of gold, or bytes that mean nothing.
  void strikeOnce() {
    sandbox::Sandbox& servers = sandbox();
    switch (below(9)) {
      case 0: note("the line is cut"); return servers.cut();
      case 1: {
        const int packets = 1 + below(30);
        note(fmt::format("the line is cut after {} packets", packets));
        return servers.cut(packets);
      }
      case 2: note("the player is kicked"); return servers.kick(static_cast<int>(LobbyCommand::Kick));
      case 3: note("the server closes the line"); return servers.closeWithNotice();
      case 4: note("the tokens expire"); return servers.expireTokens();
      case 5: {
        lagLeft_ = between(1, 40);
        return note(fmt::format("the game server stalls for {:.0f} s", lagLeft_));
      }
      case 6: {
        std::string bytes(1 + below(40), '\0');
        for (char& byte : bytes) byte = static_cast<char>(random_());
        note(fmt::format("the server sends {} bytes of noise", bytes.size()));
        return servers.sendRaw(bytes);
      }
      default: {
        const Gold gold = chance(0.8) ? kPlentyOfGold : below(1'000);
        note(fmt::format("the player's gold becomes {}", gold));
        if (UserVO::userId > 0) servers.setGold(UserVO::userId, gold);
        return;
      }
    }
  }

  // A touch meant for the screen under a popup only hits the popup's cover.
  static const Node* topOverlay(const std::vector<Ref<Node>>& shown) {
    const Node* top = nullptr;
    for (const auto& node : shown) {
      if (isOverlay(*node)) top = node.get();
    }
    return top;
  }

  std::vector<Ref<Node>> controls() const {
    const auto shown = shownNodes();
    const Node* top = topOverlay(shown);
    std::vector<Ref<Node>> found;
    for (const auto& node : shown) {
      if (isControl(*node) && (!top || isWithin(*node, top))) found.push_back(node);
    }
    return found;
  }

  Vec2 pointIn(const Node& node) {
    const Rect visible = Director::getInstance().getVisibleRect();
    Rect box = node.getWorldBox().intersection(visible);
    if (box.size.width <= 0 || box.size.height <= 0) box = visible;
    return {box.left() + box.size.width * between(0.15F, 0.85F),
            box.bottom() + box.size.height * between(0.15F, 0.85F)};
  }

  Vec2 anyPoint() {
    const Rect visible = Director::getInstance().getVisibleRect();
    return {between(visible.left(), visible.right()), between(visible.bottom(), visible.top())};
  }

  // Most events touch something that takes touches, so that the run goes deep.
  std::pair<Vec2, std::string> target() {
    for (;;) {
      auto chosen = anyTarget();
      if (!wouldQuit(chosen.first)) return chosen;
    }
  }

  std::pair<Vec2, std::string> anyTarget() {
    if (chance(0.85)) {
      if (const auto found = controls(); !found.empty()) {
        const auto& node = found[below(found.size())];
        return {pointIn(*node), describe(*node)};
      }
    }
    return {anyPoint(), "the screen"};
  }

  // The quit button asks first; the player always changes their mind, since the client starts once in a process.
  bool keepsPlaying() {
    if (!find<DialogUtil>()) return false;
    const std::string question = dialogText();
    if (question != textOf(kQuitQuestion) && (question != textOf(kLogoutQuestion) || isSignedIn())) return false;
    const auto buttons = dialogButtons();
    if (buttons.empty()) return false;
    note("no, the player stays");
    tap(pointIn(*buttons.back()));
    return true;
  }

  static bool isSignedIn() { return !UserVO::getToken().empty(); }

  // The menu's row that logs a player out quits at once for one who is not signed in.
  bool wouldQuit(Vec2 point) const {
    if (isSignedIn()) return false;
    for (const auto& icon : findPictures(kLogoutIcon)) {
      for (const Node* row = icon.get(); row; row = row->getParent()) {
        if (dynamic_cast<const TableViewCell*>(row) && row->getWorldBox().contains(point)) return true;
      }
    }
    return false;
  }

  std::vector<Ref<Node>> dialogButtons() const {
    const auto dialog = find<DialogUtil>();
    std::vector<Ref<Node>> buttons;
    for (const auto& node : shownNodes()) {
      if (dynamic_cast<Button*>(node.get()) && isWithin(*node, dialog.get())) buttons.push_back(node);
    }
    return buttons;
  }

  void playOneEvent() {
    if (keepsPlaying()) return;
    const int roll = below(100);
    if (roll < 52) {
      const auto [point, what] = target();
      note(fmt::format("tap {} at ({:.0f}, {:.0f})", what, point.x, point.y));
      return tap(point);
    }
    if (roll < 62) {
      const auto [from, what] = target();
      Vec2 to = chance(0.5) ? anyPoint() : from + Vec2{between(-300, 300), between(-200, 200)};
      if (wouldQuit(to)) to = from;
      const float seconds = between(0.05F, 1.F);
      note(fmt::format("drag {} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {:.2f} s", what, from.x, from.y, to.x,
                       to.y, seconds));
      return chance(0.6) ? drag(from, to, seconds) : swipe(from, to, seconds);
    }
    if (roll < 64) {
      const auto [point, what] = target();
      const float seconds = between(0.5F, 3);
      note(fmt::format("hold {} at ({:.0f}, {:.0f}) for {:.1f} s", what, point.x, point.y, seconds));
      press(point);
      run(seconds);
      return release(point);
    }
    if (roll < 66) {
      const auto [first, what] = target();
      const Vec2 second = target().first;
      note(fmt::format("two fingers on {} at ({:.0f}, {:.0f}) and ({:.0f}, {:.0f})", what, first.x, first.y, second.x,
                       second.y));
      press(first, 1);
      tap(second);
      return release(first, 1);
    }
    if (roll < 78) return typeSomething();
    if (roll < 86) {
      note("back");
      return pressBack();
    }
    if (roll < 88) {
      const Vec2 point = target().first;
      const float notches = between(-5, 5);
      note(fmt::format("wheel {:.1f} at ({:.0f}, {:.0f})", notches, point.x, point.y));
      return wheel(point, notches);
    }
    const float seconds = chance(0.9) ? between(0.1F, 4) : between(10, 40);
    note(fmt::format("wait {:.1f} s", seconds));
    run(seconds);
  }

  void typeSomething() {
    if (!TextInput::getInstance().getFocus()) {
      const auto boxes = findAll<EditBox>();
      if (boxes.empty()) {
        note("nothing to type into; wait");
        return run(0.2F);
      }
      const auto& box = boxes[below(boxes.size())];
      note(fmt::format("tap the box {}", describe(*box)));
      return tap(pointIn(*box));
    }
    if (chance(0.2)) {
      static constexpr std::array kKeys{EditKey::Left,      EditKey::Right,  EditKey::Home,   EditKey::End,
                                        EditKey::Backspace, EditKey::Delete, EditKey::Return, EditKey::Tab};
      const EditKey key = kKeys[below(kKeys.size())];
      note(fmt::format("key {}", static_cast<int>(key)));
      return pressKey(key);
    }
    const std::string text = oddText(random_);
    if (chance(0.1)) {
      note(fmt::format("compose \"{}\"", printable(text)));
      TextInput::getInstance().getFocus()->setComposition(text);
      return runFrame();
    }
    note(fmt::format("type \"{}\"", printable(text)));
    type(text);
  }

  void noteScreens() {
    for (const Screen& screen : screens_) {
      if (!seen_.contains(screen.name) && screen.isShown(*this)) seen_.insert(screen.name);
    }
  }

  // A known screen, settled, with nothing over it.
  bool isAtRest() const {
    const auto& director = Director::getInstance();
    if (director.isInTransition() || director.getRunningScene() != director.getTopScene() || isBusy()) return false;
    const auto shown = shownNodes();
    if (std::ranges::any_of(shown, [](const auto& node) { return isOverlay(*node); })) return false;
    return isAtLoginScene() || isInLobby() || isAtTable() || find<RoomView>() != nullptr;
  }

  // As a player would: waits out what passes by itself, then closes the topmost thing, step by step.
  // Going home, it also says yes to what a dialog asks, and leaves each screen for the one below.
  bool findWayOut(bool isGoingHome) {
    const float start = clientTime_;
    const auto isDone = [&] { return isGoingHome ? isAtLoginScene() && isAtRest() : isAtRest(); };
    for (int step = 0; step < kWayOutSteps && clientTime_ - start < kWayOutTime; ++step) {
      if (::testing::Test::HasFailure()) return false;
      const auto passing = [this] {
        const auto shown = shownNodes();
        return isBusy() || Director::getInstance().isInTransition() ||
               std::ranges::any_of(shown, [](const auto& node) { return isPassing(*node); });
      };
      if (!runUntil([&] { return !passing(); }, kLongestBusy + 1)) break;
      run(kStepRest);
      if (isDone()) return true;
      takeOneStepOut(isGoingHome, step);
    }
    ADD_FAILURE() << fmt::format("No way {} in {} steps and {:.0f} s. The screen shows {}, and says: {}",
                                 isGoingHome ? "home" : "out", kWayOutSteps, clientTime_ - start, shownOverlays(),
                                 fmt::join(texts(), " | "));
    saveScreen(fmt::format("random-input-stuck-{}", seed_));
    return false;
  }

  void takeOneStepOut(bool isGoingHome, int step) {
    if (keepsPlaying()) return;
    if (find<DialogUtil>()) {
      if (const auto buttons = dialogButtons(); !buttons.empty()) {
        const auto& button = isGoingHome ? buttons.front() : buttons.back();
        note(fmt::format("way out: the dialog's {}", describe(*button)));
        return tap(pointIn(*button));
      }
    }
    const auto shown = shownNodes();
    const Node* top = topOverlay(shown);
    // The last drawn of the ways out that the topmost overlay holds, or the screen's own.
    const Node* exit = nullptr;
    for (const auto& node : shown) {
      const std::string picture = pictureOf(*node);
      const bool isWayOut = std::ranges::any_of(kWaysOut, [&](std::string_view name) {
        return picture == name || (picture.ends_with(name) && picture[picture.size() - name.size() - 1] == '/');
      });
      if (isWayOut && (!top || isWithin(*node, top))) exit = node.get();
    }
    if (exit && (top || isGoingHome) && step % 3 != 2) {
      // The floating button of the mini game can be left over a corner button, and takes the touches there first.
      const auto floating = find<MiniGameButton>();
      const Vec2 target = exit->getWorldBox().center();
      if (floating && floating->getWorldBox().contains(target)) {
        const Rect visible = Director::getInstance().getVisibleRect();
        const Vec2 aside{target.x, visible.center().y};
        note("way out: the floating button is moved aside");
        drag(floating->getWorldBox().center(), aside);
      }
      note(fmt::format("way out: {}", describe(*exit)));
      tap(pointIn(*exit));
      return waitForTheGameToEnd(isGoingHome && !top);
    }
    if (top && step % 2 == 0) {
      const Rect visible = Director::getInstance().getVisibleRect();
      const std::array corners{Vec2{4, 4}, Vec2{visible.right() - 4, visible.top() - 4}, Vec2{4, visible.top() - 4},
                               Vec2{visible.right() - 4, 4}};
      const Vec2 corner = corners[(step / 2) % corners.size()];
      note(fmt::format("way out: a tap beside the popup at ({:.0f}, {:.0f})", corner.x, corner.y));
      return tap(corner);
    }
    note("way out: back");
    pressBack();
    waitForTheGameToEnd(isGoingHome && !top);
  }

  // In the middle of a game, leaving takes effect once the game is over, and each ask toggles it: the run may have
  // asked already. So after each ask the player waits for a game to end.
  void waitForTheGameToEnd(bool isLeavingTheTable) {
    if (!isLeavingTheTable || !isAtTable()) return;
    (void)runUntil([this] { return !isAtTable() || find<DialogUtil>(); }, kLongestGame);
  }

  std::string shownOverlays() const {
    std::vector<std::string> names;
    for (const auto& node : shownNodes()) {
      if (isOverlay(*node)) names.push_back(className(*node));
    }
    return names.empty() ? "no overlay" : fmt::format("{}", fmt::join(names, ", "));
  }

  // No button leads to these screens yet, so the player is taken there now and then, as their own tests do.
  void openUnlinkedScreen() {
    const bool isInLobbyNow = isInLobby();
    if (!isInLobbyNow && !(isAtLoginScene() && isSignedIn())) return;
    // From a lobby, the browser half the time: it has the most to tap.
    switch (isInLobbyNow && chance(0.5) ? 3 : below(3)) {
      case 0:
        note("open the ranking");
        show(RankView::create())->show();
        break;
      case 1:
        note("open the shop");
        ShopView::open();
        break;
      case 2:
        note("open the support desk");
        show(SupportView::create())->show();
        break;
      default:
        // In the lobby's place, on its connection: the browser's way out ends the connection and goes to the picker.
        note("open the room browser");
        Director::getInstance().popScene();
        Director::getInstance().pushScene(RoomView::scene());
        break;
    }
    runFrame();
  }

  // When the weather has cleared, the player can always leave the tables and get back to the picker.
  void walkHome() {
    clearWeather();
    if (UserVO::userId > 0) sandbox().setGold(UserVO::userId, kPlentyOfGold);
    note("walk home");
    findWayOut(/*isGoingHome=*/true);
  }

  std::mt19937 random_;
  std::uint32_t seed_ = 0;
  int event_ = 0;
  std::deque<std::string> events_;
  float clientTime_ = 0;

  Weather weather_ = Weather::Clear;
  int weatherLeft_ = 0;
  std::vector<std::string> faultyMethods_;
  std::vector<std::string> slowMethods_;
  int ignored_ = 0;
  float lagLeft_ = 0;
  float laggedTime_ = 0;
  std::size_t lastBytesSent_ = 0;
  bool wasConnecting_ = false;

  float busyTime_ = 0;
  float transitionTime_ = 0;
  bool hasReportedBusy_ = false;
  bool hasReportedTransition_ = false;

  std::vector<Screen> screens_ = everyScreen();
  std::set<std::string> seen_;

  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, FileCloser> eventFile_;
};

struct Case {
  std::uint32_t seed;
  // A tall screen shows more of the design area, and a large one draws it bigger.
  Size window;
};

class RandomInput : public testing::TestWithParam<Case> {};

TEST_P(RandomInput, NeverCrashesAndNeverLeavesThePlayerStuck) {
  const Length run = length();
  const std::uint32_t seed = seedOr(GetParam().seed);
  const auto start = Clock::now();
  Monkey monkey(seed, GetParam().window);
  monkey.play(run.events, seed);
  const auto seconds = std::chrono::duration<double>(Clock::now() - start).count();
  RecordProperty("events", run.events);
  RecordProperty("seconds", static_cast<int>(seconds));
  RecordProperty("screens", fmt::format("{}", fmt::join(monkey.screensSeen(), ", ")));
  fmt::print("{} events in {:.0f} s; screens seen: {}\nnot seen: {}\n", run.events, seconds,
             fmt::join(monkey.screensSeen(), ", "), fmt::join(monkey.screensMissed(/*isRareToo=*/true), ", "));
  if (run.expectsEveryScreen) {
    EXPECT_THAT(monkey.screensMissed(/*isRareToo=*/false), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(, RandomInput,
                         testing::Values(Case{1, kDefaultWindow}, Case{2, kDefaultWindow}, Case{3, {1280, 960}},
                                         Case{4, {1920, 1080}}),
                         [](const auto& info) {
                           const Case& run = info.param;
                           return fmt::format("Seed{}At{}x{}", run.seed, run.window.width, run.window.height);
                         });

}  // namespace
}  // namespace cardhall::test
