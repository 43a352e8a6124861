// The web portal: accounts, payments, mail and notices, behind signed requests.
#pragma once

#include "sandbox/players/Cashier.h"
#include "sandbox/web/WebServer.h"

namespace cardhall::sandbox {

class Hall;

class Portal {
 public:
  // The values have gaps, so a new entry needs a number of its own: placed after BadSignature
  // without one, it would count up from -2 to -1 and coincide with Refused.
  enum class Code {
    Success = 0,
    CardAccepted = 1,
    Refused = -1,
    BadSignature = -2,
    TokenExpired = -7,
    NameTaken = -23,
    LoginRefused = -24,
  };

  // Keeps references and owns none of the three, so accounts, cashier and hall must outlive the
  // portal.
  Portal(Accounts& accounts, Cashier& cashier, const Hall& hall);

  // What requests are signed with; new at every start.
  const std::string& secret() const { return secret_; }

  Json serve(std::string_view path, const Parameters& parameters);

  static Json failure(Code code, std::string_view message);

 private:
  struct Call;
  struct Route;
  static const Route kRoutes[];

  // Takes its own copy of the map, so whatever it changes there does not touch the parameters the
  // caller goes on to use.
  bool isSigned(Parameters parameters) const;
  Json loginAnswer(const Account& account, const std::string& token, bool isFirst) const;
  Json loginAsGuest(const std::string& socialToken);

  Json registerAccount(const Call& call);
  Json login(const Call& call);
  Json getInfo(const Call& call);
  Json changePassword(const Call& call);
  Json logout(const Call& call);
  Json payCard(const Call& call);
  Json purchase(const Call& call);
  Json changeAward(const Call& call);
  Json history(const Call& call);
  Json claimEvent(const Call& call);
  Json listMail(const Call& call);
  Json readMail(const Call& call);
  Json listNotices(const Call& call);
  Json readNotice(const Call& call);

  Accounts& accounts_;
  Cashier& cashier_;
  const Hall& hall_;
  std::string secret_;
};

}  // namespace cardhall::sandbox
