// What the engine needs in order to be seen. The platform implements both interfaces: Graphics
// lives as long as the game, a Canvas for one frame. Positions are in the window's design space.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/geometry.h"

namespace engine {

/// Not premultiplied.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

struct TextStyle {
  std::string font;  ///< The name of a font file.
  double size = 0;   ///< The em, in design units.
  Color color = white;
  bool bold = false;
  /// A rim about a tenth of the size wide, for text over a busy picture. It does not count
  /// towards the text's size.
  std::optional<Color> outline = std::nullopt;
};

/// A picture or a line of text, as the platform keeps it. Must not outlive its Graphics.
class Texture {
public:
  virtual ~Texture() = default;
};

class Graphics {
public:
  virtual ~Graphics() = default;

  /// Throws AssetError for a missing or malformed file, at the latest when it is first drawn.
  virtual std::unique_ptr<Texture> loadPicture(const std::string& name) = 0;

  /// The box of one line of text, the same at every window size, with capitals and digits centred
  /// in its height. Throws AssetError for a missing or malformed font.
  virtual Vec2 measureText(const std::string& text, const TextStyle& style) = 0;
  /// Cheap: the glyphs are rendered when the text is drawn, at the size it is seen.
  virtual std::unique_ptr<Texture> makeText(const std::string& text, const TextStyle& style) = 0;
  /// Whether the font has a glyph of its own for the character, rather than an empty box.
  /// Throws AssetError for a missing or malformed font.
  virtual bool hasGlyph(const std::string& font, char32_t letter) = 0;
};

enum class Blend { normal, additive };

struct Vertex {
  Vec2 position;
  Vec2 uv;  ///< (0, 0) is the picture's lower-left corner, (1, 1) its upper-right.
  Color color;
};

class Canvas {
public:
  virtual ~Canvas() = default;

  /// Draws a whole picture or text, tinted. `placement` maps the unit square onto its box.
  virtual void drawTexture(Texture& texture, const Transform& placement, Color tint) = 0;
  /// Three vertices a triangle, cut from a picture; plain colour if there is none.
  virtual void drawTriangles(Texture* picture, std::span<const Vertex> vertices, Blend blend) = 0;
  /// Confines what follows to a box, or frees it again.
  virtual void setClip(const std::optional<Rect>& box) = 0;
  /// Shows only as much of what `draw` draws as the triangles (three corners each) cover.
  virtual void drawMasked(std::span<const Vec2> triangles, const std::function<void()>& draw) = 0;

  void fillRect(const Rect& box, Color color);
};

}  // namespace engine
