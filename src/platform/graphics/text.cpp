/*
 * Decides at each draw whether to render a text anew or stretch the patch it has. Two watchers,
 * one for the scale and one for the place, count the draws since the last change; patchFor feeds
 * them, renders when needed and lines a resting text up with whole pixels. The patch and its
 * density change together, in render and forgetTextures, while the measured size is kept.
 */
#include "platform/graphics/text.h"

#include <algorithm>
#include <cmath>

namespace platform::drawing {
namespace {

using engine::Vec2;

/// More than one, since a fast display shows each step of an animation several times.
constexpr int drawsToSettle = 4;
constexpr double mostStretch = 1.2;
// With a low device density, a patch rendered at 1 is stretched until its scale passes 1.2; at
// 1.21 it is rendered at about 1.57, which lasts until about 1.89.
constexpr double roomToGrow = 1.3;

bool same(Vec2 one, Vec2 other) {
  return (one - other).length() < 1e-5;
}

}  // namespace

bool Text::Stillness::watch(Vec2 value) {
  // A change sets the wait to 4, so the fourth unchanged draw after it is the first to count as
  // still. The very first value counts as still at once, which gives a new label an exact
  // rendering.
  drawsToWait_ = last_ && !same(*last_, value) ? drawsToSettle : std::max(drawsToWait_ - 1, 0);
  last_ = value;
  return drawsToWait_ == 0;
}

Text::Text(Device& device, Fonts& fonts, std::string text, engine::TextStyle style)
    : Drawable(device), fonts_(fonts), text_(std::move(text)), style_(std::move(style)) {}

const Patch& Text::patchFor(engine::Transform& toPixels) {
  const Vec2 box = size();
  if (box.x <= 0 || box.y <= 0) return patch_;
  const Vec2 seen{toPixels.xAxis.length() / box.x, toPixels.yAxis.length() / box.y};
  if (scale_.watch(seen)) {
    if (!same(seen, density_)) render(seen);
  } else if (seen.x > density_.x * mostStretch || seen.y > density_.y * mostStretch) {
    // Most growing labels are on their way to their natural size.
    render({std::max(seen.x * roomToGrow, device().density.x),
            std::max(seen.y * roomToGrow, device().density.y)});
  }

  const bool upright = same({toPixels.xAxis.y, toPixels.yAxis.x}, {});
  // The watch comes first in the condition so that it sees the origin at each of these draws.
  // Snapping waits for rest, or a slow movement would go in jerks. A corner at (10.3, 20.6) shifts
  // the origin by (-0.3, 0.4).
  if (place_.watch(toPixels.origin) && upright && same(seen, density_)) {
    const Vec2 corner = toPixels(patch_.box.origin);
    toPixels.origin += Vec2{std::round(corner.x), std::round(corner.y)} - corner;
  }
  return patch_;
}

const Patch& Text::finestPatch() {
  if (size().y > 0 && density_ == Vec2{}) render(device().density);
  return patch_;
}

void Text::forgetTextures() {
  patch_ = {};
  density_ = {};
}

Vec2 Text::size() {
  if (!size_) size_ = fonts_.measure(text_, style_);
  return *size_;
}

void Text::render(Vec2 density) {
  const auto [ink, whole] = fonts_.render(text_, style_, density);
  patch_ = upload(ink, Silhouette::of(ink), whole);
  density_ = density;
}

}  // namespace platform::drawing
