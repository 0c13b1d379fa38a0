/*
 * Checks the names of all jobs, clears away what earlier runs left behind, then has a pool of
 * threads refresh the files. A job is skipped when its output exists and its stamp equals the
 * edition followed by the digest of the job's fingerprint. The threads share two atomic counters,
 * and report failures in a slot for each job, which are read after the threads have ended.
 */
#include "bake/oven.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "bake/source.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Refusing a leading dot keeps outputs apart from the `.unfinished-` files in the same folder, and
// refusing duplicates keeps two threads from writing one file.
std::set<std::string> outputNames(const std::vector<Job>& jobs) {
  std::set<std::string> names;
  for (const Job& job : jobs) {
    if (job.output.empty() || job.output[0] == '.' || job.output.find('/') != std::string::npos)
      throw std::runtime_error("\"" + job.output + "\" is not a plain file name");
    if (!names.insert(job.output).second)
      throw std::runtime_error("two sources make " + job.output);
  }
  return names;
}

/// Returns whether there was anything to do.
bool refresh(const Oven& oven, const Job& job) {
  const auto output = oven.outputs / job.output;
  const auto stampFile = oven.stamps / job.output;
  const auto stamp = oven.edition + " " + digest(job.fingerprint);
  if (exists(output) && exists(stampFile) && readFile(stampFile) == stamp) return false;

  // Stopped at any point, this leaves a whole file and no stamp that lies about it.
  const auto unfinished = oven.outputs / (".unfinished-" + job.output);
  writeFile(stampFile, "");
  try {
    job.make(unfinished);
    fs::rename(unfinished, output);
  } catch (...) {
    fs::remove(unfinished);
    throw;
  }
  writeFile(stampFile, stamp);
  return true;
}

}  // namespace

int Oven::bake(const std::vector<Job>& jobs) const {
  const auto names = outputNames(jobs);
  create_directories(outputs);
  create_directories(stamps);
  // A file without a stamp is not touched. The output goes before its stamp, so that a run stopped
  // in between still finds the stamp next time.
  for (const auto& stamp : fs::directory_iterator(stamps)) {
    if (names.contains(stamp.path().filename())) continue;
    fs::remove(outputs / stamp.path().filename());
    fs::remove(stamp);
  }

  std::atomic<size_t> next = 0;
  std::atomic<int> baked = 0;
  std::vector<std::string> failures(jobs.size());
  // The library may report 0 threads when it cannot tell, hence the minimum of one.
  std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      for (size_t n = next++; n < jobs.size(); n = next++) {
        try {
          baked += refresh(*this, jobs[n]);
        } catch (const std::exception& error) {
          // An exception that left the thread's function would end the program. Slot n belongs to
          // this job alone, so it needs no lock.
          failures[n] = error.what() + (" (for " + jobs[n].output + ")\n");
        }
      }
    });
  }
  // Destroying a jthread joins it, so this waits for the jobs to finish before the failures are
  // read.
  workers.clear();

  std::string messages;
  for (const auto& failure : failures) messages += failure;
  if (!messages.empty()) throw std::runtime_error(trim(messages));
  return baked;
}

std::string digest(const std::string& contents) {
  return std::to_string(std::hash<std::string>()(contents));
}

}  // namespace bake
