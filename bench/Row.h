// One line of the table, and how it is measured in a process of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cardhall::bench {

struct Row {
  std::string name;
  bool hasRun = false;
  double measured = 0;
  // Empty for seconds.
  std::string unit;
  // In the row's unit or, where there is a `reference` row, as a multiple of that.
  std::optional<double> limit;
  std::string reference;
  std::optional<int> drawCalls;
};

// The names of the benchmarks that a regular expression matches, in the order of their names.
std::vector<std::string> listBenchmarks(const std::string& filter);
// Its `hasRun` is false when the benchmark crashed or gave up.
Row measure(const std::string& name);

}  // namespace cardhall::bench
