// One client's connection to the game server.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sandbox/hall/Gateway.h"
#include "sandbox/hall/Message.h"

namespace cardhall::sandbox {

struct Account;

class Session {
 public:
  Session(std::string gameId, std::unique_ptr<Socket> socket) : gameId(std::move(gameId)), socket_(std::move(socket)) {}

  // The requests that have arrived whole. A stream that is not made of frames ends the connection.
  std::vector<Request> receive();
  void send(const Message& message);
  // These bytes as they are, even while muted.
  void sendRaw(std::string_view bytes);

  void close() { socket_->close(); }
  void closeAfter(int messages);
  bool isOpen() const { return socket_->isOpen(); }

  std::size_t bytesSent() const { return bytesSent_; }
  std::size_t bytesReceived() const { return bytesReceived_; }
  // Those that closeAfter() counts: whole messages, not raw bytes.
  int messagesSent() const { return messagesSent_; }

  const std::string gameId;
  // None until the login has succeeded.
  std::shared_ptr<Account> account;
  // The channel whose tables the client lists.
  int channel = 0;
  bool hasEnteredLobby = false;
  // Messages are dropped instead of sent.
  bool isMuted = false;

 private:
  std::unique_ptr<Socket> socket_;
  std::string unread_;
  std::size_t bytesSent_ = 0;
  std::size_t bytesReceived_ = 0;
  int messagesSent_ = 0;
  std::optional<int> messagesLeft_;
};

}  // namespace cardhall::sandbox
