/*
 * Turns developer commands into requests and sends them to the connected server. A typed line is
 * parsed by sendCheatCode(), which passes its number to the money or deal functions; these can
 * also be called directly. The connected game decides the layout of a money request and which
 * table of presets a deal comes from.
 */
#include "ui/cheat/CheatEngine.h"

#include "com/security/network/CPacket.h"
#include "com/security/network/SocketEV.h"
#include "core/text/StringUtil.h"
#include "ui/cheat/PresetDeals.h"

namespace cardhall::CheatEngine {
namespace {

enum class CheatCommand : std::int16_t { ConfigCards = 9000, Money = 9001 };

// The money, a zero and the level.
using CmdSendCheatMoney = Request<CheatCommand::Money, wire::Long, wire::Long, wire::Long>;
// The money and a zero.
using MBCmdSendCheatMoney = Request<CheatCommand::Money, wire::Long, wire::Int>;

struct CmdSendConfigCards : Request<CheatCommand::ConfigCards> {
  void putData(const PresetDeal& cards) { putList(cards, &MessageBuffer::putInt); }
};
// Mau Binh's and Ba Cay's names for the same request.
using MBCmdSCheatConfigCard = CmdSendConfigCards;
using BaCaySendConfigCard = CmdSendConfigCards;

void sendDeal(const PresetDeal& cards) { sendToServer(encode<CmdSendConfigCards>(cards)); }

// The start is clamped because substr() throws beyond the end. A bare "-gold" has 5 characters but
// asks for position 6, and so yields an empty string.
int numberFrom(std::string_view text, std::size_t start) {
  return StringUtil::stringToInt(std::string(text.substr(std::min(start, text.size()))));
}

}  // namespace

void cheatMoney(Gold amount) {
  // Mau Binh takes a shorter body: the amount and an Int zero in place of two Longs.
  if (SocketEV::getInstance().isBinh()) {
    sendToServer(MBCmdSendCheatMoney(amount, 0));
  } else {
    sendToServer(CmdSendCheatMoney(amount, 0, 0));
  }
}

void cheatLevel(std::int64_t level) { sendToServer(CmdSendCheatMoney(0, 0, level)); }

// In a game that matches none of the three, nothing is sent. A number without a preset still sends
// a request, with an empty list.
void cheatCard(int preset) {
  const SocketEV& connection = SocketEV::getInstance();
  if (connection.isBinh()) {
    sendDeal(MBConfigCards::getConfigCards(preset));
  } else if (connection.isTLMN()) {
    sendDeal(TLMNConfigCard::getConfigcards(preset));
  } else if (connection.isBacay()) {
    sendDeal(BaCayConfigCards::getConfigCards(preset));
  }
}

void cheatCardTL(int preset) { sendDeal(PhomConfigCards::getConfigCards(preset)); }

void sendCheatCode(std::string_view text) {
  constexpr std::string_view kMoneyCode = "-gold";
  constexpr std::string_view kDealCode = "-c";
  // The extra 1 skips the separator, so "-gold 5000" is read from its "5". A deal's number follows
  // its code directly, as in "-c12".
  if (text.starts_with(kMoneyCode)) return cheatMoney(numberFrom(text, kMoneyCode.size() + 1));
  if (!text.starts_with(kDealCode)) return;

  const int preset = numberFrom(text, kDealCode.size());
  if (SocketEV::getInstance().isBinh() || SocketEV::getInstance().isTLMN()) {
    cheatCard(preset);
  } else {
    cheatCardTL(preset);
  }
}

}  // namespace cardhall::CheatEngine
