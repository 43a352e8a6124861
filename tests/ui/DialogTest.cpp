/*
 * Plays dialogs, popups, tips, the waiting overlay and the gift popup through simulated taps and
 * time, and checks what the player can touch, hear and read. Most tests open something, let frames
 * pass with run or runFrame, and then use reaches to ask whether a touch still gets to a listener
 * of a given priority, where a larger number is served later. Handles show whether a node still
 * exists. The director, the waiting overlay and the SocketEV instance are shared state, so the
 * order of starting, interrupting and stopping matters in each test.
 */
#include "com/security/network/SocketEV.h"
#include "tests/ui/KitFixture.h"
#include "tests/wire/ConnectNow.h"
#include "tests/wire/MemorySocket.h"
#include "tests/wire/Wire.h"
#include "ui/Kit.h"
#include "ui/dialogs/Gift.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Dialogs = KitFixture;

TEST_F(Dialogs, AConfirmDialogBlocksTheScreenUntilAButtonAnswersIt) {
  showHall();
  std::vector<std::string> answers;
  const auto ask = [&] {
    DialogUtil::showConfirmDialog(
        "Bạn không đủ tiền để vào bàn này. Bạn có muốn nạp thêm để tiếp tục chơi không?",
        [&] { answers.emplace_back(find<DialogUtil>() ? "ok" : "ok, too late"); },
        [&] { answers.emplace_back("cancel"); });
    // The dialog does not appear within the call itself, so frames have to pass before it can be
    // tapped.
    EXPECT_FALSE(find<DialogUtil>());
    run(1.1F);
  };

  ask();
  saveScreen("dialog");
  EXPECT_FALSE(reaches(priority::kDialog + 1));
  tapPicture(kOkPicture);
  EXPECT_THAT(takeSounds(), ElementsAre(kOpenSound, kClickSound, kCloseSound));
  EXPECT_TRUE(reaches(0));

  ask();
  tapPicture(kCancelPicture);
  EXPECT_THAT(answers, ElementsAre("ok", "cancel"));
  EXPECT_FALSE(find<DialogUtil>());
}

TEST_F(Dialogs, TheLatestDialogReplacesEveryOtherEvenOnACoveredScene) {
  DialogUtil::cacheString("same");
  const Handle<DialogUtil> derived = show(make<DialogUtil>());
  director.pushScene(Scene::create());
  DialogUtil::showMessageDialog("same", [] { FAIL() << "a replaced dialog answers nothing"; });
  // This answer opens another dialog while its own is closing, and the new one must survive that.
  DialogUtil::showMessageDialog("same", [] { DialogUtil::showMessageDialog("next"); });
  runFrame();
  EXPECT_FALSE(derived);
  EXPECT_THAT(texts(), ElementsAre("same"));
  // The dialog put up directly made no opening sound. Each of the two calls then closes its
  // predecessor and opens its own: close, open, close, open.
  EXPECT_THAT(takeSounds(), ElementsAre(kCloseSound, kOpenSound, kCloseSound, kOpenSound));

  tapPicture(kOkPicture);
  EXPECT_THAT(texts(), ElementsAre("next"));
}

TEST_F(Dialogs, ADialogOutlivesTheScreenThatAskedForItAndDoesNotCallIt) {
  auto table = Scene::create();
  director.pushScene(table);
  runFrame();
  DialogUtil::showMessageDialog("kicked", guarded(table.get(), [] { FAIL() << "the table is gone"; }));
  // Gives up the test's own reference. Otherwise the scene would outlive popScene, and the guarded
  // callback would still run.
  table.reset();
  director.popScene();
  runFrame();

  ASSERT_TRUE(showsText("kicked"));
  tapPicture(kOkPicture);
  EXPECT_FALSE(find<DialogUtil>());
}

TEST_F(Dialogs, APopupTreatsTouchesOutsideItsPanelAsItsStyleSays) {
  struct Sample : Popup {
    explicit Sample(OutsideTouch outside) : Popup({.outsideTouch = outside}) {
      setPanel(Sprite::create(DialogUtil::kFramePicture));
    }
  };
  // What is left of a popup after a press outside its panel and after the release, and how many
  // sounds both make together.
  struct Case {
    OutsideTouch outside;
    bool survivesPress;
    bool survivesRelease;
    std::size_t sounds;
  };
  for (const Case& expected :
       {Case{OutsideTouch::ClosesOnRelease, true, false, 1}, Case{OutsideTouch::ClosesSilentlyOnPress, false, false, 0},
        Case{OutsideTouch::Ignored, true, true, 0}}) {
    const Handle<Popup> popup = show(make<Sample>(expected.outside));
    popup->show();
    // Discards the sounds of opening, so that the count below covers closing alone.
    takeSounds();
    // On the panel as it will be, though not as small as it still is.
    EXPECT_FALSE(reaches(priority::kLobbyBlocker, {300, 360}));
    press({20, 20});
    EXPECT_EQ(static_cast<bool>(popup), expected.survivesPress);
    release({20, 20});
    EXPECT_EQ(static_cast<bool>(popup), expected.survivesRelease);
    EXPECT_EQ(takeSounds().size(), expected.sounds);
  }
  // Of the three popups just the one that ignores outside touches is left. Once hidden, it must
  // block nothing.
  find<Popup>()->setVisible(false);
  EXPECT_TRUE(reaches(0));
}

TEST_F(Dialogs, ATouchLayerBlocksOnlyWhileItIsOnAndSwallows) {
  // This layer stays on to the end without swallowing, so the last check also proves that it lets
  // touches through.
  show(TouchLayer::create(false, priority::kLobbyBlocker));
  const auto blocker = show(TouchLayer::create(true, priority::kLobbyBlocker));
  EXPECT_FALSE(reaches(priority::kTicker));
  EXPECT_TRUE(reaches(priority::kPopup));
  blocker->setTouchEnabled(false);
  EXPECT_TRUE(reaches(priority::kTicker));
}

TEST_F(Dialogs, ATipStaysInsideTheWindowLetsTouchesPassAndLeavesNothingBehind) {
  const int nodes = Node::getLiveCount();
  std::string text;
  // Long enough to need more than the window's 1280 pixels on a single line.
  for (int i = 0; i < 12; ++i) text += "Máy chủ đang bảo trì. ";
  MessageTipUtil::showMessage(text);
  EXPECT_LE(findPicture("messBg.png")->getWidth(), 1280);
  // The tip is still opaque after 2.3 seconds, nearly faded after 3.3 and gone after 3.5, when the
  // count of nodes must be back where it began.
  run(2.3F);
  EXPECT_EQ(findText(text)->getOpacity(), kOpaque);
  run(1);
  EXPECT_LT(findText(text)->getOpacity(), 40);
  EXPECT_TRUE(reaches(0, winSize().center()));
  run(0.2F);
  EXPECT_EQ(Node::getLiveCount(), nodes);
}

using BusyOverlay = KitFixture;

TEST_F(BusyOverlay, BlocksAllButADialogsButtonsAndLetsGoAtOnce) {
  // Stopping when nothing has been started must do no harm.
  WaitingScreen::stopWaitingScreen();
  DialogUtil::showMessageDialog("over the wheel");
  run(1);
  WaitingScreen::startWaitingScreen(5);
  tapPicture(kOkPicture);
  EXPECT_FALSE(find<DialogUtil>());
  EXPECT_FALSE(reaches(priority::kBusyOverlay + 1));

  WaitingScreen::stopWaitingScreen();
  EXPECT_TRUE(reaches(0));
  EXPECT_FALSE(find<WaitingScreen>());
  // Runs past the five seconds of the stopped wait, whose timeout must not bring up a dialog any
  // more.
  run(6);
  EXPECT_FALSE(find<DialogUtil>());
}

TEST_F(BusyOverlay, TimesOutByItsLatestStart) {
  WaitingScreen::startWaitingScreen(5);
  run(1);
  WaitingScreen::stopWaitingScreen();
  WaitingScreen::startWaitingScreen(2);
  // The latest start counts, even over a shorter one still running. After 29.9 seconds the limits
  // of 5 and 2 seconds have long passed without effect, and 0.2 seconds later the limit of 30 has
  // been reached.
  WaitingScreen::startWaitingScreen(30);
  run(29.9F);
  EXPECT_EQ(findAll<WaitingScreen>().size(), 1U);
  EXPECT_FALSE(find<DialogUtil>());

  run(0.2F);
  EXPECT_FALSE(find<WaitingScreen>());
  EXPECT_TRUE(findText(ConfigLoader::CFS("c_m120")));
}

TEST_F(BusyOverlay, NeverOutstaysItsSceneOrItsConnection) {
  // The order matters: the second entry pops the scene that the first one pushed.
  const std::vector<Callback> interruptions{
      [&] { director.pushScene(Scene::create(), MoveIn{0.5F}); },
      [&] { director.popScene(); },
      [] { SocketEV::getInstance().disconnect(); },
  };
  for (const Callback& interrupt : interruptions) {
    WaitingScreen::startWaitingForServer(5);
    runFrame();
    const Handle<WaitingScreen> overlay = find<WaitingScreen>();
    ASSERT_TRUE(overlay);
    interrupt();
    // Slightly longer than the half second of the scene's transition.
    run(0.6F);
    EXPECT_FALSE(overlay);
    // The code that started a wait may stop it after the overlay has already gone. The six seconds
    // that follow show that no timeout dialog comes late to block the screen.
    WaitingScreen::stopWaitingScreen();
    run(6);
    EXPECT_TRUE(reaches(0));
  }
}

// No answer of the game server comes once its connection has closed, but the web portal's still may.
TEST_F(BusyOverlay, TheConnectionsEndEndsOnlyAWaitOnTheGameServer) {
  const std::vector<std::pair<std::string_view, Callback>> waits{
      {"the portal", [] { WaitingScreen::startWaitingScreen(5); }},
      {"the handshake", [] { WaitingScreen::startWaitingForServer(5); }},
      {"a command", [] { WaitingScreen::startWaitingFor(5, LobbyCommand::PayCard); }},
  };
  for (const auto& [name, wait] : waits) {
    wait();
    runFrame();
    SocketEV::getInstance().disconnect();
    run(0.1F);
    EXPECT_EQ(WaitingScreen::isWaiting(), name == "the portal") << name;
    // The wait on the portal is still on here and would otherwise run into the next round.
    WaitingScreen::stopWaitingScreen();
    run(0.1F);
  }
}

TEST_F(BusyOverlay, StartedRightAfterASceneChangeCoversTheNewScene) {
  director.pushScene(Scene::create());
  // Started in the same frame as the scene change, so the overlay must end up on the incoming
  // scene, not on the one being left.
  WaitingScreen::startWaitingScreen(5);
  run(1);
  EXPECT_TRUE(WaitingScreen::isWaiting());
  EXPECT_FALSE(reaches(0));
}

// Adds a connection held in memory and records the packets sent over it, so that tests can tell
// what a popup asks of the server.
class GiftPopup : public KitFixture {
 protected:
  GiftPopup() {
    MemorySocket::install();
    auto& socket = SocketEV::getInstance();
    connectNow("server", 1);
    // Connected after connectNow, so packets holds what is sent from here on.
    socket.frameSent.connect(this, [this](std::string_view frame) { packets.push_back(SentPacket::fromFrame(frame)); });
    showHall();
  }
  // Ends the shared instance while packets still exists, as the listener writes to it, and leaves
  // the next test to start with a new one.
  ~GiftPopup() override { SocketEV::destroyInstance(); }

  std::vector<SentPacket> packets;
};

TEST_F(GiftPopup, TheStartUpCapitalIsAcceptedOnce) {
  show(Gift::create(GiftType::StartUp));
  run(1.1F);
  EXPECT_TRUE(findPicture("200k.png"));
  EXPECT_THAT(texts(), IsEmpty());
  EXPECT_FALSE(reaches(priority::kTableButton));
  EXPECT_TRUE(reaches(priority::kLoadingCover));

  // The place is kept because the button may be gone after the first tap. The second tap hits the
  // same spot and must add neither a packet nor a sound.
  const Vec2 ok = findPicture("bt_dong_y.png")->getWorldBox().center();
  tap(ok);
  tap(ok);
  EXPECT_THAT(packets, ElementsAre(sent(1089)));
  EXPECT_THAT(takeSounds(), ElementsAre("d13.mp3"));
  EXPECT_TRUE(runUntil([&] { return findPicture("chip1.png") != nullptr; }, 0.1F));
}

TEST_F(GiftPopup, SupportShowsItsCountAndSendsNothing) {
  show(Gift::create(GiftType::Support))->setNumSupport(3);
  run(1.1F);
  saveScreen("gift");
  EXPECT_TRUE(findPicture("10k.png"));
  EXPECT_THAT(texts(), ElementsAre("3/50"));
  tapPicture("bt_dong_y.png");
  EXPECT_FALSE(find<Gift>());
  EXPECT_THAT(packets, IsEmpty());
}

TEST_F(GiftPopup, AnAmountWithoutAPictureIsWrittenOut) {
  // Sets the start-up amount to one that has no picture, unlike the 200 shown by 200k.png, so it
  // appears as the text 777K.
  ASSERT_TRUE(ConfigLoader::getInstance().acceptRemoteConfig(R"({"g0": 777})"));
  show(Gift::create(GiftType::StartUp));
  EXPECT_THAT(texts(), ElementsAre("777K"));
}

}  // namespace
}  // namespace cardhall::test
