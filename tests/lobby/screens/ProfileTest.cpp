/*
 * Checks the player's name, gold and avatar in the lobby header, on the profile card and in the
 * avatar picker. Tests write to the static UserVO and, where the header has to follow, call
 * RoomProfileManager::reloadProfile(). The card opens from the header and the picker from the
 * card, so openOwnCard() comes before openPicker() and rename(). An edited name travels to the
 * server when the card is closed, not when it is typed.
 */
#include "core/config/ConfigLoader.h"
#include "engine/assets/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/EditBox.h"
#include "lobby/profile/ProfileList.h"
#include "lobby/profile/ProfileView.h"
#include "lobby/profile/RoomProfileManager.h"
#include "tests/lobby/screens/LobbyFixture.h"
#include "ui/table/Avatars.h"

namespace cardhall::test {
namespace {

using testing::Contains;
using testing::Field;
using testing::IsEmpty;
using testing::Not;

class ProfileTest : public LobbyFixture {
 protected:
  void openOwnCard() {
    tapPicture("login_bg_ava.png");
    run(1.2F);
  }

  void openPicker() {
    find<ProfileView>()->editAvatarClick();
    runFrame();
  }

  void rename(std::string_view name) {
    find<ProfileView>()->editNameClick();
    // Typing adds to what the box holds, so the old name is deleted first; twenty strokes clear a
    // name of up to twenty letters.
    for (int letter = 0; letter < 20; ++letter) pressKey(EditKey::Backspace);
    type(name);
    pressKey(EditKey::Return);
  }

  // The avatar that lies in the topmost selected frame, or 0.
  int markedAvatar() const {
    const auto marks = findPictures("text_dachon.png");
    EXPECT_LE(marks.size(), 1);
    for (int number = 1; number <= 6 && !marks.empty(); ++number) {
      // The mark carries no number, so the avatar is identified by position: its centre must lie
      // inside the frame that is the mark's parent.
      const Vec2 center = findPicture(avatarPicture(number))->getWorldBox().center();
      if (marks.front()->getParent()->containsWorldPoint(center)) return number;
    }
    return 0;
  }
};

TEST_F(ProfileTest, TheHeaderFollowsThePlayersData) {
  openLobby();
  UserVO::storeUserName("abcdefghijklmnopqrst");
  UserVO::storeAvatarId(99);
  UserVO::gold = 5'250'000'000;
  RoomProfileManager::reloadProfile();
  // Of the 20 letters 12 are kept, followed by the dots. Avatar 99 has no picture, hence noava.jpg
  // below.
  EXPECT_TRUE(findText("abcdefghijkl..."));
  EXPECT_TRUE(findText("5.25B"));
  EXPECT_TRUE(findPicture("noava.jpg"));
  EXPECT_FALSE(findPicture(avatarPicture(UserVO::avatarId)));
}

TEST_F(ProfileTest, TheOwnCardShowsTheIdAndClosesInThreeWays) {
  openLobby();
  const Callback ways[] = {[&] { pressBack(); }, [&] { tap(kOutsidePopups); }, [&] { tapPicture("btn_closed.png"); }};
  for (const Callback& close : ways) {
    openOwnCard();
    EXPECT_TRUE(findText(ConfigLoader::CFS("c_m107", UserVO::userId)));
    EXPECT_TRUE(findText(StringUtil::formatNumber(UserVO::gold)));
    // Compares addresses: the picture is saved in the first round and not in the other two.
    if (&close == ways) saveScreen("profile");

    // In the lobby a tap on the avatar's frame neither opens the picker nor closes the card.
    tap(findPicture("khung_chonava.png"));
    EXPECT_FALSE(find<ProfileList>());
    ASSERT_TRUE(find<ProfileView>());
    close();
    EXPECT_FALSE(find<ProfileView>());
  }
  EXPECT_THAT(takePackets(), IsEmpty());
}

TEST_F(ProfileTest, AnotherPlayersCardHidesTheId) {
  ProfileView::open({.userId = UserVO::userId + 1, .name = "Lan", .gold = 1'234'567, .avatarId = 200});
  run(1.2F);
  // The stars stand where the own card shows the id, while the name and the full gold amount stay
  // visible.
  for (const char* text : {"Lan", "***", "1.234.567"}) EXPECT_TRUE(findText(text)) << text;
  EXPECT_TRUE(findPicture("noava.jpg"));
}

TEST_F(ProfileTest, ADownloadedAvatarIsCutToFitTheHeaderAndTheCard) {
  openLobby();
  UserVO::avatarURL = "http://127.0.0.1/me.jpg";
  const auto texture = Texture::createFromImage(Image(200, 200));
  // The texture is cached under the avatar's address before the reload, so the image is there when
  // the header looks for it.
  TextureCache::getInstance().addTexture(UserVO::avatarURL, texture);
  RoomProfileManager::reloadProfile();
  openOwnCard();

  auto shown = findAll<Sprite>();
  // Keeps the sprites that draw this very texture: one in the header and one on the card.
  std::erase_if(shown, [&](const auto& sprite) { return sprite->getTexture() != texture; });
  ASSERT_EQ(shown.size(), 2);
  EXPECT_NEAR(shown[0]->getWorldBox().size.width, 77, 0.1);
  // The card's frame is 125 by 174. At the full height of 200 that shape is 200 * 125 / 174 =
  // 143.7 wide, so the cut is centred and starts at (200 - 143.7) / 2 = 28.15.
  EXPECT_NEAR(shown[1]->getFrame()->rect.left(), (200 - 143.7) / 2, 0.1);
  EXPECT_NEAR(shown[1]->getWorldBox().size.width, 125, 0.1);
  EXPECT_NEAR(shown[1]->getWorldBox().size.height, 174, 0.1);
  EXPECT_FALSE(findPicture(avatarPicture(UserVO::getAvatarId())));
}

TEST_F(ProfileTest, ThePickerStoresOnlyAConfirmedChoice) {
  openBrowser();
  UserVO::avatarId = 3;
  UserVO::storeAvatarId(3);
  openOwnCard();
  openPicker();
  EXPECT_EQ(markedAvatar(), 3);
  // One cross, the picker's, also after a scene has covered the lobby; the card's is back once the picker has gone,
  // whichever way it went.
  EXPECT_FALSE(findPicture("ulti/btn_closed.png"));
  returnFromTable(RoomVO::kNoReason);
  ASSERT_TRUE(find<ProfileList>());
  EXPECT_FALSE(findPicture("ulti/btn_closed.png"));
  saveScreen("avatar-picker");
  tapPicture("avatar_5.png");
  tapPicture("icon_close.png");
  EXPECT_FALSE(find<ProfileList>());
  EXPECT_TRUE(findPicture("ulti/btn_closed.png"));
  // Leaving by the cross drops the choice of avatar 5.
  EXPECT_EQ(UserVO::getAvatarId(), 3);

  openPicker();
  tapPicture("avatar_6.png");
  tapPicture("avatar_1.png");
  // A second tap moves the mark, so the last choice counts.
  EXPECT_EQ(markedAvatar(), 1);
  tapPicture(kOk);
  EXPECT_FALSE(find<ProfileList>());
  EXPECT_TRUE(findPicture("ulti/btn_closed.png"));
  EXPECT_EQ(UserVO::getAvatarId(), 1);
  EXPECT_TRUE(findPicture("avatar_1.png"));

  // No avatar has number 0, so the picker opens without a mark, and confirming that must not
  // overwrite the stored 1.
  UserVO::avatarId = 0;
  openPicker();
  EXPECT_EQ(markedAvatar(), 0);
  tapPicture(kOk);
  EXPECT_EQ(UserVO::getAvatarId(), 1);
}

TEST_F(ProfileTest, ARefusedNameKeepsTheCardOpenAndAChangeReachesTheServer) {
  openBrowser();
  UserVO::storeAvatarId(2);
  openOwnCard();
  tapPicture("btn_closed.png");
  // Closing an unchanged card sends no 1014.
  EXPECT_THAT(takePackets(), Not(Contains(Field(&SentPacket::commandId, 1014))));

  settle();
  openOwnCard();
  // One letter is too short: the card stays open with the message, and the next rename() works on
  // the same card.
  rename("x");
  pressBack();
  EXPECT_TRUE(showsText(textOf("c_m121")));
  ASSERT_TRUE(find<ProfileView>());

  rename("An");
  pressBack();
  EXPECT_FALSE(find<ProfileView>());
  // The packet ends with the name: length 00 02, then 41 6E for "An".
  EXPECT_THAT(takePackets(), Contains(SentPacket{1014, hex("00 00 00 02 00 01 02 00 02 41 6E")}));
  EXPECT_TRUE(findText("An"));
}

}  // namespace
}  // namespace cardhall::test
