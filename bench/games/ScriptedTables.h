// The games that the scripted servers of the Phom and Chan benchmarks tell, for any driver that the client runs in.
#pragma once

#include <functional>

#include "com/security/network/CPacket.h"

namespace cardhall::test {
class ClientDriver;
}

namespace cardhall::test::phom {

using Settle = std::function<void(const CPacket&)>;

// From the seat to the result, told by the server alone. `settle` hands each packet on and lets the table come to
// rest. The result shows "text_nhat.png" on the winner.
void playWholeGame(ClientDriver& table, const Settle& settle);

}  // namespace cardhall::test::phom

namespace cardhall::test::chan {

using Step = std::function<void(const CPacket&, float)>;

// Until every area of every seat holds cards: rows, eaten pairs, the fan and a foul in place of a name. `hear` hands a
// packet on and lets that much time pass. The player then has eaten eight cards.
void playToAFullTable(ClientDriver& table, const Step& hear);

}  // namespace cardhall::test::chan
