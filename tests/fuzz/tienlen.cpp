// Any packets in any order, at a live table of Tien Len.
#include "games/tienlen_sam/shedding/SheddingListener.h"
#include "tests/games/shedding/SheddingScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cardhall;
  static auto fuzzer = test::shedding::makeFuzzer(game_id::kTienLenDL, test::makeListener<SocketListenerTLMN>);
  return fuzzer.run(data, size);
}
