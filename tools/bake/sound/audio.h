// Sound in memory, and the mastering that turns a raw take into an effect or a loop.
#pragma once

#include <cstddef>
#include <vector>

namespace bake::sound {

constexpr int sampleRate = 44100;

struct Frame {
  float left = 0;
  float right = 0;
};

using Audio = std::vector<Frame>;

size_t framesIn(double seconds);
float peakOf(const Audio& audio);

/// Brings the take to `peak` dBFS, and ends it in silence as soon as it has died away.
void masterEffect(Audio& audio, double peak);

/// Lets whatever rings on after `seconds` sound over the start, as it would on a repeat, then
/// raises the average to `loudness` dBFS and holds the loudest samples down to `peak`.
void masterLoop(Audio& audio, double seconds, double loudness, double peak);

}  // namespace bake::sound
