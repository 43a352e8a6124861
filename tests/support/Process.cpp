/*
 * Runs a command in a forked child whose standard output and standard error go to one file in a
 * temporary folder, which can be read while the child still runs. Every question about its end
 * goes through collect(), which reaps the child once and keeps its status.
 */
#include "tests/support/Process.h"

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/FileUtils.h"

namespace cardhall::test {
namespace {

constexpr int kCannotRun = 127;
constexpr int kSignalBase = 128;

std::string outputFileIn(const TemporaryFolder& folder) { return folder.path() + "/output"; }

}  // namespace

Process::Process(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  const int output = open(outputFileIn(folder_).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);

  id_ = fork();
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(output, STDOUT_FILENO);
    // Both streams share one open file and so one offset, which keeps them from overwriting each
    // other.
    dup2(output, STDERR_FILENO);
    closefrom(STDERR_FILENO + 1);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    // Skips the exit handlers and buffers inherited from the test process.
    _exit(kCannotRun);
  }
  close(output);
  if (id_ < 0) status_ = kCannotRun;
}

Process::~Process() {
  if (!hasEnded()) kill(id_, SIGTERM);
  wait();
}

bool Process::hasEnded() {
  collect(WNOHANG);
  return status_.has_value();
}

void Process::sendSignal(int number) {
  if (!hasEnded()) kill(id_, number);
}

int Process::wait() {
  collect(0);
  return status_.value_or(kCannotRun);
}

void Process::collect(int options) {
  int status = 0;
  // Once the child is reaped its id may be reused, so a known status is never asked for again.
  if (status_ || waitpid(id_, &status, options) != id_) return;
  // An exit with 3 gives 3; a death by SIGKILL gives 128 + 9 = 137.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
}

std::string Process::output() const { return readFile(outputFileIn(folder_)).value_or(""); }

}  // namespace cardhall::test
