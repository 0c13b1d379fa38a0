#include "platform/graphics/sdl_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace platform::drawing {
namespace {

using engine::Color;
using engine::Rect;
using engine::Transform;
using engine::Vec2;
using engine::Vertex;

constexpr Rect designSpace{{}, engine::designSize};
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

// The border is the table that the phone lies on, in the dark: planks as wide as the game's own, in
// line with them, and the shadow that the game casts on them.
constexpr double plankWidth = 128;  ///< In design units.
constexpr std::array<Color, 5> plankShades{{{0x2e, 0x18, 0x0d},
                                            {0x33, 0x1b, 0x0f},
                                            {0x2b, 0x16, 0x0c},
                                            {0x31, 0x1a, 0x0e},
                                            {0x2c, 0x17, 0x0c}}};
constexpr Color seam{0x14, 0x09, 0x04, 0xb0};
constexpr double seamWidth = 4;
constexpr Color shadow{0x0c, 0x05, 0x02, 0xa0};
constexpr double shadowWidth = 28;

bool isTurned(const Transform& transform) {
  return transform.xAxis.y != 0 || transform.yAxis.x != 0;
}

/// An upright box of the window that lies within the opaque part of a patch.
Rect solidPartOf(const Patch& patch, const Transform& fromTexels) {
  if (patch.silhouette.opaque && !isTurned(fromTexels)) return fromTexels.bounds({{}, patch.size});
  // A box of the same proportions as the solid disc is seen in, with its corners on the rim.
  const Vec2 across = fromTexels.xAxis;
  const Vec2 down = fromTexels.yAxis;
  const Vec2 reach{Vec2{across.x, down.x}.length(), Vec2{across.y, down.y}.length()};
  const Transform toTexels = Transform{across, down, {}}.inverse();
  const double rim = std::max(toTexels(reach).length(), toTexels({reach.x, -reach.y}).length());
  const Vec2 half = reach * (patch.silhouette.solidRadius / rim);
  return {fromTexels(patch.size * 0.5) - half, half * 2};
}

}  // namespace

void SdlCanvas::beginFrame(SDL_Point size) {
  if (size.x != size_.x || size.y != size_.y) forgetTextures();
  maskLayers_.resize(std::min(maskLayers_.size(), std::exchange(masksDrawn_, 0)));
  size_ = size;
  const Frame frame = gameFrame({size.x, size.y});
  frame_ = {frame.x, frame.y, frame.width, frame.height};
  toPixels_ = {{frame.width / engine::designSize.x, 0},
               {0, -frame.height / engine::designSize.y},
               {static_cast<double>(frame.x), static_cast<double>(frame.y + frame.height)}};
  list_.reset(size);
  addBorder();
  setClip(std::nullopt);
}

void SdlCanvas::addBorder() {
  const int right = frame_.x + frame_.w;
  const int bottom = frame_.y + frame_.h;
  const Vec2 topLeft{static_cast<double>(frame_.x), static_cast<double>(frame_.y)};
  const Vec2 topRight{static_cast<double>(right), topLeft.y};
  const Vec2 bottomLeft{topLeft.x, static_cast<double>(bottom)};
  const Vec2 bottomRight{topRight.x, bottomLeft.y};
  const double unit = frame_.w / engine::designSize.x;  // Pixels a design unit across.
  const double plank = plankWidth * unit;
  const double reach = shadowWidth * unit;
  struct Side {
    SDL_Rect box;
    Vec2 from, to;  ///< The game's edge beside it,
    Vec2 out;       ///< and the way away from the game.
  };
  // The frame is as wide as the window or as tall, so two of these are empty.
  const std::array<Side, 4> sides{{
      {{0, 0, frame_.x, size_.y}, topLeft, bottomLeft, {-reach, 0}},
      {{right, 0, size_.x - right, size_.y}, topRight, bottomRight, {reach, 0}},
      {{0, 0, size_.x, frame_.y}, topLeft, topRight, {0, -reach}},
      {{0, bottom, size_.x, size_.y - bottom}, bottomLeft, bottomRight, {0, reach}},
  }};
  const auto box = [&](double x, double y, double width, double height, Color color) {
    for (const Vec2 corner : halves) add({x + width * corner.x, y + height * corner.y}, {}, color);
  };
  for (const Side& side : sides) {
    if (SDL_RectEmpty(&side.box)) continue;
    clipPixels_ = side.box;
    // Counted from the game's left edge, so that its planks go on beyond it.
    const int first = static_cast<int>(std::floor((side.box.x - frame_.x) / plank));
    const int last = static_cast<int>(std::ceil((side.box.x + side.box.w - frame_.x) / plank));
    const auto shadeOf = [](int n) {
      return plankShades.at(static_cast<std::size_t>((n % 5 + 5) % 5));
    };
    for (int n = first; n < last; ++n)
      box(frame_.x + n * plank, side.box.y, plank, side.box.h, shadeOf(n));
    submit({nullptr, SDL_BLENDMODE_NONE});
    for (int n = first; n <= last; ++n)
      box(frame_.x + (n * plank) - (seamWidth * unit / 2), side.box.y, seamWidth * unit, side.box.h,
          seam);
    // Darkest along the game's edge, and gone a little way out.
    const Color none = shadow.withAlpha(0);
    add(side.from, {}, shadow);
    add(side.to, {}, shadow);
    add(side.to + side.out, {}, none);
    add(side.from, {}, shadow);
    add(side.to + side.out, {}, none);
    add(side.from + side.out, {}, none);
    submit({nullptr, SDL_BLENDMODE_BLEND});
  }
}

void SdlCanvas::endFrame() {
  // A mask's layer gets new pixels while its triangles may stay the same.
  if (masksDrawn_ > 0) painter_.forgetLastFrame();
  painter_.show(list_);
}

void SdlCanvas::forgetTextures() {
  maskLayers_.clear();
  painter_.forgetLastFrame();
}

void SdlCanvas::drawTexture(engine::Texture& texture, const engine::Transform& placement,
                            Color tint) {
  // Outlines and accents reach beyond a text's box.
  const Vec2 reach = Vec2{1, 1} * (placement.yAxis.length() / 4);
  const Rect bounds = placement.bounds(unitSquare);
  const Rect visible = clip_.value_or(designSpace);
  if (tint.a == 0 || !visible.intersects({bounds.origin - reach, bounds.size + reach * 2})) return;
  engine::Transform toPixels = toPixels_ * placement;
  if (std::min(toPixels.xAxis.length(), toPixels.yAxis.length()) < 0.01) return;

  const Patch& patch = static_cast<Drawable&>(texture).patchFor(toPixels);
  if (!patch.texture) return;
  const bool opaque = patch.silhouette.opaque && tint.a == 255;
  const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (device_.software) {
    // It filters only whole upright pictures, and shows a seam wherever one is clipped.
    for (const Vec2 uv : isTurned(toPixels) ? std::span<const Vec2>(quarters) : halves)
      add(toPixels(patch.box.origin + patch.box.size * uv), uv, tint);
    return submit({patch.texture, blend});
  }

  const Transform toUv{{1 / patch.size.x, 0}, {0, -1 / patch.size.y}, {0, 1}};
  const Transform fromTexels =
      toPixels * Transform{{patch.box.size.x, 0}, {0, patch.box.size.y}, patch.box.origin} * toUv;
  const Rect solid = tint.a == 255 ? solidPartOf(patch, fromTexels) : Rect{};
  for (const std::vector<Vec2>& island : patch.silhouette.islands) {
    for (std::size_t i = 2; i < island.size(); ++i)
      for (const Vec2 texel : {island[0], island[i - 1], island[i]})
        add(fromTexels(texel), toUv(texel), tint);
    submit({.texture = patch.texture,
            .blend = blend,
            .solid = patch.silhouette.islands.size() == 1 ? solid : Rect{}});
  }
}

void SdlCanvas::drawTriangles(engine::Texture* picture, std::span<const Vertex> vertices,
                              engine::Blend blend) {
  const SDL_BlendMode mode =
      blend == engine::Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (picture == nullptr) {
    for (const Vertex& corner : vertices) add(toPixels_(corner.position), {}, corner.color);
    submit({nullptr, mode});
    return;
  }

  const Patch& patch = static_cast<Drawable*>(picture)->finestPatch();
  if (!patch.texture) return;
  std::vector<Vertex> polygon;
  for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
    polygon.assign(vertices.begin(), vertices.begin() + 3);
    addCut(polygon, patch.box);
  }
  submit({patch.texture, mode});
}

void SdlCanvas::setClip(const std::optional<Rect>& box) {
  // Nothing of the game's is drawn on the border, even where it reaches beyond the design space.
  clip_ = box;
  clipPixels_ = frame_;
  if (!box) return;
  const Rect area = toPixels_.bounds(*box);
  const auto pixel = [](double at, int least, int most) {
    return static_cast<int>(std::lround(std::clamp<double>(at, least, most)));
  };
  SDL_Rect pixels{pixel(area.left(), frame_.x, frame_.x + frame_.w),
                  pixel(area.bottom(), frame_.y, frame_.y + frame_.h), 0, 0};
  pixels.w = pixel(area.right(), frame_.x, frame_.x + frame_.w) - pixels.x;
  pixels.h = pixel(area.top(), frame_.y, frame_.y + frame_.h) - pixels.y;
  clipPixels_ = pixels;
}

void SdlCanvas::drawMasked(std::span<const Vec2> triangles, const std::function<void()>& draw) {
  if (triangles.size() < 3) return;
  if (masksDrawn_ == maskLayers_.size())
    maskLayers_.emplace_back(painter_.makeLayer(list_.window()));
  const std::shared_ptr<SDL_Texture> layer = maskLayers_[masksDrawn_++];
  const std::optional<Rect> outerClip = clip_;
  DrawList outerList = std::exchange(list_, {});
  list_.reset(size_);
  draw();
  painter_.paintLayer(*layer, list_);
  list_ = std::move(outerList);
  setClip(outerClip);

  // The layer is as large as the window, and the game's frame only a part of it.
  const Transform toUv = Transform{{1.0 / size_.x, 0}, {0, -1.0 / size_.y}, {0, 1}} * toPixels_;
  std::vector<Vertex> polygon;
  for (; triangles.size() >= 3; triangles = triangles.subspan(3)) {
    polygon.clear();
    for (const Vec2 corner : triangles.first(3)) polygon.push_back({corner, toUv(corner), {}});
    addCut(polygon, unitSquare);
  }
  // Blending into the layer has premultiplied it. The software renderer cannot allow for that, and
  // shows translucent parts a little too dark.
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  submit({layer, device_.software ? SDL_BLENDMODE_BLEND : premultiplied});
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

void SdlCanvas::submit(DrawList::Style style) {
  style.clip = clipPixels_;
  list_.add(std::move(style), corners_);
  corners_.clear();
}

}  // namespace platform::drawing
