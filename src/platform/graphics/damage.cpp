/*
 * Hashes the draws of a frame into the grid cells they touch, and returns the areas where those
 * hashes differ from the frame before. Each cell mixes its hashes in draw order, so a new order
 * counts as a change too. find() replaces the stored frame at every call, and forget() empties it
 * so that the next call returns the whole window.
 */
#include "platform/graphics/damage.h"

#include <algorithm>
#include <string_view>

#include "platform/graphics/pixel_box.h"

namespace platform::drawing {
namespace {

constexpr int cellSide = 16;
/// Painting one more area costs about as much as this many more pixels.
constexpr int costOfAnArea = 64 * 64;

std::size_t mixed(std::size_t hash, std::size_t more) {
  hash = (hash ^ more) * 0x9E3779B97F4A7C15;
  return hash ^ hash >> 29;
}

template <class T>
std::size_t hashOf(std::span<const T> values) {
  // The raw bytes are read, so T must have no padding, or equal values could hash apart.
  return std::hash<std::string_view>()(
      {reinterpret_cast<const char*>(values.data()), values.size_bytes()});
}

std::size_t hashOf(const DrawList& frame, const DrawList::Draw& draw) {
  std::size_t hash = hashOf(frame.cornersOf(draw));
  hash = mixed(hash, hashOf(std::span(&draw.touched, 1)));  // Which tells of the clip.
  hash = mixed(hash, std::hash<SDL_Texture*>()(draw.style.texture.get()));
  return mixed(hash, draw.style.blend);
}

/// Joins it to every area with which it is cheaper to paint as one.
void addArea(std::vector<SDL_Rect>& areas, SDL_Rect area) {
  const auto isWorthJoining = [&](const SDL_Rect& other) {
    // Two single cells in one row join while their union has at most 256 + 256 + 4096 = 4608
    // pixels, a span of 288.
    return sizeOf(unionOf(area, other)) <= sizeOf(area) + sizeOf(other) + costOfAnArea;
  };
  // The grown area may now be worth joining to one passed over before, so the search starts again.
  // Each turn removes an area, so it ends.
  for (;;) {
    const auto other = std::ranges::find_if(areas, isWorthJoining);
    if (other == areas.end()) return areas.push_back(area);
    area = unionOf(area, *other);
    areas.erase(other);
  }
}

}  // namespace

std::vector<SDL_Rect> Damage::find(const DrawList& frame) {
  const SDL_Rect& window = frame.window();
  const int columns = (window.w + cellSide - 1) / cellSide;
  const int rows = (window.h + cellSide - 1) / cellSide;

  std::vector<std::size_t> cells(columns * rows);
  textures_.clear();
  for (const DrawList::Draw& draw : frame.draws()) {
    const std::size_t hash = hashOf(frame, draw);
    const SDL_Rect& box = draw.touched;
    for (int y = box.y / cellSide; y * cellSide < box.y + box.h; ++y)
      for (int x = box.x / cellSide; x * cellSide < box.x + box.w; ++x)
        cells[y * columns + x] = mixed(cells[y * columns + x], hash);
    textures_.push_back(draw.style.texture);
  }
  // From here `cells` holds the last frame and `cells_` this one.
  cells.swap(cells_);
  if (cells.size() != cells_.size()) return {window};

  std::vector<SDL_Rect> areas;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const int first = x;
      while (x < columns && cells[y * columns + x] != cells_[y * columns + x]) ++x;
      if (x > first)
        addArea(areas, {first * cellSide, y * cellSide, (x - first) * cellSide, cellSide});
    }
  }
  // Cells may reach past the window: a width of 100 takes 7 columns, or 112 pixels.
  for (SDL_Rect& area : areas) area = overlapOf(area, window);
  return areas;
}

void Damage::forget() {
  cells_.clear();
  textures_.clear();
}

}  // namespace platform::drawing
