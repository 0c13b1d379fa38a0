// Sums with upright boxes of pixels.
#pragma once

#include <array>

#include <SDL_rect.h>

namespace platform::drawing {

inline int sizeOf(const SDL_Rect& box) {
  return SDL_RectEmpty(&box) ? 0 : box.w * box.h;
}

inline SDL_Rect unionOf(const SDL_Rect& one, const SDL_Rect& other) {
  SDL_Rect both{};
  SDL_UnionRect(&one, &other, &both);
  return both;
}

inline SDL_Rect overlapOf(const SDL_Rect& one, const SDL_Rect& other) {
  SDL_Rect both{};
  return SDL_IntersectRect(&one, &other, &both) ? both : SDL_Rect{};
}

/// What is left of a box around a hole that lies within it. Some of the four may be empty.
inline std::array<SDL_Rect, 4> around(const SDL_Rect& hole, const SDL_Rect& box) {
  const int right = hole.x + hole.w;
  const int bottom = hole.y + hole.h;
  return {{{box.x, box.y, box.w, hole.y - box.y},
           {box.x, hole.y, hole.x - box.x, hole.h},
           {right, hole.y, box.x + box.w - right, hole.h},
           {box.x, bottom, box.w, box.y + box.h - bottom}}};
}

}  // namespace platform::drawing
