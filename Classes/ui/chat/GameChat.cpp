/*
 * Finds the profile registered for a chair and gives it a newly built bubble or emoticon.
 */
#include "ui/chat/GameChat.h"

#include "ui/chat/ChatSprites.h"
#include "ui/table/GameProfile.h"

namespace cardhall {

void GameChat::setChatSeat(int chair, GameProfile* profile) { profileChats_[chair] = profile; }

void GameChat::sendMessageToUser(int chair, int position, std::string_view text, const BubbleStyles& styles) {
  // The chair picks the seat, while the screen position only picks the bubble's picture.
  if (GameProfile* seat = findChatSeat(chair)) seat->showChatText(ChatTextSpr::getChatText(text, styles.at(position)));
}

void GameChat::sendEmoticonToUser(int chair, int id) {
  GameProfile* seat = findChatSeat(chair);
  if (!seat) return;
  // An id outside the known range gives null, and the seat is left as it was.
  if (const auto emoticon = EmoticonSpr::getEmoticon(id)) seat->showEmoticon(emoticon);
}

GameProfile* GameChat::findChatSeat(int chair) const {
  const auto found = profileChats_.find(chair);
  return found == profileChats_.end() ? nullptr : found->second.get();
}

}  // namespace cardhall
