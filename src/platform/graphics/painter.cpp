#include "platform/graphics/painter.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/pixel_box.h"

namespace platform::drawing {
namespace {

constexpr SDL_Color black{0, 0, 0, 255};
constexpr SDL_Color transparent{0, 0, 0, 0};
constexpr int smallestBusyArea = 320 * 320;

}  // namespace

void Painter::show(const DrawList& frame) {
  const SDL_Rect& window = frame.window();
  // The software renderer stretches a picture a little differently under each clip, so the seams
  // between repainted areas would show.
  if (device_.software) {
    paintOn(nullptr);
    return frame.paint(renderer(), window, black);
  }

  std::vector<SDL_Rect> changes = damage_.find(frame);
  moveBusyArea(changes);

  for (const SDL_Rect& area : changes) {
    if (sizeOf(overlapOf(area, busy_)) == sizeOf(area)) continue;
    if (!copy_) copy_ = makeLayer(window);
    paintOn(copy_.get());
    frame.paint(renderer(), area, black);
  }
  paintOn(nullptr);
  // A new window's memory is far cheaper to write before it is read, and a driver may read it even
  // under an opaque picture.
  if (SDL_RectEquals(&busy_, &window)) SDL_RenderClear(renderer());
  for (const SDL_Rect& area : around(busy_, window)) {
    if (sizeOf(area) > 0) SDL_RenderCopy(renderer(), copy_.get(), &area, &area);
  }
  frame.paint(renderer(), busy_, black);
}

void Painter::forgetLastFrame() {
  damage_.forget();
  copy_.reset();
  busy_ = {};
}

Owned<SDL_Texture> Painter::makeLayer(const SDL_Rect& window) const {
  Owned<SDL_Texture> layer(
      SDL_CreateTexture(renderer(), pixelFormat, SDL_TEXTUREACCESS_TARGET, window.w, window.h));
  if (!layer) fail("cannot draw off screen");
  return layer;
}

void Painter::paintLayer(SDL_Texture& layer, const DrawList& list) const {
  paintOn(&layer);
  list.paint(renderer(), list.window(), transparent);
  paintOn(nullptr);
}

// The busy area follows the largest change, and is given up once that leaves much of it at rest.
void Painter::moveBusyArea(std::vector<SDL_Rect>& changes) {
  const SDL_Rect largest = changes.empty() ? SDL_Rect{} : std::ranges::max(changes, {}, sizeOf);
  const SDL_Rect grown = unionOf(busy_, largest);
  if (sizeOf(largest) >= std::max(smallestBusyArea, sizeOf(grown) / 4 * 3))
    busy_ = grown;
  else
    changes.push_back(std::exchange(busy_, {}));
}

void Painter::paintOn(SDL_Texture* layer) const {
  if (SDL_SetRenderTarget(renderer(), layer) != 0) fail("cannot draw off screen");
  SDL_RenderSetViewport(renderer(), nullptr);
  SDL_RenderSetClipRect(renderer(), nullptr);
}

}  // namespace platform::drawing
