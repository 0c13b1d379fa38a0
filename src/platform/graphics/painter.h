// Gets a frame into the window while painting as little as it can. It keeps a copy of the last
// frame, since a window's pixels do not outlast being presented, and repaints in it only what has
// changed. The canvas owns it.
#pragma once

#include "platform/graphics/damage.h"
#include "platform/graphics/drawable.h"

namespace platform::drawing {

class Painter {
public:
  explicit Painter(const Device& device) : device_(device) {}

  void show(const DrawList& frame);
  /// For when the window's size, or the pixels of a texture, have changed.
  void forgetLastFrame();

  Owned<SDL_Texture> makeLayer(const SDL_Rect& window) const;
  /// All of it, over transparency.
  void paintLayer(SDL_Texture& layer, const DrawList& list) const;

private:
  SDL_Renderer* renderer() const { return device_.renderer.get(); }
  void moveBusyArea(std::vector<SDL_Rect>& changes);
  /// With none, on the window.
  void paintOn(SDL_Texture* layer) const;

  const Device& device_;
  Damage damage_;
  Owned<SDL_Texture> copy_;
  /// A large area that keeps changing. It is painted straight on the window, and is stale in the
  /// copy.
  SDL_Rect busy_{};
};

}  // namespace platform::drawing
