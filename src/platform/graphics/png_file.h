// A PNG file, read row by row. The baker packs the rows in bands that unpack one by one, so a
// picture is never in memory at its full size. Any other PNG is read whole, by SDL_image.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/graphics/bitmap.h"

struct libdeflate_decompressor;

namespace platform::drawing {

/// Whatever is wrong with the file is a std::runtime_error.
class PngFile {
public:
  explicit PngFile(const std::filesystem::path& file);

  const SDL_Rect& box() const { return box_; }
  /// Rows must be asked for from the top down. Each is good until the next call.
  const Pixel* row(int y);

private:
  bool readBandedHeader();
  /// False if the next chunk is not a sound one of this type.
  bool readChunk(std::string_view type);
  void unpackBand();

  std::ifstream stream_;
  SDL_Rect box_{};
  int channels_ = 0;
  int bandRows_ = 0;
  std::string chunk_;
  std::vector<Uint8> unpacked_;
  std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater_;
  Bitmap band_;  ///< The rows at hand.
};

}  // namespace platform::drawing
