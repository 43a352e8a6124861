/*
 * Lists the messages of the remote configuration and joins each with its read flag from the user
 * defaults. Two signals tell listeners when the list was loaded or a flag changed.
 */
#include "core/model/MessageVO.h"

#include "core/config/ConfigLoader.h"
#include "core/model/Records.h"
#include "engine/storage/UserDefault.h"

namespace cardhall {

void MessageVO::startLoadMessage() {
  for (const auto& [key, message] : ConfigLoader::getInstance().getRemoteConfig().news.members()) {
    const int id = message["id"].asInt();
    // Skips members that are not objects, and ids already listed, so that loading again adds only
    // new messages and keeps the others as they are.
    if (!message.isObject() || findById(messages_, id)) continue;
    messages_.push_back({.id = id,
                         .name = message["name"].asString(),
                         .path = message["path"].asString(),
                         .description = message["des"].asString(),
                         .url = message["url"].asString(),
                         .isRead = UserDefault::getInstance().getBoolForKey(getMessageKey(id))});
  }
  messageLoaded.emit();
}

void MessageVO::markAsRead(int messageId) {
  if (st_NotifyMessage* message = findById(messages_, messageId)) message->isRead = true;
  // Stored even if the message is not listed yet; startLoadMessage() will then list it as read.
  // The signal comes last, so listeners find both the list and the stored flag updated.
  UserDefault::getInstance().setBoolForKey(getMessageKey(messageId), true);
  messageChanged.emit();
}

std::vector<st_NotifyMessage> MessageVO::getUnreadMessages() const {
  std::vector<st_NotifyMessage> unread = messages_;
  std::erase_if(unread, [](const st_NotifyMessage& message) { return message.isRead; });
  return unread;
}

}  // namespace cardhall
