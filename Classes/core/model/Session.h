// The span from a login to its logout. Whatever is asked in one session is answered to that session alone: an answer,
// or a connection, that comes back once its session has ended changes nothing that is stored or shown.
#pragma once

#include <string>
#include <utility>

namespace cardhall {

struct Session {
  // The session that stands now, with the credentials that its requests carry.
  static Session current();
  // Ends the session that stands: every logout does so, and every login that opens a session of its own.
  static void advance();

  bool isCurrent() const { return number == latest_; }

  // `function` as it is, except that once this session has ended a call to it does nothing.
  template <class Function>
  auto bind(Function function) const {
    return [number = number, function = std::move(function)](auto&&... args) {
      if (number == latest_) function(std::forward<decltype(args)>(args)...);
    };
  }

  int number = 0;
  // The login token and the user id as they were when the session was taken.
  std::string token;
  int userId = 0;

 private:
  static inline int latest_ = 0;
};

}  // namespace cardhall
