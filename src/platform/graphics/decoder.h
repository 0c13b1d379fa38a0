// Turns picture files into bitmaps of the size the window shows, on a few threads of its own, so
// that a screen's pictures load side by side. SdlGraphics owns it.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/silhouette.h"

namespace platform::drawing {

struct DecodedPicture {
  struct Level {
    Bitmap ink;
    Silhouette silhouette;
    SDL_Rect whole;
  };

  std::vector<Level> levels;  ///< Each half the size of the one before.
  std::string problem;        ///< Why there are none.
};

class Decoder {
public:
  struct Job {
    std::packaged_task<DecodedPicture()> task;
    std::future<DecodedPicture> result;
  };

  Decoder();

  /// Letting go of a job that has not begun cancels it.
  std::shared_ptr<Job> start(const std::filesystem::path& file, engine::Vec2 density);

private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::weak_ptr<Job>> queue_;
  std::vector<std::jthread> workers_;  // Last, so that they end first.
};

}  // namespace platform::drawing
