// Any packets in any order, at a live table of Sam.
#include "games/tienlen_sam/shedding/SheddingListener.h"
#include "tests/games/shedding/SheddingScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cardhall;
  static auto fuzzer = test::shedding::makeFuzzer(game_id::kSam, test::makeListener<SocketListenerSAM>);
  return fuzzer.run(data, size);
}
