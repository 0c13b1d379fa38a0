// The triangles of one frame, kept so that any part of the window can be painted from them.
// The canvas owns it.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/geometry.h"

namespace platform::drawing {

class DrawList {
public:
  struct Style {
    std::shared_ptr<SDL_Texture> texture;  ///< None for plain colour.
    SDL_BlendMode blend;
    std::optional<SDL_Rect> clip;
    /// A box, in pixels, that the triangles fill so that nothing shows through.
    engine::Rect solid;
  };

  struct Draw {
    Style style;
    std::size_t firstCorner;
    std::size_t cornerCount;
    SDL_Rect touched;  ///< It changes no pixel outside this.
    SDL_Rect hidden;   ///< Nothing beneath it shows inside this.
  };

  /// Starts afresh, for a window of this size.
  void reset(SDL_Point size);
  void add(Style style, std::span<const SDL_Vertex> corners);
  /// Paints one area of the renderer's target, from the ground up.
  void paint(SDL_Renderer* renderer, const SDL_Rect& area, SDL_Color ground) const {
    paint(renderer, area, ground, draws_.size());
  }

  const SDL_Rect& window() const { return window_; }
  const std::vector<Draw>& draws() const { return draws_; }
  std::span<const SDL_Vertex> cornersOf(const Draw& draw) const {
    return std::span(corners_).subspan(draw.firstCorner, draw.cornerCount);
  }

private:
  /// With the draws before `end` only.
  void paint(SDL_Renderer* renderer, const SDL_Rect& area, SDL_Color ground, std::size_t end) const;
  void issue(SDL_Renderer* renderer, const SDL_Rect& area, const Draw& draw) const;

  SDL_Rect window_{};
  std::vector<Draw> draws_;
  std::vector<SDL_Vertex> corners_;
};

}  // namespace platform::drawing
