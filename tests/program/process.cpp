/*
 * Runs another program for a test through fork and exec, with what it prints sent to a file that
 * can be read back while it runs. Waiting polls instead of blocking, so it can give up at a limit.
 * Once the child is reaped its result is kept, and later waits and the destructor go by that.
 */
#include "program/process.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

Process::Process(const Words& command, std::filesystem::path outputFile)
    : outputFile_(std::move(outputFile)) {
  // The extra slot stays null, which is how execvp finds the end of the list.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t n = 0; n < command.size(); ++n)
    arguments[n] = const_cast<char*>(command[n].c_str());
  const int output = open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);

  id_ = fork();
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  close(output);
  if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
  for (const int signal : {SIGTERM, SIGKILL}) {
    // A reaped child's id may belong to another process by now, so it must get no signal.
    if (result_) return;
    kill(id_, signal);
    wait(5s);
  }
}

std::optional<int> Process::wait(std::chrono::milliseconds limit) {
  int status = 0;
  // waitpid gives the status just once, so a kept result is tested first. A limit of 0 still asks
  // once.
  if (!result_ && eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; }, limit))
    result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  return result_;
}

std::string Process::output() const {
  std::ostringstream text;
  text << std::ifstream(outputFile_).rdbuf();
  return text.str();
}

long Process::wakeUps() const {
  std::ifstream status("/proc/" + std::to_string(id_) + "/status");
  long total = 0;
  for (std::string word; status >> word;)
    if (long count = 0; word.ends_with("ctxt_switches:") && status >> count) total += count;
  return total;
}
