/*
 * Copies a bitmap into a static texture and works out where its ink lies in the unit square of the
 * whole; an empty bitmap gives a patch without a texture.
 */
#include "platform/graphics/drawable.h"

namespace platform::drawing {

Patch Drawable::upload(const Bitmap& bitmap, Silhouette silhouette, const SDL_FRect& whole) const {
  if (bitmap.empty()) return {};
  const SDL_Rect& ink = bitmap.box;
  Owned<SDL_Texture> texture(SDL_CreateTexture(device_.renderer.get(), pixelFormat,
                                               SDL_TEXTUREACCESS_STATIC, ink.w, ink.h));
  if (!texture ||
      SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), ink.w * sizeof(Pixel)) != 0)
    fail("cannot make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

  const double width = whole.w;
  const double height = whole.h;
  // Rows count downwards but the unit square upwards: ink in rows 10 to 39 of 100 starts at 1 - 40
  // / 100 = 0.6 and is 0.3 high.
  const engine::Rect box{{(ink.x - whole.x) / width, 1 - (ink.y + ink.h - whole.y) / height},
                         {ink.w / width, ink.h / height}};
  return {std::move(texture), box, {1.0 * ink.w, 1.0 * ink.h}, std::move(silhouette)};
}

}  // namespace platform::drawing
