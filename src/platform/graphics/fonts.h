// The game's fonts, held in memory so that play never reads one from disk: measures a line of text
// and turns it into pixels. SdlGraphics owns it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <SDL_ttf.h>

#include "engine/graphics.h"
#include "platform/graphics/bitmap.h"

namespace platform::drawing {

class Fonts {
public:
  struct Lettering {
    Bitmap ink;
    SDL_FRect whole{};  ///< The measured box, on the ink's plane.
  };

  explicit Fonts(const std::filesystem::path& folder);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  /// In design units. Throws AssetError for a missing or malformed font.
  engine::Vec2 measure(const std::string& text, const engine::TextStyle& style);
  /// At `density` pixels a design unit, or less if that would be enormous. The baseline lies
  /// between two rows of pixels.
  Lettering render(const std::string& text, const engine::TextStyle& style, engine::Vec2 density);
  bool hasGlyph(const std::string& font, char32_t letter);

private:
  struct Close {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };

  /// The font is good until the next call.
  TTF_Font* open(const std::string& name, int em, int stroke);

  struct OpenFont {
    std::tuple<std::string, int, int> key;
    std::unique_ptr<TTF_Font, Close> font;
  };

  std::map<std::string, std::string> files_;
  std::vector<OpenFont> opened_;  ///< The one used last comes first.
};

}  // namespace platform::drawing
