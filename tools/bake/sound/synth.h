// A synthesised effect: layers of tone and noise, each with its own sweep, filters and envelope.
// The notation is in docs/sound.md.
#pragma once

#include <optional>
#include <vector>

#include "bake/sound/audio.h"
#include "bake/sound/notation.h"

namespace bake::sound {

/// A frequency in hertz that glides over the length of its layer.
struct Sweep {
  double from = 440;
  double to = 440;
};

struct Layer {
  enum class Wave { sine, triangle, noise, crackle };

  Wave wave = Wave::sine;
  /// For a crackle, the number of pops a second.
  Sweep pitch;
  std::optional<Sweep> lowpass, bandpass, highpass;
  double q = 0.7;
  double start = 0;
  double length = 0.1;
  double attack = 0.001;
  double fall = 40;
  double drive = 0;
  double gain = 1;
};

std::vector<Layer> parseSynth(const Notation& notation);
Audio synthesise(const std::vector<Layer>& layers);

}  // namespace bake::sound
