/*
 * Masters raw takes in place. An effect is scaled by its peak, trimmed and faded; a loop is folded
 * onto its own start, scaled by its average and then limited. Levels arrive in decibels and are
 * turned into linear gains, and both channels of a frame get the same gain, which keeps the
 * balance.
 */
#include "bake/sound/audio.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

// 0 dB gives 1, and -20 dB gives 0.1.
float amplitude(double decibels) {
  return static_cast<float>(std::pow(10, decibels / 20));
}

float level(Frame frame) {
  return std::max(std::abs(frame.left), std::abs(frame.right));
}

void scale(Frame& frame, float gain) {
  frame.left *= gain;
  frame.right *= gain;
}

// The root mean square over both channels, hence twice the number of frames.
float averageOf(const Audio& audio) {
  double energy = 0;
  for (const Frame frame : audio) energy += frame.left * frame.left + frame.right * frame.right;
  return static_cast<float>(std::sqrt(energy / (2.0 * audio.size())));
}

/// A look-ahead limiter. Both passes go round twice, so that the gain has no step at the seam.
void limitLoop(Audio& audio, float ceiling) {
  const size_t size = audio.size();
  const float attack = 1.0F / framesIn(0.003);
  const float release = 1.0F / framesIn(0.08);
  std::vector<float> gains(size);
  // The gain that each frame needs by itself: with a ceiling of 0.5, a level of 1 needs 0.5, and
  // anything up to 0.5 keeps 1.
  for (size_t i = 0; i < size; ++i) gains[i] = ceiling / std::max(ceiling, level(audio[i]));

  float gain = 1;
  const auto follow = [&](size_t i, float rate) {
    // The gain creeps back towards 1 by a share of what is missing, but never above what the frame
    // allows, so the ceiling holds.
    gain = gains[i % size] = std::min(gains[i % size], gain + (1 - gain) * rate);
  };
  // Running backwards lowers the gain ahead of a loud frame; the forward pass then lets it recover
  // slowly after one.
  for (size_t i = 2 * size; i-- > 0;) follow(i, attack);
  gain = 1;
  for (size_t i = 0; i < 2 * size; ++i) follow(i, release);
  for (size_t i = 0; i < size; ++i) scale(audio[i], gains[i]);
}

}  // namespace

size_t framesIn(double seconds) {
  return std::lround(seconds * sampleRate);
}

float peakOf(const Audio& audio) {
  float peak = 0;
  for (const Frame frame : audio) peak = std::max(peak, level(frame));
  return peak;
}

void masterEffect(Audio& audio, double peak) {
  const float gain = amplitude(peak) / peakOf(audio);
  for (Frame& frame : audio) scale(frame, gain);

  // Measured after scaling, so the tail is cut where it is 50 dB below the peak.
  const float inaudible = amplitude(peak - 50);
  while (level(audio.back()) < inaudible) audio.pop_back();
  // Of 800 frames the last 100 fade: the very last gets 0, the one before it 0.01.
  const size_t fade = audio.size() / 8;
  for (size_t i = 0; i < fade; ++i)
    scale(audio[audio.size() - 1 - i], static_cast<float>(i) / fade);
  // An MP3 smears the last sound over a frame or so: give it room to settle.
  audio.resize(audio.size() + framesIn(0.04));
}

void masterLoop(Audio& audio, double seconds, double loudness, double peak) {
  const size_t size = framesIn(seconds);
  // In a loop of 10 seconds, what sounds at 10.5 is added at 0.5. This must precede the resize,
  // which drops the tail.
  for (size_t i = size; i < audio.size(); ++i) {
    audio[i % size].left += audio[i].left;
    audio[i % size].right += audio[i].right;
  }
  audio.resize(size);

  const float gain = amplitude(loudness) / averageOf(audio);
  for (Frame& frame : audio) scale(frame, gain);
  // Raising the average can push peaks over the limit, so the limiter comes last.
  limitLoop(audio, amplitude(peak));
}

}  // namespace bake::sound
