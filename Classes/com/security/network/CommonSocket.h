// A blocking byte stream to a server, good for one connection.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cardhall {

// readData() runs on the reader thread, alongside sendData() and shutdownSocket() on the main thread.
class CommonSocket {
 public:
  virtual ~CommonSocket() = default;

  virtual bool connectSocket(const std::string& host, int port) = 0;
  // Waits for bytes and returns their count: 0 when the stream has ended, negative on an error.
  virtual int readData(std::span<char> buffer) = 0;
  // Returns how many bytes were written, which may be fewer than all; negative on an error.
  virtual int sendData(std::string_view bytes) = 0;
  // Ends the stream, so that readData() waits no more. May be called more than once.
  virtual void shutdownSocket() = 0;
  // Called once, when nothing reads any more.
  virtual void closeSocket() = 0;
};

}  // namespace cardhall
