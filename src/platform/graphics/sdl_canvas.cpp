#include "platform/graphics/sdl_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::drawing {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vertex;

constexpr Rect window{{}, engine::designSize};
constexpr Rect unitSquare{{}, {1, 1}};
constexpr std::array<Vec2, 6> halves{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
// The software renderer takes two triangles that fill an upright box for an unturned picture.
constexpr std::array<Vec2, 12> quarters{{{0, 0},
                                         {1, 0},
                                         {0.5, 0.5},
                                         {1, 0},
                                         {1, 1},
                                         {0.5, 0.5},
                                         {1, 1},
                                         {0, 1},
                                         {0.5, 0.5},
                                         {0, 1},
                                         {0, 0},
                                         {0.5, 0.5}}};

Vertex between(const Vertex& from, const Vertex& to, double t) {
  const auto mix = [&](std::uint8_t Color::*channel) {
    return static_cast<std::uint8_t>(
        std::lround(engine::lerp(from.color.*channel, to.color.*channel, t)));
  };
  return {lerp(from.position, to.position, t),
          lerp(from.uv, to.uv, t),
          {mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a)}};
}

/// Keeps the part of a convex polygon where `depth` of the uv is not negative.
void cut(std::vector<Vertex>& polygon, const auto& depth) {
  if (std::ranges::all_of(polygon, [&](const Vertex& v) { return depth(v.uv) >= 0; })) return;
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const double start = depth(from.uv);
    const double end = depth(to.uv);
    if (start >= 0) kept.push_back(from);
    if (start * end < 0) kept.push_back(between(from, to, start / (start - end)));
  }
  polygon = std::move(kept);
}

}  // namespace

void SdlCanvas::beginFrame(SDL_Point size) {
  if (!masked_ || size.x != size_.x || size.y != size_.y) spareLayer_.reset();
  masked_ = false;
  size_ = size;
  toPixels_ = {{size.x / engine::designSize.x, 0},
               {0, -size.y / engine::designSize.y},
               {0, static_cast<double>(size.y)}};
  SDL_SetRenderTarget(renderer(), nullptr);
  SDL_RenderSetViewport(renderer(), nullptr);
  setClip(std::nullopt);
  SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
  SDL_RenderClear(renderer());
}

void SdlCanvas::drawTexture(engine::Texture& texture, const engine::Transform& placement,
                            Color tint) {
  // Outlines and accents reach beyond a text's box.
  const Vec2 reach = Vec2{1, 1} * (placement.yAxis.length() / 4);
  const Rect bounds = placement.bounds(unitSquare);
  const Rect visible = clip_.value_or(window);
  if (tint.a == 0 || !visible.intersects({bounds.origin - reach, bounds.size + reach * 2})) return;
  engine::Transform toPixels = toPixels_ * placement;
  if (std::min(toPixels.xAxis.length(), toPixels.yAxis.length()) < 0.01) return;

  const Patch& patch = static_cast<Drawable&>(texture).patchFor(toPixels);
  if (!patch.texture) return;
  const bool turned = toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0;
  using Corners = std::span<const Vec2>;
  for (const Vec2 uv : turned&& device_.software ? Corners(quarters) : Corners(halves))
    add(toPixels(patch.box.origin + patch.box.size * uv), uv, tint);
  submit(patch.texture.get(),
         patch.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlCanvas::drawTriangles(engine::Texture* picture, std::span<const Vertex> vertices,
                              engine::Blend blend) {
  const SDL_BlendMode mode =
      blend == engine::Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (picture == nullptr) {
    for (const Vertex& corner : vertices) add(toPixels_(corner.position), {}, corner.color);
    submit(nullptr, mode);
    return;
  }

  const Patch& patch = static_cast<Drawable*>(picture)->finestPatch();
  if (!patch.texture) return;
  std::vector<Vertex> polygon;
  for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
    polygon.assign(vertices.begin(), vertices.begin() + 3);
    addCut(polygon, patch.box);
  }
  submit(patch.texture.get(), mode);
}

void SdlCanvas::setClip(const std::optional<Rect>& box) {
  clip_ = box;
  if (!box) {
    SDL_RenderSetClipRect(renderer(), nullptr);
    return;
  }
  const Rect area = toPixels_.bounds(*box);
  const auto pixel = [](double at, int most) {
    return static_cast<int>(std::lround(std::clamp<double>(at, 0, most)));
  };
  SDL_Rect pixels{pixel(area.left(), size_.x), pixel(area.bottom(), size_.y), 0, 0};
  pixels.w = pixel(area.right(), size_.x) - pixels.x;
  pixels.h = pixel(area.top(), size_.y) - pixels.y;
  // To some versions of SDL an empty box means no clipping at all.
  if (SDL_RectEmpty(&pixels)) pixels = {size_.x, size_.y, 1, 1};
  SDL_RenderSetClipRect(renderer(), &pixels);
}

void SdlCanvas::drawMasked(std::span<const Vec2> triangles, const std::function<void()>& draw) {
  if (triangles.size() < 3) return;
  Owned<SDL_Texture> layer = std::move(spareLayer_);
  if (!layer)
    layer.reset(
        SDL_CreateTexture(renderer(), pixelFormat, SDL_TEXTUREACCESS_TARGET, size_.x, size_.y));
  SDL_Texture* const outerTarget = SDL_GetRenderTarget(renderer());
  const std::optional<Rect> outerClip = clip_;
  if (!layer || SDL_SetRenderTarget(renderer(), layer.get()) != 0) fail("cannot draw off screen");
  SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 0);
  SDL_RenderClear(renderer());
  setClip(outerClip);
  draw();
  SDL_SetRenderTarget(renderer(), outerTarget);
  setClip(outerClip);

  const Vec2 toUv{1 / engine::designSize.x, 1 / engine::designSize.y};
  std::vector<Vertex> polygon;
  for (; triangles.size() >= 3; triangles = triangles.subspan(3)) {
    polygon.clear();
    for (const Vec2 corner : triangles.first(3)) polygon.push_back({corner, corner * toUv, {}});
    addCut(polygon, unitSquare);
  }
  // Blending into the layer has premultiplied it. The software renderer cannot allow for that, and
  // shows translucent parts a little too dark.
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  submit(layer.get(), device_.software ? SDL_BLENDMODE_BLEND : premultiplied);
  spareLayer_ = std::move(layer);
  masked_ = true;
}

void SdlCanvas::add(Vec2 position, Vec2 uv, Color color) {
  const auto unit = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
  corners_.push_back({{static_cast<float>(position.x), static_cast<float>(position.y)},
                      {color.r, color.g, color.b, color.a},
                      {unit(uv.x), unit(1 - uv.y)}});
}

void SdlCanvas::addCut(std::vector<Vertex>& polygon, const Rect& box) {
  cut(polygon, [&](Vec2 uv) { return uv.x - box.left(); });
  cut(polygon, [&](Vec2 uv) { return box.right() - uv.x; });
  cut(polygon, [&](Vec2 uv) { return uv.y - box.bottom(); });
  cut(polygon, [&](Vec2 uv) { return box.top() - uv.y; });
  const Vec2 toBox{1 / box.size.x, 1 / box.size.y};
  for (std::size_t i = 2; i < polygon.size(); ++i)
    for (const Vertex& corner : {polygon[0], polygon[i - 1], polygon[i]})
      add(toPixels_(corner.position), (corner.uv - box.origin) * toBox, corner.color);
}

void SdlCanvas::submit(SDL_Texture* texture, SDL_BlendMode blend) {
  if (corners_.empty()) return;
  if (texture != nullptr)
    SDL_SetTextureBlendMode(texture, blend);
  else
    SDL_SetRenderDrawBlendMode(renderer(), blend);
  SDL_RenderGeometry(renderer(), texture, corners_.data(), static_cast<int>(corners_.size()),
                     nullptr, 0);
  corners_.clear();
}

}  // namespace platform::drawing
