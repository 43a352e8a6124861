// The messages of the tickers, which come with the remote configuration.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"

namespace cardhall {

struct st_NotifyMessage {
  int id = 0;
  std::string name;
  std::string path;
  std::string description;
  std::string url;
  bool isRead = false;
};

class MessageVO {
 public:
  static MessageVO& getInst() { return immortal<MessageVO>(); }

  // Lists the messages that are not listed yet, and emits messageLoaded before it returns.
  void startLoadMessage();
  void markAsRead(int messageId);

  const std::vector<st_NotifyMessage>& getMessages() const { return messages_; }
  std::vector<st_NotifyMessage> getUnreadMessages() const;

  // The user default that says whether a message was read.
  static std::string getMessageKey(int messageId) { return "messkey_" + std::to_string(messageId); }

  // The login scene hears these (MessageDelegate).
  Signal<> messageLoaded;
  Signal<> messageChanged;

 private:
  std::vector<st_NotifyMessage> messages_;
};

}  // namespace cardhall
