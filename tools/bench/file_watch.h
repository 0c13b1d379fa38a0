// Counts the files of a folder that are opened or read, as the kernel sees it.
#pragma once

#include <filesystem>

namespace bench {

class FileWatch {
public:
  /// Throws std::system_error.
  explicit FileWatch(const std::filesystem::path& folder);
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;
  ~FileWatch();

  /// How many different files, since the last call.
  int takeCount() const;

private:
  int descriptor_;
};

}  // namespace bench
