// What a player who is logged in can ask away from the cards: profile, top players, chat, gifts and payments.
#pragma once

#include "sandbox/Dice.h"
#include "sandbox/Options.h"
#include "sandbox/hall/Session.h"
#include "sandbox/players/Cashier.h"

namespace cardhall::sandbox {

class Lobby {
 public:
  // For the days of a streak, which then begins anew.
  static constexpr Gold kDailyGifts[] = {5'000, 10'000, 15'000, 20'000, 50'000};
  // For a player who has less than this.
  static constexpr Gold kSupportGift = 10'000;

  Lobby(Hall& hall, Accounts& accounts, Cashier& cashier, const Options& options);

  // Ignores what is not for the lobby.
  void onRequest(Session& session, Request& request);

 private:
  void enter(Session& session);
  void sendTopPlayers(Session& session) const;
  void say(const std::string& gameId, const Message& line);
  Message smallTalk();
  void keepChatting();

  // Today's place in the streak, from 1; 0 once today's gift has been claimed.
  int giftDay(const Account& account) const;
  void offerDailyGift(Session& session) const;
  void claimDailyGift(Session& session) const;

  Hall& hall_;
  Accounts& accounts_;
  Cashier& cashier_;
  const Options& options_;
  Dice dice_;
  std::size_t linesSaid_ = 0;
};

}  // namespace cardhall::sandbox
