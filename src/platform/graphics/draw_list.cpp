/*
 * Records the draws of a frame with their corners in one shared array, and replays them for any
 * area. add() works out which pixels a draw may touch and which it surely hides; paint() uses the
 * latter to leave out what lies beneath, and issue() the former to pass over draws outside the
 * area. reset() must come before the first add() of a frame, since draws without a clip are
 * limited to its window.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/pixel_box.h"

namespace platform::drawing {
namespace {

/// Going around less than this many hidden pixels costs more than painting them.
constexpr int fewestToSkip = 160 * 160;

// There must be at least one corner; add() turns away empty spans.
engine::Rect boundsOf(std::span<const SDL_Vertex> corners) {
  engine::Vec2 low{corners.front().position.x, corners.front().position.y};
  engine::Vec2 high = low;
  for (const SDL_Vertex& corner : corners) {
    const SDL_FPoint at = corner.position;
    low = {std::min<double>(low.x, at.x), std::min<double>(low.y, at.y)};
    high = {std::max<double>(high.x, at.x), std::max<double>(high.y, at.y)};
  }
  return {low, high - low};
}

/// The pixels of `limits` that a box reaches, once it has grown by `margin`.
SDL_Rect pixelsOf(const engine::Rect& box, double margin, const SDL_Rect& limits) {
  // Clamping comes before the cast, as a coordinate far outside the window might not fit an int.
  const auto within = [](double at, int first, int count) {
    return static_cast<int>(std::fmin(std::fmax(at, first), first + count));
  };
  const engine::Vec2 end = box.origin + box.size;
  // A box from 10.5 to 20 with margin 1 runs from floor(9.5) = 9 to ceil(21) = 21. With margin
  // -0.99 it runs from floor(11.49) = 11 to ceil(19.01) = 20, which leaves out the half-covered
  // pixel 10.
  const int left = within(std::floor(box.origin.x - margin), limits.x, limits.w);
  const int top = within(std::floor(box.origin.y - margin), limits.y, limits.h);
  return {left, top, within(std::ceil(end.x + margin), limits.x, limits.w) - left,
          within(std::ceil(end.y + margin), limits.y, limits.h) - top};
}

}  // namespace

void DrawList::reset(SDL_Point size) {
  window_ = {0, 0, size.x, size.y};
  draws_.clear();
  corners_.clear();
}

void DrawList::add(Style style, std::span<const SDL_Vertex> corners) {
  if (corners.empty()) return;
  const SDL_Rect limits = style.clip.value_or(window_);
  const SDL_Rect touched = pixelsOf(boundsOf(corners), 1, limits);
  if (SDL_RectEmpty(&touched)) return;
  // Renderers differ over a pixel at the edge, unless all but a sliver of it is covered.
  const SDL_Rect hidden = pixelsOf(style.solid, -0.99, limits);
  // The draw keeps an index, not a pointer, because `corners_` may move as it grows. The index is
  // its size before the corners are appended.
  draws_.push_back({std::move(style), corners_.size(), corners.size(), touched, hidden});
  corners_.insert(corners_.end(), corners.begin(), corners.end());
}

void DrawList::paint(SDL_Renderer* renderer, const SDL_Rect& area, SDL_Color ground,
                     std::size_t end) const {
  if (SDL_RectEmpty(&area)) return;
  // What lies beneath the topmost solid draw is painted only around it.
  SDL_Rect hole{};
  // Each call also sets `hole`, so after the search it belongs to the draw that was found. An area
  // of 100 by 100 must be hidden entirely, a larger one than 160 by 160 only by 25600 pixels.
  const auto hidesEnough = [&](const Draw& draw) {
    hole = overlapOf(draw.hidden, area);
    return sizeOf(hole) >= std::min(fewestToSkip, sizeOf(area));
  };
  std::size_t first = end;
  while (first > 0 && !hidesEnough(draws_[first - 1])) --first;
  // The parts around the hole are painted first, with only the draws below the hiding one, so each
  // recursion has a smaller `end` and finishes. The hiding draw itself follows in the last loop.
  if (first > 0) {
    --first;
    for (const SDL_Rect& part : around(hole, area)) paint(renderer, part, ground, first);
  } else {
    // A clip left by an earlier draw would cut the fill short, and blending would keep old pixels
    // under a transparent ground.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ground.r, ground.g, ground.b, ground.a);
    SDL_RenderFillRect(renderer, &area);
  }
  for (; first < end; ++first) issue(renderer, area, draws_[first]);
}

void DrawList::issue(SDL_Renderer* renderer, const SDL_Rect& area, const Draw& draw) const {
  if (!SDL_HasIntersection(&draw.touched, &area)) return;
  const Style& style = draw.style;
  const SDL_Rect clip = overlapOf(area, style.clip.value_or(area));
  SDL_RenderSetClipRect(renderer, &clip);
  // With a texture, SDL takes the blend mode from it rather than from the renderer. Draws may
  // share a texture, so the mode is set each time.
  if (style.texture)
    SDL_SetTextureBlendMode(style.texture.get(), style.blend);
  else
    SDL_SetRenderDrawBlendMode(renderer, style.blend);
  SDL_RenderGeometry(renderer, style.texture.get(), cornersOf(draw).data(),
                     static_cast<int>(draw.cornerCount), nullptr, 0);
}

}  // namespace platform::drawing
