/*
 * Serves the requests that concern the player's account and not a game in progress, and keeps a
 * simulated chat going. Hall passes in only sessions that are logged in, so onRequest() uses the
 * account without a check. Whatever changes the gold here is followed by a message that carries
 * the new amount. The daily gift depends on two fields of the account, the day of the last claim
 * and the place in the streak, while the chat is a timer on the hall's clock that sets itself
 * again.
 */
#include "sandbox/hall/Lobby.h"

#include <utility>

#include "com/security/network/GameId.h"
#include "sandbox/hall/Hall.h"

namespace cardhall::sandbox {
namespace {

// The developers' "-gold" chat code.
constexpr int kCheatMoneyCommand = 9001;

constexpr std::size_t kTopPlayerCount = 10;
constexpr int kMaxSupportGifts = 50;
// In bytes, so a name with accented letters, which take several each in UTF-8, can have fewer than
// 60 letters.
constexpr std::size_t kMaxNameSize = 60;
constexpr int kLinesOnEntering = 3;

constexpr const char* kSmallTalk[] = {
    "Chào cả nhà!",         "Có ai làm vài ván không?",  "Hôm nay đỏ quá",         "Bàn 5K còn chỗ nhé",
    "Vừa thua sạch, huhu",  "Nhớ nhận quà mỗi ngày nha", "Chúc mọi người may mắn", "Thêm ván nữa rồi nghỉ",
    "Bài đẹp mà vẫn thua!", "Ai dám vào bàn lớn không?",
};

// The fields carry no names on the wire, so their order and widths must stay, including the zeros
// and empty texts that fill places. The number of games is sent as wins plus losses.
Message playerInfo(const Account& account) {
  Message message(LobbyCommand::GetPlayerInfo);
  message.byte(0).byte(0).byte(0).text("").int32(account.id).text(account.name);
  message.int64(account.gold).int64(0).int64(account.wins + account.losses);
  return message.int32(0).int32(0).text("").byte(0).int32(0).int32(account.wins).int32(account.losses);
}

Message score(const Account& account) {
  Message message(LobbyCommand::UpdateUserScore);
  message.int32(account.id).byte(0).int64(account.gold).int64(0).int64(account.wins + account.losses);
  return message.int32(account.wins).int32(account.losses);
}

// Every field is read before any is judged, because the name lies behind the avatar and an unused
// text. Each is then accepted on its own: a bad avatar does not stop a good name, and a rejected
// value leaves the old one.
void updateProfile(Account& account, MessageBuffer& in) {
  const int avatar = in.getInt();
  in.skipString();
  const std::string name = in.getString();
  if (avatar >= 1 && avatar <= Player::kAvatarCount) account.avatar = avatar;
  if (!name.empty() && name.size() <= kMaxNameSize) account.name = name;
}

// A player with 9'999 gold gets the gift, one with 10'000 does not. The answer goes out before the
// count rises, so the first gift reports 1 and 0, and the score that follows shows the new gold.
void giveSupport(Session& session) {
  Account& account = *session.account;
  const bool isDue = account.gold < Lobby::kSupportGift && account.supportGifts < kMaxSupportGifts;
  session.send(Message(LobbyCommand::SupportGift).int32(isDue).int32(account.supportGifts));
  if (!isDue) return;
  ++account.supportGifts;
  account.add(Lobby::kSupportGift);
  session.send(score(account));
}

void payCard(Session& session, Cashier& cashier, MessageBuffer& in) {
  const int vendor = in.getInt();
  // Read in a statement of its own, since C++ does not fix the order in which arguments are
  // evaluated. Two reads within one call could swap the fields.
  const std::string pin = in.getString();
  const Receipt receipt = cashier.payCard(*session.account, vendor, pin, in.getString());
  Message answer(LobbyCommand::PayCard, !receipt.isAccepted);
  session.send(answer.int32(0).text(receipt.message).int64(session.account->gold));
}

void changeAward(Session& session, Cashier& cashier, MessageBuffer& in) {
  const int vendor = in.getInt();
  const Receipt receipt = cashier.changeAward(*session.account, vendor, in.getInt());
  Message answer(LobbyCommand::ChangeAward, !receipt.isAccepted);
  session.send(answer.text(receipt.message).int64(session.account->gold));
}

}  // namespace

// Runs while the hall is still being built, so it may use only the hall's dice and clock, which
// are ready by then.
Lobby::Lobby(Hall& hall, Accounts& accounts, Cashier& cashier, const Options& options)
    : hall_(hall), accounts_(accounts), cashier_(cashier), options_(options), dice_(hall.splitDice()) {
  if (options.hasChatter) keepChatting();
}

void Lobby::onRequest(Session& session, Request& request) {
  Account& account = *session.account;
  MessageBuffer& in = request.payload;
  if (request.command == kCheatMoneyCommand) {
    account.add(in.getGold());
    // This command is not one for the table, so it also gets here from a seated player, whose
    // table must learn of the new gold.
    hall_.announceGold(account);
    return session.send(score(account));
  }
  switch (request.as<LobbyCommand>()) {
    case LobbyCommand::EnterLobby: return enter(session);
    case LobbyCommand::LeaveLobby: return session.close();
    case LobbyCommand::GetPlayerInfo: return session.send(playerInfo(account));
    case LobbyCommand::UpdateUserScore: return session.send(score(account));
    case LobbyCommand::UpdatePlayer: return updateProfile(account, in);
    case LobbyCommand::UpdateTopUser: return sendTopPlayers(session);
    case LobbyCommand::ClaimDailyGift: return claimDailyGift(session);
    case LobbyCommand::SupportGift: return giveSupport(session);
    case LobbyCommand::PayCard: return payCard(session, cashier_, in);
    case LobbyCommand::ChangeAward: return changeAward(session, cashier_, in);
    case LobbyCommand::ChatAll:
      return say(session.gameId, Message(LobbyCommand::ChatAll).text(account.name).text(in.getString()));
    default: return;
  }
}

// A client enters again on every return from a table, which is also when its header needs the new gold.
void Lobby::enter(Session& session) {
  // Set even if the player turns out to be at a table, so the next entry counts as a return: it
  // brings the score and no small talk.
  const bool isReturning = std::exchange(session.hasEnteredLobby, true);
  if (hall_.isAtTable(session)) return;
  if (isReturning) session.send(score(*session.account));
  for (int line = 0; options_.hasChatter && !isReturning && line < kLinesOnEntering; ++line) session.send(smallTalk());
  offerDailyGift(session);
}

void Lobby::sendTopPlayers(Session& session) const {
  std::vector<Player> top(regulars().begin(), regulars().end());
  for (const auto& account : accounts_.all()) top.push_back(*account);
  // Sorts copies, richest first. Being stable, it keeps regulars ahead of accounts that have the
  // same gold.
  std::ranges::stable_sort(top, std::greater(), &Player::gold);
  top.resize(kTopPlayerCount);
  session.send(Message(LobbyCommand::UpdateTopUser).list(top, [](Message& out, const Player& player) {
    out.int32(player.id).text(player.name).int64(player.gold);
  }));
}

// Reaches the lobby of one game, the speaker included, whereas the small talk of keepChatting()
// goes to the lobbies of all games.
void Lobby::say(const std::string& gameId, const Message& line) {
  for (Session* listener : hall_.online()) {
    if (listener->gameId == gameId && !hall_.isAtTable(*listener)) listener->send(line);
  }
}

Message Lobby::smallTalk() {
  // One counter serves all listeners, so the ten lines come in turn: after twelve have been said,
  // index 2 is next.
  const char* line = kSmallTalk[linesSaid_++ % std::size(kSmallTalk)];
  return Message(LobbyCommand::ChatAll).text(dice_.pick(regulars()).name).text(line);
}

// Each run draws a new delay and sets the next timer, so the constructor's single call is enough.
// The callback holds this, so the clock must not advance once the lobby is gone.
void Lobby::keepChatting() {
  hall_.clock().after(dice_.seconds(10, 25), [this] {
    const Message line = smallTalk();
    for (Session* listener : hall_.online()) {
      if (listener->hasEnteredLobby && !hall_.isAtTable(*listener)) listener->send(line);
    }
    keepChatting();
  });
}

int Lobby::giftDay(const Account& account) const {
  const int today = hall_.calendar().today();
  if (account.lastGiftDay == today) return 0;
  // After a claim yesterday at place 3 this gives 3 % 5 + 1 = 4, and after place 5 it gives 1
  // again. A missed day also leads back to 1.
  return account.lastGiftDay == today - 1 ? account.giftStreak % static_cast<int>(std::size(kDailyGifts)) + 1 : 1;
}

void Lobby::offerDailyGift(Session& session) const {
  const int day = giftDay(*session.account);
  if (day == 0 || !options_.offersDailyGift) return;
  Message offer = Message(LobbyCommand::NotiDailyGift).byte(day);
  if (session.gameId != game_id::kTienLenDL) {
    // Sent in thousands, so that 50'000 fits into a byte as 50.
    offer.list(std::span(kDailyGifts), [](Message& out, Gold gift) { out.byte(static_cast<int>(gift / 1000)); });
    offer.flag(false);
  }
  session.send(offer);
}

// The client does not read its gold from the answer, so the score follows.
void Lobby::claimDailyGift(Session& session) const {
  Account& account = *session.account;
  // Must be worked out before lastGiftDay changes, after which giftDay() returns 0. That 0 is also
  // what makes a second claim on the same day do nothing. Place 4 pays kDailyGifts[3], which is
  // 20'000.
  const int day = giftDay(account);
  if (day == 0) return;
  account.lastGiftDay = hall_.calendar().today();
  account.giftStreak = day;
  account.add(kDailyGifts[day - 1]);
  Message answer(LobbyCommand::ClaimDailyGift);
  session.send(session.gameId == game_id::kTienLenDL || session.gameId == game_id::kMauBinh ? answer.byte(day)
                                                                                            : answer.int32(day));
  session.send(score(account));
}

}  // namespace cardhall::sandbox
