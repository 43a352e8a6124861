// Drives a fuzz target without libFuzzer: `fuzz-NAME FOLDER` runs the inputs in the folder, then seeded random ones.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" [[gnu::weak]] int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

using Input = std::vector<std::uint8_t>;

constexpr int kRandomRuns = 300;
constexpr std::size_t kMaxRandomSize = 256;

std::vector<Input> readInputs(const std::filesystem::path& folder) {
  std::vector<Input> inputs;
  if (!std::filesystem::exists(folder)) return inputs;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

// Mostly small values, since those make the counts, seats and lengths that get past a reader's first check.
std::uint8_t randomByte(std::mt19937& random) {
  switch (random() % 4) {
    case 0: return 0;
    case 1: return random() % 8;
    default: return random() % 256;
  }
}

Input invent(std::mt19937& random) {
  Input input(random() % kMaxRandomSize);
  for (auto& byte : input) byte = randomByte(random);
  return input;
}

Input damage(Input input, std::mt19937& random) {
  if (input.empty()) return input;
  for (auto changes = 1 + random() % 4; changes > 0; --changes) input[random() % input.size()] = randomByte(random);
  if (random() % 4 == 0) input.resize(random() % input.size());
  return input;
}

void run(const Input& input) {
  // A copy has no spare capacity, so that AddressSanitizer sees a read past its end.
  const Input exact(input);
  const std::uint8_t nothing = 0;
  LLVMFuzzerTestOneInput(exact.empty() ? &nothing : exact.data(), exact.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  const auto inputs = readInputs(argc > 1 ? argv[1] : "");
  for (const Input& input : inputs) run(input);

  std::mt19937 random(1);
  for (int i = 0; i < kRandomRuns; ++i) {
    run(inputs.empty() || i % 2 ? invent(random) : damage(inputs[random() % inputs.size()], random));
  }
}
