#include "sandbox/players/Account.h"

namespace cardhall::sandbox {

Account Account::fromJson(const Json& json) {
  Account account;
  account.id = json["id"].asInt();
  account.name = json["name"].asString();
  account.avatar = json["avatar"].asInt(1);
  account.add(json["gold"].asInt64());
  account.wins = json["wins"].asInt();
  account.losses = json["losses"].asInt();
  account.login = json["login"].asString();
  account.salt = json["salt"].asString();
  account.passwordHash = json["passwordHash"].asString();
  account.passwordRounds = std::max(1, json["passwordRounds"].asInt());
  account.tokenHash = json["tokenHash"].asString();
  for (const Json& card : json["cards"].elements()) {
    account.cards.push_back({.vendor = card["vendor"].asInt(),
                             .award = card["award"].asInt(),
                             .pin = card["pin"].asString(),
                             .serial = card["serial"].asString(),
                             .issued = card["issued"].asInt64(),
                             .isUsed = card["used"].asBool()});
  }
  account.readMails = json["readMails"].asInts();
  account.takenEvents = json["takenEvents"].asInts();
  for (const Json& purchase : json["purchases"].elements()) account.purchases.push_back(purchase.asString());
  account.lastGiftDay = json["lastGiftDay"].asInt();
  account.giftStreak = std::max(0, json["giftStreak"].asInt());
  account.supportGifts = json["supportGifts"].asInt();
  return account;
}

Json Account::toJson() const {
  Json::Elements cardList;
  for (const ScratchCard& card : cards) {
    cardList.push_back(Json::object({{"vendor", card.vendor},
                                     {"award", card.award},
                                     {"pin", card.pin},
                                     {"serial", card.serial},
                                     {"issued", card.issued},
                                     {"used", card.isUsed}}));
  }
  return Json::object({{"id", id},
                       {"name", name},
                       {"avatar", avatar},
                       {"gold", gold},
                       {"wins", wins},
                       {"losses", losses},
                       {"login", login},
                       {"salt", salt},
                       {"passwordHash", passwordHash},
                       {"passwordRounds", passwordRounds},
                       {"tokenHash", tokenHash},
                       {"cards", Json::array(cardList)},
                       {"readMails", Json::arrayOf(readMails)},
                       {"takenEvents", Json::arrayOf(takenEvents)},
                       {"purchases", Json::arrayOf(purchases)},
                       {"lastGiftDay", lastGiftDay},
                       {"giftStreak", giftStreak},
                       {"supportGifts", supportGifts}});
}

}  // namespace cardhall::sandbox
