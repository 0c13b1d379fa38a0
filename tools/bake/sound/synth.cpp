/*
 * Reads each row as one layer: first the wave, then pairs of setting and value in any order.
 * Settings left out keep their defaults, and the layers keep the order of the rows. The ranges are
 * checked here, and the rendering relies on them.
 */
#include "bake/sound/synth.h"

namespace bake::sound {
namespace {

Layer::Wave parseWave(const Word& word) {
  if (word.text == "sine") return Layer::Wave::sine;
  if (word.text == "triangle") return Layer::Wave::triangle;
  if (word.text == "noise") return Layer::Wave::noise;
  if (word.text == "crackle") return Layer::Wave::crackle;
  word.fail("is not sine, triangle, noise or crackle");
}

Sweep parseSweep(const Word& word) {
  // Without an arrow the whole word is one number and the pitch stays put; 800>200 glides down.
  // Both ends are at least 1, as the glide works by their ratio.
  const size_t arrow = word.text.find('>');
  const double from = word.part(0, arrow).number(1, 20000);
  return {from, arrow == std::string::npos ? from : word.part(arrow + 1).number(1, 20000)};
}

void set(Layer& layer, const Word& key, const Word& value) {
  if (key.text == "pitch")
    layer.pitch = parseSweep(value);
  else if (key.text == "lowpass")
    layer.lowpass = parseSweep(value);
  else if (key.text == "bandpass")
    layer.bandpass = parseSweep(value);
  else if (key.text == "highpass")
    layer.highpass = parseSweep(value);
  else if (key.text == "q")
    layer.q = value.number(0.1, 100);
  else if (key.text == "at")
    layer.start = value.number(0, 10);
  else if (key.text == "for")
    layer.length = value.number(0.001, 10);
  else if (key.text == "attack")
    layer.attack = value.number(0.0001, 10);
  else if (key.text == "fall")
    layer.fall = value.number(0, 120);
  else if (key.text == "drive")
    layer.drive = value.number(0, 50);
  else if (key.text == "gain")
    layer.gain = value.number(0, 10);
  else
    key.fail("is not a setting of a layer");
}

}  // namespace

std::vector<Layer> parseSynth(const Notation& notation) {
  std::vector<Layer> layers;
  for (const Row& row : notation.rows) {
    Layer layer{.wave = parseWave(row[0])};
    for (size_t i = 1; i < row.words.size(); i += 2) set(layer, row[i], row[i + 1]);
    // Checked after the whole row, since either setting may come first. The envelope divides by
    // the time left after the attack, so equal values are refused too.
    if (layer.attack >= layer.length) row[0].fail("ends before its attack does");
    layers.push_back(layer);
  }
  return layers;
}

}  // namespace bake::sound
