/*
 * Runs a measured program in a process of its own, with its standard output sent to a temporary
 * file, and adds the figures to lists kept by name. Further calls of gather on the same object add
 * more samples, and percentile picks one from a sorted copy.
 */
#include "bench/readings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/gauges.h"
#include "harness/temporary_folder.h"

namespace bench {

void Readings::gather(std::vector<std::string> command) {
  const harness::TemporaryFolder folder;
  const std::filesystem::path output = folder.path() / "readings";
  // The extra element stays null and ends the argument list, as posix_spawn requires.
  std::vector<char*> arguments(command.size() + 1);
  std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
  posix_spawn_file_actions_t redirection;
  posix_spawn_file_actions_init(&redirection);
  posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT,
                                   S_IRUSR | S_IWUSR);

  pid_t child = 0;
  const double start = now();
  const int error =
      posix_spawn(&child, arguments[0], &redirection, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&redirection);
  int status = 0;
  if (error != 0 || waitpid(child, &status, 0) != child || status != 0)
    throw std::runtime_error(command.front() + " has failed");

  std::ifstream lines(output);
  std::string name;
  for (double value = 0; lines >> name >> value;) {
    // The child reports a time on the shared clock. Less the start, read before the spawn, it is a
    // duration: 5250 - 5000 = 250 ms.
    if (name == "firstFrameAt")
      values_["startTime"].push_back(value - start);
    else
      values_[name].push_back(value);
  }
}

double Readings::percentile(const std::string& name, double percent) const {
  const auto found = values_.find(name);
  if (found == values_.end()) throw std::runtime_error("nothing has reported " + name);
  std::vector<double> sorted = found->second;
  std::ranges::sort(sorted);
  // Of 10 values, 95 percent gives ceil(9.5) - 1 = 9, the largest. At 0 percent the index wraps
  // round and at() throws.
  return sorted.at(static_cast<std::size_t>(std::ceil(sorted.size() * percent / 100)) - 1);
}

}  // namespace bench
