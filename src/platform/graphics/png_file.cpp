/*
 * Hands out a picture's rows while inflating them one band at a time. The constructor first tries
 * the header of a banded file; if anything there does not fit, SDL_image reads the whole file into
 * a single band. row() then moves through the bands in file order, each replacing the one before
 * in the same buffers. Once a banded header is accepted, later damage throws instead of falling
 * back to SDL_image.
 */
#include "platform/graphics/png_file.h"

#include <algorithm>
#include <cstring>
#include <span>

#include <SDL_image.h>
#include <libdeflate.h>

#include "platform/graphics/sdl_support.h"

namespace platform::drawing {
namespace {

using namespace std::string_view_literals;

constexpr auto signature = "\x89PNG\r\n\x1A\n"sv;
// The end of the header: eight bits a channel, the type of colour, and no interlacing.
constexpr auto plainRgb = "\x08\x02\0\0\0"sv;
constexpr auto plainRgba = "\x08\x06\0\0\0"sv;
// Keeps the byte counts in unpackBand() within an int: at most 16384 * (1 + 16384 * 4), or
// 1,073,758,208.
constexpr Uint32 longestSide = 16384;
constexpr Uint32 longestChunk = 1 << 20;

// Bytes beyond the end of the file stay zero; readChunk() notices by the state of the stream.
std::string take(std::istream& stream, std::size_t count) {
  std::string bytes(count, '\0');
  stream.read(bytes.data(), static_cast<std::streamsize>(count));
  return bytes;
}

Uint32 bigEndian(std::string_view bytes) {
  Uint32 number = 0;
  for (const char byte : bytes.substr(0, 4)) number = number << 8 | static_cast<Uint8>(byte);
  return number;
}

/// 0 if it is out of range.
int sideIn(std::string_view bytes) {
  const Uint32 side = bigEndian(bytes);
  return side <= longestSide ? static_cast<int>(side) : 0;
}

[[noreturn]] void failAsDamaged() {
  throw std::runtime_error("the picture is damaged");
}

}  // namespace

PngFile::PngFile(const std::filesystem::path& file)
    : stream_(file, std::ios::binary),
      inflater_(libdeflate_alloc_decompressor(), libdeflate_free_decompressor) {
  if (inflater_ && readBandedHeader()) return;

  Owned<SDL_Surface> surface;
  if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb"))
    surface.reset(IMG_LoadTyped_RW(source, 1, "PNG"));
  if (!surface) throw std::runtime_error(SDL_GetError());
  band_ = copyOf(*surface);
  box_ = band_.box;
}

const Pixel* PngFile::row(int y) {
  while (y >= band_.box.y + band_.box.h) unpackBand();
  return &band_.at(0, y);
}

bool PngFile::readBandedHeader() {
  if (take(stream_, signature.size()) != signature || !readChunk("IHDR")) return false;
  const std::string_view header = chunk_;
  if (header.size() != 8 + plainRgb.size()) return false;
  box_ = {0, 0, sideIn(header), sideIn(header.substr(4))};
  channels_ = header.ends_with(plainRgb) ? 3 : header.ends_with(plainRgba) ? 4 : 0;
  if (!readChunk("baND")) return false;
  // Compared as unsigned, so a huge number is cut to the height before it becomes an int. A height
  // of 0 gives 0 rows, which the last test turns down.
  bandRows_ = static_cast<int>(std::min<Uint32>(bigEndian(chunk_), box_.h));
  return box_.w > 0 && channels_ > 0 && bandRows_ > 0;
}

bool PngFile::readChunk(std::string_view type) {
  const Uint32 length = bigEndian(take(stream_, 4));
  // The length is checked before that much is allocated, since the checksum comes only after the
  // data.
  if (length > longestChunk || take(stream_, 4) != type) return false;
  chunk_ = take(stream_, length);
  const Uint32 checksum =
      libdeflate_crc32(libdeflate_crc32(0, type.data(), type.size()), chunk_.data(), length);
  return bigEndian(take(stream_, 4)) == checksum && stream_.good();
}

void PngFile::unpackBand() {
  const int top = band_.box.y + band_.box.h;
  // The last band may be shorter: 100 rows in bands of 32 come as 32, 32, 32 and 4.
  band_.box = {0, top, box_.w, std::min(bandRows_, box_.h - top)};
  if (!readChunk("IDAT")) failAsDamaged();

  // Without the header of the whole stream, and with a last, empty block, a band is a stream
  // itself.
  constexpr std::size_t streamHeader = 2;
  if (top == 0) chunk_.erase(0, streamHeader);
  chunk_ += "\x03\0"sv;
  unpacked_.resize(band_.box.h * (1 + box_.w * channels_));
  // With nowhere to report the size, libdeflate succeeds only if the output is filled exactly, so
  // a short band counts as damage.
  if (libdeflate_deflate_decompress(inflater_.get(), chunk_.data(), chunk_.size(), unpacked_.data(),
                                    unpacked_.size(), nullptr) != LIBDEFLATE_SUCCESS)
    failAsDamaged();

  band_.pixels.resize(band_.box.h * box_.w);
  unpacked_.push_back(0);  // Three channels are read four at a time.
  const Uint8* in = unpacked_.data();
  const int channels = channels_;
  const Uint32 missingAlpha = channels == 3 ? 0xFF000000 : 0;
  for (int y = top; y < top + band_.box.h; ++y) {
    const Uint8 filter = *in++;
    if (filter != 0) failAsDamaged();
    for (Pixel& pixel : std::span(&band_.at(0, y), box_.w)) {
      Uint32 rgba = 0;
      std::memcpy(&rgba, in, sizeof rgba);
      // Bytes 10 20 30 40 become 0x10203040, then 0x40102030, with alpha on top. With three
      // channels that top byte belongs to whatever follows the pixel, and missingAlpha overwrites
      // it.
      pixel = pixelOf(std::rotr(SDL_SwapBE32(rgba), 8) | missingAlpha);
      in += channels;
    }
  }
}

}  // namespace platform::drawing
