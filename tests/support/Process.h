// Another program, run in real time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "tests/support/Environment.h"

namespace cardhall::test {

// It is ended, if need be, when this object is, or when the test's own process dies.
class Process {
 public:
  // The program is looked up on the PATH, and inherits the environment.
  explicit Process(const std::vector<std::string>& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  bool hasEnded();
  // Sends it `number`, unless it has ended.
  void sendSignal(int number);
  // The exit code, or 128 and the signal's number.
  int wait();
  // What it has written to standard output and standard error so far.
  std::string output() const;

 private:
  void collect(int options);

  TemporaryFolder folder_;
  pid_t id_ = -1;
  std::optional<int> status_;
};

}  // namespace cardhall::test
