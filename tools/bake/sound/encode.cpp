/*
 * Packs stereo float audio into complete MP3 or WAV bytes, held in memory. The MP3 path opens a
 * LAME encoder, feeds it the whole take at once, flushes it and then fills in the tag, and those
 * steps must keep that order. The WAV path writes a 44-byte header and then 16-bit samples.
 */
#include "bake/sound/encode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <lame/lame.h>

namespace bake::sound {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

// LAME reports failure as a negative number, so a byte count passes straight through and can be
// added to a size.
int checked(int result) {
  if (result < 0) throw std::runtime_error("the MP3 encoder failed");
  return result;
}

Encoder openEncoder() {
  Encoder lame(lame_init(), lame_close);
  if (!lame) throw std::bad_alloc();
  lame_set_in_samplerate(lame.get(), sampleRate);
  lame_set_out_samplerate(lame.get(), sampleRate);
  lame_set_VBR(lame.get(), vbr_default);
  lame_set_VBR_q(lame.get(), 1);
  // The settings above take effect here, so they must all come before it.
  checked(lame_init_params(lame.get()));
  return lame;
}

// Low byte first: 300 in two bytes comes out as 2C 01.
void appendLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string encodeMp3(const Audio& audio) {
  // Each new encoder rewrites tables that all of them share.
  static std::mutex oneAtATime;
  const std::lock_guard lock(oneAtATime);

  const Encoder lame = openEncoder();
  const int frames = static_cast<int>(audio.size());
  const int room = frames * 5 / 4 + 2 * 7200;  // LAME's worst case, and as much again to flush.
  std::vector<unsigned char> bytes(room);
  int size = checked(lame_encode_buffer_interleaved_ieee_float(lame.get(), &audio[0].left, frames,
                                                               bytes.data(), room));
  size += checked(lame_encode_flush(lame.get(), bytes.data() + size, room - size));
  // The first frame was held back for the tag, which needs the totals that the flush settles. It
  // is overwritten in place, so the size stays as it is.
  lame_get_lametag_frame(lame.get(), bytes.data(), size);
  return {bytes.begin(), bytes.begin() + size};
}

std::string encodeWav(const Audio& audio) {
  constexpr uint32_t frameSize = 4;
  const auto dataSize = static_cast<uint32_t>(audio.size() * frameSize);
  std::string bytes = "RIFF";
  // Counts all that follows this field: 4 bytes of "WAVE", 24 of format, 8 of data header, then
  // the samples.
  appendLittleEndian(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  appendLittleEndian(bytes, 16, 4);  // The size of this chunk.
  appendLittleEndian(bytes, 1, 2);   // Plain samples,
  appendLittleEndian(bytes, 2, 2);   // in two channels.
  appendLittleEndian(bytes, sampleRate, 4);
  appendLittleEndian(bytes, sampleRate * frameSize, 4);
  appendLittleEndian(bytes, frameSize, 2);
  appendLittleEndian(bytes, 16, 2);  // Bits in a sample.
  bytes += "data";
  appendLittleEndian(bytes, dataSize, 4);
  // Clamping makes an overloud sample flatten instead of wrapping round to the other sign.
  for (const Frame frame : audio)
    for (const float sample : {frame.left, frame.right})
      appendLittleEndian(bytes, std::lround(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX), 2);
  return bytes;
}

}  // namespace bake::sound
