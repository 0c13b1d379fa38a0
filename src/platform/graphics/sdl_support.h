// Ownership of SDL's drawing objects, and SDL's failures as exceptions.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace platform::drawing {

struct Release {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

[[noreturn]] inline void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace platform::drawing
