/*
 * Renders each layer on its own and mixes them into both channels alike. A sample goes from the
 * oscillator through the low, band and high filters to the envelope; once the layer's peak is
 * known, the whole layer is scaled, and driven if asked. Oscillator and filters carry state from
 * one sample to the next, so samples must be made in order. Seeds follow the order of the layers,
 * so the same source gives the same noise.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "bake/sound/synth.h"

namespace bake::sound {
namespace {

using std::numbers::pi;

// Glides by equal ratios, as pitch is heard: from 200 to 800, the middle is 400.
double frequencyAt(Sweep sweep, double progress) {
  return sweep.from * std::pow(sweep.to / sweep.from, progress);
}

/// A state-variable filter, the kind that stays stable while its frequency moves.
class Filter {
public:
  struct Bands {
    double low, band, high;
  };

  // Solves for the high band from the new input and the two stored states, then derives the others
  // from it. The frequency must stay below half the sample rate, where the tangent has no limit.
  Bands split(double input, double frequency, double q) {
    const double g = std::tan(pi * frequency / sampleRate);
    const double high = (input - (1 / q + g) * band_ - low_) / (1 + g / q + g * g);
    const double band = g * high + band_;
    const double low = g * band + low_;
    band_ = band + g * high;
    low_ = low + g * band;
    return {low, band, high};
  }

private:
  double band_ = 0;
  double low_ = 0;
};

class Oscillator {
public:
  Oscillator(Layer::Wave wave, unsigned seed) : wave_(wave), random_(seed) {}

  double next(double frequency) {
    // Adding up the phase, instead of working it out from the time, keeps the wave unbroken while
    // the frequency moves.
    phase_ += 2 * pi * frequency / sampleRate;
    switch (wave_) {
      case Layer::Wave::sine:
        return std::sin(phase_);
      case Layer::Wave::triangle:
        // The arcsine folds the phase into straight ramps, and the factor brings them to between
        // -1 and 1.
        return std::asin(std::sin(phase_)) * 2 / pi;
      case Layer::Wave::noise:
        return 2 * chance() - 1;
      case Layer::Wave::crackle:
        // Each sample may start a pop of random height, on average as many a second as the
        // frequency says. Otherwise the last one fades, halving in about 46 samples.
        pop_ = chance() < frequency / sampleRate ? chance() : pop_ * 0.985;
        return pop_ * (2 * chance() - 1);
    }
    return 0;
  }

private:
  // Not a standard distribution: those differ between libraries, and so would the sound.
  double chance() { return static_cast<double>(random_()) / std::mt19937::max(); }

  Layer::Wave wave_;
  std::mt19937 random_;
  double phase_ = 0;
  double pop_ = 0;
};

double envelope(const Layer& layer, double time) {
  if (time < layer.attack) return std::sin(pi / 2 * time / layer.attack);
  const double progress = (time - layer.attack) / (layer.length - layer.attack);
  // Fades the last tenth of the fall to nothing, so the layer does not end in a click.
  const double landing = std::min(1.0, (1 - progress) * 10);
  return std::pow(10, -layer.fall * progress / 20) * landing;
}

/// The layer by itself, peaking at 1 however much its filters take away.
std::vector<double> render(const Layer& layer, unsigned seed) {
  std::vector<double> samples(framesIn(layer.length));
  Oscillator oscillator(layer.wave, seed);
  Filter low, band, high;
  double peak = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double progress = static_cast<double>(i) / samples.size();
    double x = oscillator.next(frequencyAt(layer.pitch, progress));
    if (layer.lowpass) x = low.split(x, frequencyAt(*layer.lowpass, progress), layer.q).low;
    if (layer.bandpass) x = band.split(x, frequencyAt(*layer.bandpass, progress), layer.q).band;
    if (layer.highpass) x = high.split(x, frequencyAt(*layer.highpass, progress), layer.q).high;
    samples[i] = x * envelope(layer, progress * layer.length);
    peak = std::max(peak, std::abs(samples[i]));
  }
  // Silence has no peak to divide by.
  if (peak == 0) return samples;
  // Dividing by the tanh of the drive keeps the peak at 1. With a drive of 2, a sample at half the
  // peak rises to about 0.79.
  for (double& x : samples)
    x = layer.drive > 0 ? std::tanh(layer.drive * x / peak) / std::tanh(layer.drive) : x / peak;
  return samples;
}

}  // namespace

Audio synthesise(const std::vector<Layer>& layers) {
  Audio audio;
  unsigned seed = 0;
  for (const Layer& layer : layers) {
    const std::vector<double> samples = render(layer, ++seed);
    const size_t start = framesIn(layer.start);
    // Only ever grows, so a short layer does not cut off a longer one before it.
    audio.resize(std::max(audio.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) {
      Frame& frame = audio[start + i];
      frame.right = frame.left += static_cast<float>(samples[i] * layer.gain);
    }
  }
  return audio;
}

}  // namespace bake::sound
