/*
 * Runs a benchmark in a forked child and brings its result back through a pipe as one line of
 * text. In the child, the benchmark calls the expect and report functions, which fill `stated`;
 * QuietReporter writes that out after the run, and measure reads it into a Row in the parent.
 * Listing uses the same runBenchmarks but stays in the calling process.
 */
#include "bench/Row.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <regex>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "bench/Bench.h"

namespace cardhall::bench {
namespace {

// Of the benchmark that this process runs.
struct Statement {
  std::optional<double> figure;
  std::string unit;
  double limit = -1;
  std::string reference;
  int drawCalls = -1;
} stated;

class QuietReporter : public benchmark::BenchmarkReporter {
 public:
  QuietReporter() { SetOutputStream(&output); }

  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    const Run& run = runs.front();
    if (run.error_occurred) {
      std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
      return;
    }
    // measure reads these fields back in this order, so the two must change together. Without a
    // stated figure the value is seconds per iteration: 3 s over 60 iterations gives 0.05. Quoting
    // keeps an empty string, or one with spaces, a single field.
    output << stated.figure.value_or(run.real_accumulated_time / static_cast<double>(run.iterations)) << ' '
           << std::quoted(stated.unit) << ' ' << stated.limit << ' ' << std::quoted(stated.reference) << ' '
           << stated.drawCalls;
  }

  std::stringstream output;
};

std::string runBenchmarks(const std::string& filter, std::string option) {
  std::string program = "cardhall-bench";
  std::string minimumTime = "--benchmark_min_time=0.1";
  std::vector arguments{program.data(), minimumTime.data(), option.data()};
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  QuietReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter, filter);
  return reporter.output.str();
}

// The library appends a benchmark's options to its name.
constexpr const char* kOptions = "(/(iterations:|min_time:|repeats:|real_time|manual_time).*)?$";

std::string runInChild(const std::string& name) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  // Output still buffered at the fork would be copied into the child and written twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const std::string literal = std::regex_replace(name, std::regex(R"([.^$|()\[{*+?\\])"), R"(\$&)");
    // An earlier listing leaves its flag set and the child inherits it, so it is switched off
    // explicitly.
    dprintf(ends[1], "%s\n", runBenchmarks("^" + literal + kOptions, "--benchmark_list_tests=false").c_str());
    std::exit(EXIT_SUCCESS);
  }
  // With this end still open in the parent, read would never see the end of the pipe, and a child
  // that died without a line would hang the loop below.
  close(ends[1]);
  std::string answer;
  for (char byte = 0; read(ends[0], &byte, 1) == 1 && byte != '\n';) answer += byte;
  close(ends[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return answer;
}

}  // namespace

void expectTime(benchmark::State&, std::chrono::duration<double> atMost) { stated.limit = atMost.count(); }

void expectRelative(benchmark::State&, const std::string& row, double factor) {
  stated.reference = row;
  stated.limit = factor;
}

void expectFigure(benchmark::State&, double measured, double atMost, const std::string& unit) {
  stated.figure = measured;
  stated.limit = atMost;
  stated.unit = unit;
}

void reportDrawCalls(benchmark::State&, int drawCalls) { stated.drawCalls = drawCalls; }

std::vector<std::string> listBenchmarks(const std::string& filter) {
  std::istringstream lines(runBenchmarks(filter, "--benchmark_list_tests=true"));
  std::vector<std::string> names;
  // "draw/login/iterations:60" becomes "draw/login", to which runInChild adds the options pattern
  // again.
  for (std::string line; std::getline(lines, line);)
    names.push_back(std::regex_replace(line, std::regex(kOptions), ""));
  std::sort(names.begin(), names.end());
  return names;
}

Row measure(const std::string& name) {
  std::istringstream answer(runInChild(name));
  Row row{name};
  double limit = -1;
  int drawCalls = -1;
  answer >> row.measured >> std::quoted(row.unit) >> limit >> std::quoted(row.reference) >> drawCalls;
  // An empty answer already fails at the first field. A limit or count that still reads -1 was
  // never stated and stays empty in the row.
  row.hasRun = !answer.fail();
  if (limit >= 0) row.limit = limit;
  if (drawCalls >= 0) row.drawCalls = drawCalls;
  return row;
}

}  // namespace cardhall::bench
