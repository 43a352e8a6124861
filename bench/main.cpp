// Runs the benchmarks and prints one table of what was measured against what is wanted. Fails when a target is missed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

#include <fmt/core.h>
#include <unistd.h>

#include "bench/Row.h"

namespace cardhall::bench {
namespace {

// Rounds take turns, so that a busy moment of the machine does not fall on one row alone.
constexpr int kRounds = 3;
constexpr std::string_view kFilterOption = "--benchmark_filter=";

using Table = std::vector<Row>;

// The pointer leads into the table and is lost when a row is added. Null when no row has the name.
const Row* findRow(const Table& table, const std::string& name) {
  const auto found = std::find_if(table.begin(), table.end(), [&name](const Row& row) { return row.name == name; });
  return found == table.end() ? nullptr : &*found;
}

// Each text wipes the line before it, so an empty one clears the progress. Nothing is written when
// stderr is not a terminal, which keeps redirected output free of control codes.
void showProgress(const std::string& text) {
  if (isatty(STDERR_FILENO)) fmt::print(stderr, "\r\033[K{}", text);
}

// Keeps the lowest figure of the rounds: 5, 4 and 6 ms give 4 ms. A row that fails in any round
// stays failed and is not run again.
Table measureAll(const std::string& filter) {
  Table table;
  for (const std::string& name : listBenchmarks(filter)) table.push_back({name});
  for (int round = 0; round < kRounds; ++round) {
    // The table can grow inside this loop, so it goes by index and asks for the size each time. A
    // reference that the filter left out is added at the end and so is still measured in the first
    // round.
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (round > 0 && !table[i].hasRun) continue;
      showProgress(fmt::format("round {} of {}: {}", round + 1, kRounds, table[i].name));
      const Row row = measure(table[i].name);
      if (round == 0 || !row.hasRun || row.measured < table[i].measured) table[i] = row;
      if (!row.reference.empty() && !findRow(table, row.reference)) table.push_back({row.reference});
    }
  }
  showProgress("");
  return table;
}

// Without a unit the value is in seconds: 0.00083 becomes "830.0 us".
std::string describe(double value, const std::string& unit) {
  if (!unit.empty()) return fmt::format("{:.4g} {}", value, unit);
  if (value >= 1) return fmt::format("{:.2f} s", value);
  if (value >= 1e-3) return fmt::format("{:.2f} ms", value * 1e3);
  return value >= 1e-6 ? fmt::format("{:.1f} us", value * 1e6) : fmt::format("{:.0f} ns", value * 1e9);
}

// False when the row has failed.
bool print(const Row& row, const Table& table, std::size_t nameWidth) {
  const Row* reference = findRow(table, row.reference);
  // With a reference the limit is a factor of its figure: a limit of 20 against 0.1 s allows 2 s.
  // Otherwise it is the target itself.
  const double limit = row.limit.value_or(0) * (reference ? reference->measured : 1);
  const bool isGood = row.hasRun && (!row.limit || row.measured <= limit);

  std::string measured = row.hasRun ? describe(row.measured, row.unit) : "";
  std::string target = row.limit ? describe(limit, row.unit) : "";
  // A row that names a reference must also have a limit, because it is read here without a check.
  if (reference) {
    measured += fmt::format(" ({:.2f}x)", row.measured / reference->measured);
    target += fmt::format(" ({:.2f}x)", *row.limit);
  }
  const char* verdict = !row.hasRun ? "FAILED" : !row.limit ? "" : isGood ? "ok" : "MISSED";
  fmt::print("{:<{}}  {:>20}  {:>20}  {:<7}  {:>10}\n", row.name, nameWidth, measured, target, verdict,
             row.drawCalls ? std::to_string(*row.drawCalls) : "");
  return isGood;
}

int run(const std::string& filter) {
  const Table table = measureAll(filter);
  std::size_t nameWidth = 4;
  for (const Row& row : table) nameWidth = std::max(nameWidth, row.name.size());

  fmt::print("{:<{}}  {:>20}  {:>20}  {:<7}  {:>10}\n", "name", nameWidth, "measured", "at most", "verdict",
             "draw calls");
  // A filter that matches nothing counts as a failure.
  bool isGood = !table.empty();
  // &= does not short-circuit, so the rows after a failed one are still printed.
  for (const Row& row : table) isGood &= print(row, table, nameWidth);
  return isGood ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace cardhall::bench

// The thread count is set before anything is measured, and the final 0 keeps a value that the
// environment already has. Without an argument the filter "." matches every benchmark.
int main(int argc, char** argv) {
  using cardhall::bench::kFilterOption;
  // Mesa's own default, stated so that the test drivers leave it alone: every row must draw with as many threads.
  setenv("LP_NUM_THREADS", std::to_string(std::thread::hardware_concurrency()).c_str(), 0);
  if (argc == 1) return cardhall::bench::run(".");
  if (argc == 2 && std::string_view(argv[1]).starts_with(kFilterOption)) {
    // Steps over the option's name, leaving the pattern after the equals sign.
    return cardhall::bench::run(argv[1] + kFilterOption.size());
  }
  fmt::print(stderr, "usage: cardhall-bench [{}REGEX]\n", kFilterOption);
  return EXIT_FAILURE;
}
