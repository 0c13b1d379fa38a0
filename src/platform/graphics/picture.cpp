/*
 * Has a picture decoded in the background and uploads each of its levels as a texture. The
 * constructor and forgetTextures() start a job once the density is known; frameBegins() collects
 * it only if it is ready, while asking for a patch waits for it. A failure is kept as text and
 * thrown when a patch is asked for.
 */
#include "platform/graphics/picture.h"

#include <algorithm>
#include <utility>

#include "engine/asset_error.h"

namespace platform::drawing {

Picture::Picture(Device& device, Decoder& decoder, std::filesystem::path file)
    : Drawable(device), decoder_(decoder), file_(std::move(file)) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file_, ignored))
    throw engine::AssetError(file_.filename(), "no such picture");
  load();
}

const Patch& Picture::patchFor(engine::Transform& toPixels) {
  // This fills `levels_` and `finestSize_`, on which the rest depends.
  finestPatch();
  double scale =
      std::max(toPixels.xAxis.length() / finestSize_.x, toPixels.yAxis.length() / finestSize_.y);
  std::size_t level = 0;
  // Each level halves the size, so the scale doubles: 0.2 becomes 0.4, then 0.8 at level 2.
  for (; scale <= 0.5 && level + 1 < levels_.size(); ++level) scale *= 2;
  return levels_[level];
}

const Patch& Picture::finestPatch() {
  if (levels_.empty()) finishLoading();
  if (levels_.empty()) throw engine::AssetError(file_.filename(), problem_);
  return levels_.front();
}

void Picture::frameBegins() {
  if (job_ && job_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    finishLoading();
}

void Picture::forgetTextures() {
  levels_.clear();
  load();
}

void Picture::load() {
  if (device().density != engine::Vec2{}) job_ = decoder_.start(file_, device().density);
}

void Picture::finishLoading() {
  if (!job_) return;
  // The job is let go at once, since a future gives its result only once.
  const DecodedPicture decoded = std::exchange(job_, nullptr)->result.get();
  problem_ = decoded.problem;
  levels_.clear();
  for (const auto& [ink, silhouette, whole] : decoded.levels) {
    const SDL_FRect box{0, 0, static_cast<float>(whole.w), static_cast<float>(whole.h)};
    if (levels_.empty()) finestSize_ = {box.w, box.h};
    levels_.push_back(upload(ink, silhouette, box));
  }
}

}  // namespace platform::drawing
