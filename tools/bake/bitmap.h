// The pixels of one picture on their way from SVG to PNG. Alpha is straight, not premultiplied.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

class Bitmap {
public:
  /// Renders a self-contained SVG so that it fills the pixels.
  Bitmap(const std::string& svg, int width, int height);

  bool isEmpty() const;
  /// Gives each clear pixel the colour of the nearest visible one, so that smooth scaling does not
  /// darken the edges.
  void bleed();
  /// Without an alpha channel if it is opaque, and packed for quick loading rather than for size.
  void savePng(const std::filesystem::path& file) const;

private:
  struct Pixel {
    uint8_t red, green, blue, alpha;
  };

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace bake
