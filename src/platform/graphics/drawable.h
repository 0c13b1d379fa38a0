// What pictures and texts have in common: on request they give the canvas a texture that suits the
// size they are seen at. The engine owns them; the Device keeps a list of those alive.
#pragma once

#include <unordered_set>

#include "engine/graphics.h"
#include "platform/graphics/sdl_support.h"
#include "platform/graphics/silhouette.h"

namespace platform::drawing {

class Drawable;

struct Device {
  Owned<SDL_Renderer> renderer;  ///< None until a window is attached.
  bool software = false;
  engine::Vec2 density;  ///< Pixels a design unit, when the window's size last settled; or 0.
  std::unordered_set<Drawable*> drawables;
};

/// The inked part of a picture or text.
struct Patch {
  std::shared_ptr<SDL_Texture> texture;  ///< None if there is no ink.
  engine::Rect box;                      ///< Where it lies, if the whole is the unit square.
  engine::Vec2 size;                     ///< Of the texture, in pixels.
  Silhouette silhouette;
};

class Drawable : public engine::Texture {
public:
  explicit Drawable(Device& device) : device_(device) { device_.drawables.insert(this); }
  ~Drawable() override { device_.drawables.erase(this); }
  Drawable(const Drawable&) = delete;
  Drawable& operator=(const Drawable&) = delete;

  /// `toPixels` maps the unit square into the window, and may be nudged onto whole pixels.
  virtual const Patch& patchFor(engine::Transform& toPixels) = 0;
  /// For cutting triangles from.
  virtual const Patch& finestPatch() = 0;

  virtual void frameBegins() {}
  virtual void finishLoading() {}
  virtual void densityChanged() {}
  virtual void forgetTextures() = 0;

protected:
  const Device& device() const { return device_; }
  /// `whole` is the box of the entire picture or text on the bitmap's plane.
  Patch upload(const Bitmap& bitmap, Silhouette silhouette, const SDL_FRect& whole) const;

private:
  Device& device_;
};

}  // namespace platform::drawing
