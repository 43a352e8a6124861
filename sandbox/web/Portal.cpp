/*
 * Answers the web requests of the game's client: accounts, purchases, awards, mail and notices.
 * serve() finds the route by path and method, checks the signature and the session as the route
 * demands, and only then calls the handler with a Call. Handlers leave the changes of money to the
 * Cashier and the keeping of accounts to Accounts, and wrap their results in the one envelope that
 * answer() builds. Refusals travel the same way, as a code and a message for the player.
 */
#include "sandbox/web/Portal.h"

#include <charconv>

#include <fmt/core.h>

#include "sandbox/hall/Hall.h"
#include "sandbox/players/Secrets.h"

namespace cardhall::sandbox {
namespace {

using Code = Portal::Code;

// What serve() demands before the handler runs: a signature for Anyone, a signature and a live
// session for Player, a session alone for PlayerUnsigned.
enum class Access {
  Anyone,
  Player,
  // The client does not sign these.
  PlayerUnsigned,
};

constexpr int kSocialLogin = 2;
constexpr int kAccountLogin = 3;
constexpr std::string_view kGuestPrefix = "guest:";
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

constexpr int kMailUnread = 0;
constexpr int kMailRead = -1;
constexpr int kPlainMail = 1;
constexpr int kCardMail = 2;
constexpr int kAwardDelivered = 1;

struct Article {
  int id;
  const char* title;
  const char* text;
};

// readMail() adds the codes of the account's first card to the mail with this id, so the two must
// stay together.
constexpr int kWelcomeMail = 2;
constexpr Article kMails[] = {
    {kWelcomeMail, "Quà chào mừng: thẻ nạp 20.000đ",
     "Chào mừng bạn đến với sảnh bài! Xin tặng bạn một thẻ Viettel dùng được một lần."},
    {1, "Hướng dẫn cho người mới",
     "Hãy chọn một trò chơi rồi chọn mức cược, bàn sẽ đủ người sau vài giây. Nếu mất kết nối giữa ván, chỗ của bạn "
     "được giữ đến hết ván."},
};

constexpr Article kNotices[] = {
    {1, "Chào mừng bạn",
     "Chào mừng bạn đến với sảnh bài!\n\nTiến Lên, Sâm Lốc, Ba Cây, Liêng, Mậu Binh, Xóc Đĩa và Tài Xỉu luôn có người "
     "chờ bạn. Mỗi người chơi mới được tặng 500.000 xu và một thẻ nạp trong hòm thư."},
    {2, "Quà tặng mỗi ngày",
     "Mỗi ngày vào sảnh bạn được nhận một phần quà. Quà lớn dần trong năm ngày liên tiếp, đừng bỏ lỡ ngày nào nhé!"},
    {3, "Chơi cho vui",
     "Đây là máy chủ thử chạy ngay trên máy của bạn. Xu và thẻ nạp ở đây chỉ để giải trí, không có giá trị thật."},
};

// Points into the constant tables above, so the result stays valid; null when no article has the
// id.
const Article* findArticle(std::span<const Article> articles, int id) {
  const auto found = std::ranges::find(articles, id, &Article::id);
  return found == articles.end() ? nullptr : &*found;
}

Json answer(Code code, std::string_view message, Json data) {
  return Json::object({{"ec", static_cast<int>(code)}, {"msg", message}, {"da", std::move(data)}});
}

Json success(Json data) { return answer(Code::Success, "", std::move(data)); }

// The reward for a like reports the gold as "cgold", everything else as "g".
Json settle(const Receipt& receipt, const Account& account, Code accepted = Code::Success) {
  // The account comes by reference and its gold is read here, after the cashier has acted, so the
  // answer shows the new balance. A refusal carries no gold.
  if (!receipt.isAccepted) return Portal::failure(Code::Refused, receipt.message);
  return answer(accepted, receipt.message, Json::object({{"g", account.gold}, {"cgold", account.gold}}));
}

Json mailList(const Account& account) {
  Json::Elements mails;
  for (const Article& mail : kMails) {
    const int status = std::ranges::count(account.readMails, mail.id) > 0 ? kMailRead : kMailUnread;
    mails.push_back(Json::object({{"id", mail.id}, {"title", mail.title}, {"status", status}}));
  }
  return Json::array(mails);
}

}  // namespace

struct Portal::Call {
  // A missing parameter and an empty one look the same to the handlers.
  std::string text(const std::string& key) const {
    const auto found = parameters.find(key);
    return found == parameters.end() ? "" : found->second;
  }

  // Reads the leading digits and never fails: "12x" gives 12, while text without a number, or one
  // too large for an int, gives 0. No article has the id 0, so a missing id finds nothing.
  int number(const std::string& key) const {
    const std::string digits = text(key);
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
  }

  const Parameters& parameters;
  // Always there unless the route is open to anyone.
  std::shared_ptr<Account> account;
};

// One row of the table below. The handler is a member pointer, so all handlers take a Call and
// answer Json.
struct Portal::Route {
  std::string_view path;
  std::string_view method;
  Access access;
  Json (Portal::*serve)(const Call&);
};

const Portal::Route Portal::kRoutes[] = {
    {"/mapi/authen", "register", Access::Anyone, &Portal::registerAccount},
    {"/mapi/authen", "login", Access::Anyone, &Portal::login},
    {"/mapi/authen", "get_info", Access::Player, &Portal::getInfo},
    {"/mapi/authen", "change_password", Access::Player, &Portal::changePassword},
    {"/mapi/authen", "logout", Access::Player, &Portal::logout},
    {"/mapi/authen", "get_notify", Access::PlayerUnsigned, &Portal::listNotices},
    {"/mapi/authen", "get_notify_detail", Access::PlayerUnsigned, &Portal::readNotice},
    {"/mapi/payment", "pay_card", Access::Player, &Portal::payCard},
    {"/mapi/payment", "iap", Access::Player, &Portal::purchase},
    {"/mapi/award", "change_award", Access::Player, &Portal::changeAward},
    {"/mapi/award", "history", Access::Player, &Portal::history},
    {"/mapi/news", "get_news", Access::Player, &Portal::listMail},
    {"/mapi/news", "get_news_detail", Access::Player, &Portal::readMail},
    {"/mapi/minigame", "event_reward", Access::Player, &Portal::claimEvent},
};

// The signing secret is drawn anew for each Portal, so signatures made with an earlier one's
// secret no longer match.
Portal::Portal(Accounts& accounts, Cashier& cashier, const Hall& hall)
    : accounts_(accounts), cashier_(cashier), hall_(hall), secret_(randomHex(16)) {}

Json Portal::failure(Code code, std::string_view message) { return answer(code, message, Json::object()); }

Json Portal::serve(std::string_view path, const Parameters& parameters) {
  // A batch only repeats purchases that "iap" credits.
  if (path == "/mobile") return success(Json::array());

  Call call{parameters};
  // Looked up before the route is known; the account may be null, which only routes for Anyone
  // accept.
  call.account = accounts_.withToken(call.text("sk"));
  for (const Route& route : kRoutes) {
    if (route.path != path || route.method != call.text("method")) continue;
    // The signature is checked before the session, so an unsigned request with an old token is
    // told of the signature.
    if (route.access != Access::PlayerUnsigned && !isSigned(parameters)) {
      return failure(Code::BadSignature, "Chữ ký của yêu cầu không hợp lệ.");
    }
    if (route.access != Access::Anyone && !call.account) {
      return failure(Code::TokenExpired, "Phiên đăng nhập đã hết hạn.");
    }
    return (this->*route.serve)(call);
  }
  return failure(Code::Refused, "Yêu cầu không hợp lệ.");
}

// Takes a copy, because the signature is removed and the secret put in before hashing.
bool Portal::isSigned(Parameters parameters) const {
  const auto signature = parameters.extract("sig");
  parameters["k"] = secret_;
  std::string base;
  // Key and value pairs follow each other with nothing between them: with the keys in alphabetical
  // order, method=login and type=2 become k=, the secret, then method=logintype=2.
  for (const auto& [key, value] : parameters) base.append(key).append(1, '=').append(value);
  // Without a "sig" the node is empty, and is tested before it is read.
  return signature && isSameSecret(signature.mapped(), md5(base));
}

Json Portal::loginAnswer(const Account& account, const std::string& token, bool isFirst) const {
  Json::Elements noticeIds;
  for (const Article& notice : kNotices) noticeIds.emplace_back(notice.id);
  Json::Members events;
  // Each event's number is a key, and its value tells whether the reward has been taken.
  for (const int event : Cashier::kEvents) {
    events.emplace_back(std::to_string(event), std::ranges::count(account.takenEvents, event) > 0);
  }
  const Json user = Json::object({{"avtId", account.avatar},
                                  {"displayName", account.name},
                                  {"gold", account.gold},
                                  {"avtUrl", ""},
                                  {"type", account.isGuest() ? kSocialLogin : kAccountLogin},
                                  {"cid", hall_.gameIdOf(account.id)}});
  // "conf" is JSON dumped to text and sent as a string, unlike the values beside it.
  return success(Json::object({{"user_info", user},
                               {"session", Json::object({{"user_id", account.id}, {"token", token}})},
                               {"conf", Cashier::priceList().dump()},
                               {"in", isFirst ? 1 : 0},
                               {"news", mailList(account)},
                               {"noti_ids", Json::array(noticeIds)},
                               {"event_rewards", Json::object(events)}}));
}

Json Portal::registerAccount(const Call& call) {
  const std::string name = call.text("username");
  // Bytes are counted, which equals characters here because only ASCII letters, digits and the
  // underscore pass.
  if (name.size() < 2 || name.size() > 20 || name.find_first_not_of(kNameLetters) != std::string::npos) {
    return failure(Code::Refused, "Tên đăng nhập phải gồm 2 đến 20 chữ cái, chữ số hoặc dấu gạch dưới.");
  }
  if (call.text("password").empty()) return failure(Code::Refused, "Bạn chưa nhập mật khẩu.");
  if (accounts_.withLogin(name)) return failure(Code::NameTaken, "Tên đăng nhập đã có người dùng.");
  Account& account = cashier_.openAccount(name, name);
  accounts_.setPassword(account, call.text("password"));
  return loginAnswer(account, Accounts::issueToken(account), true);
}

Json Portal::login(const Call& call) {
  // Every other type, a missing one included, is taken for a login with a name and password.
  if (call.number("type") == kSocialLogin) return loginAsGuest(call.text("token"));
  const auto account = accounts_.withLogin(call.text("username"));
  // The pointer is tested first, and an unknown name gets the same answer as a wrong password.
  if (!account || !Accounts::hasPassword(*account, call.text("password"))) {
    return failure(Code::LoginRefused, "Tên đăng nhập hoặc mật khẩu không đúng.");
  }
  return loginAnswer(*account, Accounts::issueToken(*account), false);
}

Json Portal::loginAsGuest(const std::string& socialToken) {
  if (!socialToken.starts_with(kGuestPrefix)) return failure(Code::LoginRefused, "Không thể đăng nhập.");
  // The hash has 64 letters and registration allows 20, so a guest's login can never match a
  // registered name. The same token finds the same guest again.
  const std::string login = sha256(socialToken);
  const auto known = accounts_.withLogin(login);
  Account& account = known ? *known : cashier_.openAccount(login, "");
  // The name holds the id, which exists only once the account is open.
  if (!known) account.name = fmt::format("Khách {}", account.id);
  return loginAnswer(account, Accounts::issueToken(account), !known);
}

// Hands back the token that came in, so the session goes on unchanged.
Json Portal::getInfo(const Call& call) { return loginAnswer(*call.account, call.text("sk"), false); }

Json Portal::changePassword(const Call& call) {
  Account& account = *call.account;
  if (account.isGuest()) return failure(Code::Refused, "Tài khoản khách không có mật khẩu.");
  if (!Accounts::hasPassword(account, call.text("curPass"))) {
    return failure(Code::Refused, "Mật khẩu hiện tại không đúng.");
  }
  if (call.text("newPass").empty()) return failure(Code::Refused, "Bạn chưa nhập mật khẩu mới.");
  accounts_.setPassword(account, call.text("newPass"));
  // The data is the new token itself, as plain text, and not an object with fields.
  return success(Accounts::issueToken(account));
}

Json Portal::logout(const Call& call) {
  call.account->tokenHash.clear();
  return success(Json::object());
}

Json Portal::payCard(const Call& call) {
  const Receipt receipt =
      cashier_.payCard(*call.account, call.number("card_type"), call.text("pin"), call.text("seri"));
  // A card has its own code for success; the other payments use the default.
  return settle(receipt, *call.account, Code::CardAccepted);
}

Json Portal::purchase(const Call& call) {
  return settle(cashier_.purchase(*call.account, call.text("iapSign"), call.text("iapToken")), *call.account);
}

Json Portal::changeAward(const Call& call) {
  return settle(cashier_.changeAward(*call.account, call.number("vendor_id"), call.number("award_id")), *call.account);
}

Json Portal::claimEvent(const Call& call) {
  return settle(cashier_.claimEvent(*call.account, call.number("action_id")), *call.account);
}

Json Portal::history(const Call& call) {
  Json::Elements newestFirst;
  // Newest first, and stops before index 0, the welcome mail's card, which readMail() shows: with
  // three cards, 2 and then 1. The signed size lets an empty list start at -1 and skip the loop.
  for (auto index = std::ssize(call.account->cards) - 1; index > 0; --index) {
    const ScratchCard& card = call.account->cards[index];
    const std::string issued = Calendar::time(card.issued) + ' ' + Calendar::date(card.issued);
    newestFirst.push_back(Json::object({{"id", index},
                                        {"item_id", card.award},
                                        {"vendor_id", card.vendor},
                                        {"pin", card.pin},
                                        {"serial", card.serial},
                                        {"status", kAwardDelivered},
                                        {"created_time", issued},
                                        {"modified_time", issued},
                                        {"expire", ""}}));
  }
  return success(Json::array(newestFirst));
}

Json Portal::listMail(const Call& call) { return success(mailList(*call.account)); }

Json Portal::readMail(const Call& call) {
  const Article* mail = findArticle(kMails, call.number("new_id"));
  if (!mail) return failure(Code::Refused, "Thư này không tồn tại.");
  Account& account = *call.account;
  // Reading twice adds no second entry. This is what mailList() looks at for the status.
  if (std::ranges::count(account.readMails, mail->id) == 0) account.readMails.push_back(mail->id);

  const bool hasCard = mail->id == kWelcomeMail && !account.cards.empty();
  // An empty card stands in for every other mail, so the fields below are there in any case.
  const ScratchCard card = hasCard ? account.cards.front() : ScratchCard{};
  const std::string codes = hasCard ? fmt::format("\nSố seri: {}\nMã thẻ: {}", card.serial, card.pin) : "";
  return success(Json::object({{"id", mail->id},
                               {"desc", mail->text + codes},
                               {"pin", card.pin},
                               {"seri", card.serial},
                               {"type", hasCard ? kCardMail : kPlainMail},
                               {"vendor", card.vendor},
                               {"status", kMailRead}}));
}

Json Portal::listNotices(const Call&) {
  Json::Elements notices;
  // Titles only; readNotice() gives the text.
  for (const Article& notice : kNotices) notices.push_back(Json::object({{"id", notice.id}, {"title", notice.title}}));
  return success(Json::array(notices));
}

Json Portal::readNotice(const Call& call) {
  const Article* notice = findArticle(kNotices, call.number("notify_id"));
  if (!notice) return failure(Code::Refused, "Thông báo này không tồn tại.");
  return success(Json::object({{"id", notice->id}, {"desc", notice->text}}));
}

}  // namespace cardhall::sandbox
