#include "platform/graphics/fonts.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/asset_error.h"
#include "engine/utf8.h"
#include "platform/graphics/sdl_support.h"

namespace platform::drawing {
namespace {

// Glyphs are drawn at one of a few large sizes and averaged down. So a line has the same shape at
// every size, its axes can be scaled apart, and few fonts need to be open.
constexpr int smallestEm = 64;
constexpr int largestEm = 256;
constexpr double oversampling = 1.5;
constexpr std::size_t mostOpenFonts = 12;  // Enough for one screen; each keeps its glyphs.
constexpr double lineHeight = 1.2;

/// Well-formed text: broken sequences and ASCII's control characters are left out.
struct Line {
  explicit Line(const std::string& text)
      : utf8(engine::printablePrefix(text, static_cast<int>(text.size()))),
        letters(engine::codePoints(utf8)) {}

  std::string utf8;
  std::u32string letters;
};

int heightOf(TTF_Font* font, char32_t letter) {
  int top = 0;
  TTF_GlyphMetrics32(font, letter, nullptr, nullptr, nullptr, &top, nullptr);
  return top;
}

int widthOf(TTF_Font* font, const Line& line) {
  int width = 0;
  if (!line.utf8.empty()) TTF_SizeUTF8(font, line.utf8.c_str(), &width, nullptr);
  return width;
}

/// Scores change in the middle of play, and shaping one costs more than the rest of the step. Their
/// kerning is too slight to matter to the box, in which the shaped line is centred anyway.
int boxWidthOf(TTF_Font* font, const Line& line) {
  if (line.utf8.find_first_not_of("+0123456789") != std::string::npos) return widthOf(font, line);
  int width = 0;
  for (const char32_t digit : line.letters) {
    int advance = 0;
    TTF_GlyphMetrics32(font, digit, nullptr, nullptr, nullptr, nullptr, &advance);
    width += advance;
  }
  return width;
}

/// Only the alpha of the result counts. `corner` is where the unstroked line's top left goes.
Bitmap shapeOf(TTF_Font* font, const Line& line, SDL_Point corner) {
  const Owned<SDL_Surface> surface(
      TTF_RenderUTF8_Blended(font, line.utf8.c_str(), {255, 255, 255, 255}));
  if (!surface) return {};  // The line has no width.
  Bitmap shape = inkOf(copyOf(*surface));
  shape.box.x += corner.x - TTF_GetFontOutline(font);
  shape.box.y += corner.y - TTF_GetFontOutline(font);
  return shape;
}

Bitmap joined(const Bitmap& one, const Bitmap& other) {
  SDL_Rect box{};
  SDL_UnionRect(&one.box, &other.box, &box);
  Bitmap both(box);
  for (const Bitmap* shape : {&one, &other})
    for (int y = shape->box.y; y < shape->box.y + shape->box.h; ++y)
      for (int x = shape->box.x; x < shape->box.x + shape->box.w; ++x)
        both.at(x, y).a = std::max(both.at(x, y).a, shape->at(x, y).a);
  return both;
}

void paint(Bitmap& shape, engine::Color color) {
  for (Pixel& pixel : shape.pixels)
    pixel = {color.b, color.g, color.r, static_cast<std::uint8_t>(pixel.a * color.a / 255)};
}

/// `top` must lie within `bottom`.
void layOver(Bitmap& bottom, const Bitmap& top) {
  for (int y = top.box.y; y < top.box.y + top.box.h; ++y) {
    for (int x = top.box.x; x < top.box.x + top.box.w; ++x) {
      const Pixel over = top.at(x, y);
      if (over.a == 0) continue;
      Pixel& under = bottom.at(x, y);
      const int showing = under.a * (255 - over.a) / 255;
      const int alpha = over.a + showing;
      const auto mix = [&](int above, int below) {
        return static_cast<std::uint8_t>((above * over.a + below * showing) / alpha);
      };
      under = {mix(over.b, under.b), mix(over.g, under.g), mix(over.r, under.r),
               static_cast<std::uint8_t>(alpha)};
    }
  }
}

}  // namespace

Fonts::Fonts(const std::filesystem::path& folder) {
  std::error_code ignored;  // A font that is not there is reported when it is asked for.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    if (SDL_strcasecmp(entry.path().extension().c_str(), ".ttf") != 0) continue;
    std::ostringstream bytes;
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files_[entry.path().filename()] = bytes.str();
  }
  if (TTF_Init() != 0) fail("cannot start the font library");
}

Fonts::~Fonts() {
  opened_.clear();
  TTF_Quit();
}

engine::Vec2 Fonts::measure(const std::string& text, const engine::TextStyle& style) {
  const int width = boxWidthOf(open(style.font, largestEm, 0), Line(text));
  return engine::Vec2{1.0 * width / largestEm, lineHeight} * style.size;
}

Fonts::Lettering Fonts::render(const std::string& text, const engine::TextStyle& style,
                               engine::Vec2 density) {
  const engine::Vec2 seenEm = density * style.size;
  int em = smallestEm;
  while (em < largestEm && em < oversampling * std::max(seenEm.x, seenEm.y)) em *= 2;
  const engine::Vec2 scale{std::min(seenEm.x / em, 1.0), std::min(seenEm.y / em, 1.0)};

  const Line line(text);
  TTF_Font* font = open(style.font, em, 0);
  const int width = widthOf(font, line);
  const int capitals = heightOf(font, 'H');
  // A letter that rises above the font's ascent pushes the rendered line down.
  int baseline = TTF_FontAscent(font);
  for (const char32_t letter : line.letters) baseline = std::max(baseline, heightOf(font, letter));

  const auto stroked = [&](int stroke) {
    return shapeOf(open(style.font, em, stroke), line, {0, -baseline});
  };
  Bitmap ink = stroked(0);
  if (ink.empty()) return {};
  const int weight = style.bold ? em / 64 : 0;
  if (style.bold) ink = joined(ink, stroked(weight));
  paint(ink, style.color);
  if (style.outline) {
    Bitmap rim = joined(ink, stroked(weight + em / 10));
    paint(rim, *style.outline);
    layOver(rim, ink);
    ink = std::move(rim);
  }

  const engine::Vec2 size = measure(text, style) * (em / style.size);
  const engine::Vec2 corner = engine::Vec2{width - size.x, -capitals - size.y} * 0.5;
  return {bordered(shrunk(ink, scale), nullptr),
          {static_cast<float>(corner.x * scale.x), static_cast<float>(corner.y * scale.y),
           static_cast<float>(size.x * scale.x), static_cast<float>(size.y * scale.y)}};
}

bool Fonts::hasGlyph(const std::string& font, char32_t letter) {
  return TTF_GlyphIsProvided32(open(font, largestEm, 0), letter) != 0;
}

TTF_Font* Fonts::open(const std::string& name, int em, int stroke) {
  const std::tuple key{name, em, stroke};
  if (const auto found = std::ranges::find(opened_, key, &OpenFont::key); found != opened_.end()) {
    std::rotate(opened_.begin(), found, found + 1);
    return opened_.front().font.get();
  }
  const auto file = files_.find(name);
  if (file == files_.end()) throw engine::AssetError(name, "no such font");

  const std::string& bytes = file->second;
  std::unique_ptr<TTF_Font, Close> font(
      TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, em));
  if (!font) throw engine::AssetError(name, "not a font");
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  TTF_SetFontOutline(font.get(), stroke);
  if (opened_.size() == mostOpenFonts) opened_.pop_back();
  return opened_.insert(opened_.begin(), {key, std::move(font)})->font.get();
}

}  // namespace platform::drawing
