/*
 * Drives the chat panel, the speech bubbles and the scrolling log by touches and packets, and
 * checks what appears and what leaves. Taps in the panel end as packets that `peer` collects,
 * while `hear` and `hearEmoticon` go the other way: the peer sends, one frame runs, and the
 * listener hands the decoded fields to its GameChat half. Taking packets empties the inbox, so
 * such a check sees only what was sent since the one before.
 */
#include <functional>

#include "com/security/network/TableMessages.h"
#include "engine/assets/Image.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "tests/ui/TableKitFixture.h"
#include "ui/chat/ChatItems.h"
#include "ui/chat/GameChat.h"
#include "ui/chat/TextScroll.h"
#include "ui/table/TableInfoView.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

// What a game's listener does with chat.
struct ChatListener : ClientListener, GameChat {
  void onFinishConnect(bool) override {}
  void onDisconnected() override {}
  // Whatever is not a chat message is read as an emoticon, so a test must send this listener no
  // third kind of packet.
  void onReceived(const CPacket& packet) override {
    if (packet.command<TableCommand>() == TableCommand::ChatMessage) {
      const auto line = decode<CmdReceiveChatMessage>(packet);
      sendMessageToUser(line.seat, line.seat, line.text);
    } else {
      const auto face = decode<CmdReceiveEmoticon>(packet);
      sendEmoticonToUser(face.seat, face.emoticon);
    }
  }
};

class Chat : public TableKitFixture {
 protected:
  Chat() {
    table->setChatSeat(0, own.get());
    table->setChatSeat(3, right.get());
    transport.setListener(nullptr, table);
    connectTo(game_id::kTienLenDL);
    // The phrases depend on the connected game, so they are loaded only after connecting.
    ChatTextItem::reloadData();
    show(TableInfoView::create())->setValue(1000, 0);
  }

  void openPanel() {
    tapPicture("play_chat.png");
    run(0.3F);
  }
  bool isOpenAfterAMoment() {
    run(0.3F);
    return findPicture("send.png") != nullptr;
  }
  void hear(int chair, std::string_view text) {
    peer.send(TableCommand::ChatMessage, Byte(chair), String("Lan"), String(text));
    runFrame();
  }
  void hearEmoticon(int chair, int id) {
    peer.send(TableCommand::Emoticon, Byte(id), Byte(chair), Byte(0));
    runFrame();
  }

  Ref<GameProfile> own = addSeat(lan, {150, 110});
  Ref<GameProfile> right =
      addSeat({.avatarUrl = "", .userId = 8, .name = "Minh", .gold = 72'000, .avatarId = 1}, {1190, 520});
  Ref<ChatListener> table = make<ChatListener>();
};

TEST_F(Chat, TypedTextGoesOutAndLeavesAnEmptyField) {
  openPanel();
  fill(find<EditBox>(), "Chào");
  tapPicture("send.png");
  // The text's length counts UTF-8 bytes, not letters: à takes two, so Chào is announced as 00 05.
  // The 00 0a near the front likewise counts the ten bytes after it.
  EXPECT_EQ(peer.takeBytes(), hex("90 00 0a 01 0b b8 00 05 43 68 c3 a0 6f"));
  EXPECT_FALSE(isOpenAfterAMoment());

  openPanel();
  EXPECT_FALSE(showsText("Chào"));
  tapPicture("send.png");
  EXPECT_THAT(peer.takePackets(), ElementsAre(sent(TableCommand::ChatMessage, String(""))));
}

// The cheat packet goes first, with the 5000 as a number, and then the line itself goes out word
// for word as an ordinary chat message.
TEST_F(Chat, ACheatCodeIsStillAChatLine) {
  openPanel();
  fill(find<EditBox>(), "-gold 5000");
  tapPicture("send.png");
  EXPECT_THAT(peer.takePackets(),
              ElementsAre(sent(9001, Long(5000), Long(0), Long(0)), sent(3000, String("-gold 5000"))));
}

// Once, in the field, however long it grows.
TEST_F(Chat, TheTypedTextShowsOnce) {
  const auto countShown = [this](const std::string& text) {
    return std::ranges::count_if(findAll<Label>(), [&](const auto& label) { return label->getString() == text; });
  };
  openPanel();
  for (const std::string& text : {std::string("Chờ mình nhé"), "ễ" + std::string(60, 'a')}) {
    fill(find<EditBox>(), text);
    EXPECT_EQ(countShown(text), 1);
    pressKey(EditKey::Return);
    EXPECT_EQ(countShown(text), 1);
  }
}

TEST_F(Chat, EmoticonsAndPhrasesGoOutByATapButNotByADrag) {
  openPanel();
  hear(3, "Nhanh lên nào bạn ơi!");
  fill(find<EditBox>(), "Chờ mình một chút nhé");
  saveScreen("chat");
  // The drags bring emo19 into reach. The check below finds the tap's packet alone, so neither
  // drag may choose an emoticon.
  drag({1200, 80}, {100, 80});
  drag({1200, 80}, {100, 80});
  run(1);
  tapPicture("emo19.png");
  EXPECT_THAT(peer.takePackets(), ElementsAre(sent(TableCommand::Emoticon, Byte(19), Byte(0))));
  EXPECT_FALSE(isOpenAfterAMoment());

  openPanel();
  tapPicture("icon_text.png");
  saveScreen("chat-phrases");
  tapText("Thối heo rồi nhé!");
  EXPECT_THAT(peer.takePackets(), ElementsAre(sent(TableCommand::ChatMessage, String("Thối heo rồi nhé!"))));
  EXPECT_FALSE(isOpenAfterAMoment());
}

// The panel slides away from under the finger after a choice: a second tap on the way down sends nothing more.
TEST_F(Chat, AChoiceTappedTwiceAsThePanelSlidesAwayGoesOnce) {
  const struct {
    const char* tab;
    std::function<void()> choose;
    SentPacket sent;
  } choices[] = {
      {nullptr, [this] { tapPicture("emo3.png"); }, sent(TableCommand::Emoticon, Byte(3), Byte(0))},
      {"icon_text.png", [this] { tapText("Chặt này!"); }, sent(TableCommand::ChatMessage, String("Chặt này!"))},
      {nullptr, [this] { tapPicture("send.png"); }, sent(TableCommand::ChatMessage, String("Chào"))},
  };
  for (const auto& [tab, choose, expected] : choices) {
    openPanel();
    if (tab) tapPicture(tab);
    fill(find<EditBox>(), "Chào");
    choose();
    // Shorter than the slide, so the second tap comes while the panel is still on its way out.
    run(0.05F);
    choose();
    EXPECT_THAT(peer.takePackets(), ElementsAre(expected));
    EXPECT_FALSE(isOpenAfterAMoment());
  }
}

TEST_F(Chat, ThePanelCoversTheTableOnlyWhileOpen) {
  EXPECT_TRUE(reaches(kMenuTouchPriority, {100, 80}));
  openPanel();
  EXPECT_FALSE(reaches(kMenuTouchPriority, {100, 320}));
  EXPECT_TRUE(isOpenAfterAMoment());
  tap(Vec2{640, 500});
  EXPECT_FALSE(isOpenAfterAMoment());

  openPanel();
  // The panel is opened again without a pause, in the middle of its slide. It must still be there
  // 0.6 seconds later, so the closing that had begun may not finish.
  tapPicture("button_down.png");
  openPanel();
  EXPECT_TRUE(isOpenAfterAMoment()) << "opened again while it was sliding away";
  EXPECT_THAT(peer.takePackets(), IsEmpty());
}

TEST_F(Chat, EachGameHasItsOwnPhrasesBeforeTheCommonOnes) {
  for (const auto& [game, count] : std::map<std::string, int>{{"BaCay", 16},
                                                              {"TienLenDL", 15},
                                                              {"Samloc", 15},
                                                              {"XocDia", 16},
                                                              {"Binh", 13},
                                                              {"Lieng", 16},
                                                              {"Tala", 15},
                                                              {"TienLenTT", 9}}) {
    transport.gameName = game;
    // Loading must replace the static list, for the expected sizes leave no room for phrases of
    // the game before.
    ChatTextItem::reloadData();
    EXPECT_THAT(ChatTextItem::chatSampleTL, SizeIs(count)) << game;
    EXPECT_EQ(ChatTextItem::chatSampleTL.back(), ConfigLoader::CFS("c_m1111_a_8"));
  }
}

// Each chair has one bubble of its own: "hai" replaces "một" at chair 0, and "ba" at chair 3
// leaves it alone. The low seat's bubble has its lower left corner on the seat's top edge, the
// high seat's its upper right corner on the bottom edge.
TEST_F(Chat, ABubbleOpensTowardsTheMiddleUntilTheNextOrForThreeSeconds) {
  hear(0, "một");
  hear(0, "hai");
  hear(3, "ba");
  EXPECT_FALSE(findText("một"));
  const Rect low = findPicture("chat3.png")->getWorldBox();
  const Rect high = findPicture("chat2.png")->getWorldBox();
  EXPECT_EQ(low.origin, own->getContentSize().at(anchor::kTop) + own->getPos());
  EXPECT_EQ(Vec2(high.right(), high.top()), right->getContentSize().at(anchor::kBottom) + right->getPos());
  run(2.8F);
  EXPECT_TRUE(findText("hai"));
  run(0.3F);
  EXPECT_FALSE(findText("hai"));
}

TEST_F(Chat, AnEmoticonStaysUntilTheNextOrForFiveSeconds) {
  hearEmoticon(3, 4);
  hearEmoticon(3, 19);
  // Emoticon 20 must leave 19 standing: emo19.png is still expected 4.9 seconds later.
  hearEmoticon(3, 20);
  EXPECT_FALSE(findPicture("emo4.png"));
  run(4.9F);
  EXPECT_TRUE(findPicture("emo19.png"));
  run(0.4F);
  EXPECT_FALSE(findPicture("emo19.png"));
}

TEST_F(Chat, NothingShowsForAChairWithoutASeat) {
  table->setChatSeat(0, nullptr);
  // Chair 3 was given a raw pointer and is not cleared here. Dropping the fixture's reference and
  // the parent's leaves the chat to find out for itself that the seat is gone.
  std::exchange(right, nullptr)->removeFromParent();
  const auto before = shownNodes();
  for (const int chair : {0, 1, 3, 255}) {
    hear(chair, "ai đó");
    hearEmoticon(chair, 1);
  }
  EXPECT_EQ(shownNodes(), before);
}

TEST_F(Chat, HostileTextStaysOnScreen) {
  // The length of 8 keeps the zero byte in the third text and what follows it, where a plain
  // literal would end.
  for (const std::string& text :
       {std::string(30'000, 'W'), std::string(500, '\n'), std::string("a\xFF%s\0b\xE1\xBB", 8)}) {
    hear(0, text);
    const Rect bubble = findPicture("chat3.png")->getWorldBox();
    EXPECT_LE(bubble.size.width, 520);
    EXPECT_LE(bubble.top(), winSize().height);
    drawScreen();
  }
  // Each broken sequence becomes one U+FFFD, the lone FF as well as the cut-off E1 BB. The zero
  // byte becomes a space, and %s stays plain text.
  EXPECT_TRUE(showsText("a\uFFFD%s b\uFFFD"));
}

// Five lines more than the limit go in, numbered from 0. With 204 as the last the limit is 200, so
// 0 to 4 are dropped and 5 is the oldest left.
TEST_F(Chat, TheLogKeepsItsNewestLinesWithTheLastAtTheBottom) {
  const auto log = scene().addAt(TextScroll::create({300, 200}), anchor::kBottomLeft, {400, 300});
  for (std::size_t line = 0; line < TextScroll::kMaxLines + 5; ++line) log->addNewText("An", std::to_string(line));
  run(0.3F);
  ASSERT_TRUE(findText("An: 204"));
  EXPECT_NEAR((findText("An: 204")->getWorldBox().origin - Vec2{400, 300}).length(), 0, 0.01);

  wheel({500, 400}, 1000);
  run(1);
  ASSERT_TRUE(findText("An: 5"));
  EXPECT_NEAR(findText("An: 5")->getWorldBox().top(), 500, 0.01);

  log->onReset();
  log->addNewText("Lan", "mới");
  run(0.3F);
  EXPECT_FALSE(showsText("An:"));
  EXPECT_TRUE(findText("Lan: mới"));
}

}  // namespace
}  // namespace cardhall::test
