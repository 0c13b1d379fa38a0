/*
 * Writes the signature, the header, the private band chunk, then one IDAT for each band of rows. A
 * single deflate stream runs through all the bands, so that an ordinary reader can join the IDATs
 * and unpack them as one. The full flush after each band makes the packer forget earlier data,
 * which lets a band be unpacked alone.
 */
#include "bake/png_writer.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace bake {
namespace {

using namespace std::string_literals;

/// Small enough to stay in the processor's cache.
constexpr size_t bandBytes = 96 * 1024;
constexpr int compression = 6;

std::string bigEndian(uint32_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16),
          static_cast<char>(number >> 8), static_cast<char>(number)};
}

// The length counts the data only, while the checksum covers the type as well.
std::string chunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  return bigEndian(data.size()) + body +
         bigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

// A flush adds bytes that deflateBound does not count, hence the extra room. A completely filled
// buffer counts as failure, since more output might be waiting.
std::string pack(z_stream& stream, std::string bytes, int flush) {
  constexpr size_t roomToFlush = 64;
  std::string packed(deflateBound(&stream, bytes.size()) + roomToFlush, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
  stream.avail_in = bytes.size();
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = packed.size();
  if (deflate(&stream, flush) < Z_OK || stream.avail_out == 0)
    throw std::runtime_error("cannot pack a picture");
  packed.resize(packed.size() - stream.avail_out);
  return packed;
}

}  // namespace

void writePng(const std::filesystem::path& file, int width, int height,
              std::span<const uint8_t> bytes) {
  // Width and height are divisors here and must not be zero. For 100 by 50 RGBA pixels, 20000
  // bytes make rows of 400, and a band could hold 98304 / 400 = 245 rows, so one band takes the
  // whole picture.
  const size_t rowBytes = bytes.size() / height;
  const bool hasAlpha = rowBytes / width == 4;
  const size_t bandRows = std::max<size_t>(bandBytes / rowBytes, 1);

  z_stream stream{};
  if (deflateInit(&stream, compression) != Z_OK) throw std::bad_alloc();
  // Frees the packer's memory on every way out, also when pack throws.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, deflateEnd);

  std::ofstream out(file, std::ios::binary);
  // The `s` suffix keeps the zero bytes of the header, at which a plain C string would end.
  out << "\x89PNG\r\n\x1A\n"
      << chunk("IHDR", bigEndian(width) + bigEndian(height) +
                           (hasAlpha ? "\x08\x06\0\0\0"s : "\x08\x02\0\0\0"s))
      << chunk("baND", bigEndian(bandRows));
  while (!bytes.empty()) {
    std::string band;
    for (size_t row = 0; row < bandRows && !bytes.empty(); ++row) {
      band += '\0';  // No filter.
      band.append(bytes.begin(), bytes.begin() + rowBytes);
      bytes = bytes.subspan(rowBytes);
    }
    out << chunk("IDAT", pack(stream, std::move(band), Z_FULL_FLUSH));
  }
  // An empty last piece ends the stream and adds its checksum. It holds no rows, so it is not a
  // band.
  out << chunk("IDAT", pack(stream, "", Z_FINISH)) << chunk("IEND", "");
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bake
