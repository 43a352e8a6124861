// Any packets in any order at a Phom table.
#include "games/phom_chan/phom/SocketListenerTL.h"
#include "tests/games/phom/PhomScript.h"

using namespace cardhall;
using namespace cardhall::test;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto fuzzer = phom::makeFuzzer(makeListener<SocketListenerTL>);
  return fuzzer.run(data, size);
}
