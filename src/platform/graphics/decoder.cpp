#include "platform/graphics/decoder.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/graphics/png_file.h"

namespace platform::drawing {
namespace {

constexpr double bakedDensity = 1.5;
constexpr unsigned mostWorkers = 4;

/// SDL has no mipmaps, and bilinear filtering alone turns jagged below half size.
constexpr int spriteLevels = 3;

DecodedPicture decode(PngFile file, engine::Vec2 density) {
  SDL_Rect whole = file.box();

  // A backdrop lies still, pixel on pixel. Sprites turn and slide between pixels, which blurs
  // them unless they have some detail to spare.
  const bool backdrop = whole.w >= engine::designSize.x * bakedDensity &&
                        whole.h >= engine::designSize.y * bakedDensity;
  if (!backdrop) density.x = density.y = std::max(density.x, density.y);

  DecodedPicture picture;
  Bitmap ink;
  engine::Vec2 scale = density * (1 / bakedDensity);
  for (int level = 0; level < (backdrop ? 1 : spriteLevels); ++level) {
    const int width = std::clamp<int>(std::lround(whole.w * scale.x), 1, whole.w);
    const int height = std::clamp<int>(std::lround(whole.h * scale.y), 1, whole.h);
    scale = {1.0 * width / whole.w, 1.0 * height / whole.h};
    ink = inkOf(level > 0 ? shrunk(ink, scale)
                          : shrunk(
                                whole, [&](int y) { return file.row(y); }, scale));
    whole = {0, 0, width, height};
    Bitmap finished = bordered(ink, &whole);
    Silhouette silhouette = Silhouette::of(finished);
    picture.levels.push_back({std::move(finished), std::move(silhouette), whole});
    scale = {0.5, 0.5};
  }
  return picture;
}

}  // namespace

Decoder::Decoder() {
  IMG_Init(IMG_INIT_PNG);  // Or the workers would race to do it.
}

std::shared_ptr<Decoder::Job> Decoder::start(const std::filesystem::path& file,
                                             engine::Vec2 density) {
  auto job = std::make_shared<Job>();
  job->task = std::packaged_task<DecodedPicture()>([=]() -> DecodedPicture {
    try {
      return decode(PngFile(file), density);
    } catch (const std::runtime_error& error) {
      return {{}, error.what()};
    }
  });
  job->result = job->task.get_future();
  if (workers_.size() < std::clamp(std::thread::hardware_concurrency(), 1U, mostWorkers))
    workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  const std::lock_guard lock(mutex_);
  queue_.push_back(job);
  wake_.notify_one();
  return job;
}

void Decoder::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !queue_.empty(); })) {
    auto job = queue_.front().lock();
    queue_.pop_front();
    lock.unlock();
    if (job) job->task();
    job.reset();
    lock.lock();
  }
  SDL_TLSCleanup();  // SDL frees the error text only of threads that it started.
}

}  // namespace platform::drawing
