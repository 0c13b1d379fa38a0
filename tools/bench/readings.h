// What the measured programs report, gathered over several fresh processes.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bench {

class Readings {
public:
  /// Runs a program to its end and adds what it reports. Its "firstFrameAt" becomes "startTime",
  /// counted from just before the process was made. Throws std::runtime_error if it fails.
  void gather(std::vector<std::string> command);

  // These throw if nothing of that name was reported.
  double percentile(const std::string& name, double percent) const;
  double median(const std::string& name) const { return percentile(name, 50); }
  double most(const std::string& name) const { return percentile(name, 100); }

private:
  std::map<std::string, std::vector<double>> values_;
};

}  // namespace bench
